#include "CheckTimeDlg.h"

#include "CheckTimeForm.h"
#include "Language.h"
#include "TimerFile.h"
#include "TimerRowTexts.h"
#include "dialog/Prompts.h"

#include <limits>

namespace {

constexpr int IDC_TIMER_LIST = 1085;
constexpr int IDC_BACK = 1001;

struct Column {
    const char* chinese;
    const char* english;
    int width;
};

constexpr Column kColumns[] = {
    {"序号", "ID", 45},           {"定时时间", "Time", 80}, {"类型", "Type", 80},
    {"播放内容", "Content", 310}, {"日期", "Date", 125},    {"分区", "Zone", 110},
    {"电源", "Power", 50},
};

} // namespace

CCheckTimeDlg g_dlgCheckTime;

CCheckTimeDlg::CCheckTimeDlg()
    : DialogPage(CheckTimeForm()) {
    onClicked(IDC_BACK, [this] { OnOK(); });
}

void CCheckTimeDlg::OnOK() {
    EndDialog(IDOK);
}

bool CCheckTimeDlg::OnInitDialog() {
    DialogPage::OnInitDialog();
    SetWindowText(LanguageText(g_nLanguage, QStringLiteral("查看定时"), QStringLiteral("Check")));

    std::vector<ListViewColumn> columns;
    for (const Column& c : kColumns) {
        columns.push_back(
            {LanguageText(g_nLanguage, QString::fromUtf8(c.chinese), QString::fromUtf8(c.english)),
             columns.empty() ? 20 : 0});
    }
    controls().setColumns(IDC_TIMER_LIST, columns);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        controls().setColumnWidth(IDC_TIMER_LIST, i, kColumns[i].width);

    const int count = ReadTimerCount(g_strFolder);
    for (int i = 1; i <= count; ++i) {
        TIMER_RECORD timer;
        // A slot that cannot be read lies beyond the end of the file, and so do all after it;
        // stopping here keeps a damaged count from opening the file millions of times.
        if (ReadTimer(g_strFolder, i, timer) != 1)
            break;
        AddTimerRow(timer);
    }
    return true;
}

void CCheckTimeDlg::AddTimerRow(const TIMER_RECORD& timer) {
    // The row goes where the record's own index says. Only in a damaged file does that differ
    // from its position: an index past the rows (0 included, as it wraps) appends, and its
    // cells then land on whatever row holds that position, or nowhere.
    const quint32 position = timer.dwIndex - 1;
    const int k = int(std::min<quint32>(position, std::numeric_limits<int>::max()));
    const QStringList texts = TimerRowTexts(timer, g_nLanguage);
    controls().insertRow(IDC_TIMER_LIST, k, texts[0]);
    for (int column = 1; column < texts.size(); ++column)
        controls().setCell(IDC_TIMER_LIST, k, column, texts[column]);
}
