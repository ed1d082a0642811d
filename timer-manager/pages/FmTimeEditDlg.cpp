/*
 * Runs the radio sub-panel: it labels the list in the display language, fills it with all 211
 * channel texts, and exchanges the selected index with m_nFreqIndex, which CollectTimer and
 * ShowTimer read and write.
 */
#include "FmTimeEditDlg.h"

#include "FmFrequency.h"
#include "FmTimeEditForm.h"
#include "Language.h"
#include "dialog/DataExchange.h"

namespace {

constexpr int IDC_FREQ_LABEL = 1097;
constexpr int IDC_FREQ_LIST = 1064;

} // namespace

CFmTimeEditDlg::CFmTimeEditDlg(Prompts& prompts)
    : DialogPage(FmTimeEditForm(), prompts) {}

bool CFmTimeEditDlg::OnInitDialog() {
    DialogPage::OnInitDialog();
    controls().setText(IDC_FREQ_LABEL, LanguageText(g_nLanguage, QStringLiteral("收音频道"),
                                                    QStringLiteral("Channel:")));
    QStringList frequencies;
    for (int i = 0; i < FM_CHANNEL_COUNT; ++i)
        frequencies << FrequencyText(i);
    // Replaces the form's two empty entries.
    controls().setItems(IDC_FREQ_LIST, frequencies);
    // Shown only; m_nFreqIndex follows at the next read-back.
    controls().setSelection(IDC_FREQ_LIST, 0);
    return true;
}

void CFmTimeEditDlg::DoDataExchange(DataExchange& dx) {
    // The selection index, -1 when none, is what FrequencyFromIndex converts.
    dx.choiceIndex(IDC_FREQ_LIST, m_nFreqIndex);
}
