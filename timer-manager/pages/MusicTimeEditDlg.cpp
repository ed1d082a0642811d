/*
 * Binds the music sub-panel's seven number boxes and its repeat-mode radio group to the members,
 * and labels the controls by g_nLanguage when the panel initialises. Each spin arrow is wired to a
 * wrap-around step of one number. A step reads the whole panel back through DoDataExchange,
 * changes that one member, then writes the panel out again, so values typed into other boxes are
 * kept rather than overwritten by stale members.
 */
#include "MusicTimeEditDlg.h"

#include "Language.h"
#include "MusicTimeEditForm.h"
#include "dialog/DataExchange.h"

namespace {

constexpr int IDC_REPEAT_ONCE = 1042;
constexpr int IDC_REPEAT_ALL = 1043;
constexpr int IDC_REPEAT_RANDOM = 1044;
constexpr int IDC_CHAPTER_LABEL = 1098;
constexpr int IDC_ORDER_LABEL = 1099;

constexpr quint32 kLargestNumber = 999;

} // namespace

CMusicTimeEditDlg::CMusicTimeEditDlg(Prompts& prompts)
    : DialogPage(MusicTimeEditForm(), prompts) {
    // Each arrow control is paired with a pointer to the member it steps. The lambda captures that
    // pointer and applies it to this at every notification, so one handler serves all seven
    // arrows.
    const std::pair<int, quint32 CMusicTimeEditDlg::*> arrows[] = {
        {1059, &CMusicTimeEditDlg::m_nChapter1}, {1060, &CMusicTimeEditDlg::m_nChapter2},
        {1061, &CMusicTimeEditDlg::m_nChapter3}, {1062, &CMusicTimeEditDlg::m_nOrder1},
        {1064, &CMusicTimeEditDlg::m_nOrder2},   {1066, &CMusicTimeEditDlg::m_nChapter4},
        {1068, &CMusicTimeEditDlg::m_nChapter5},
    };
    for (const auto& [id, member] : arrows)
        onDeltaPos(id, [this, member](int delta) { OnDeltaPos(this->*member, delta); });
}

bool CMusicTimeEditDlg::OnInitDialog() {
    DialogPage::OnInitDialog();
    const auto text = [](const char* chinese, const char* english) {
        return LanguageText(g_nLanguage, QString::fromUtf8(chinese), QString::fromUtf8(english));
    };
    controls().setText(IDC_CHAPTER_LABEL, text("曲目", "Chapter"));
    controls().setText(IDC_ORDER_LABEL, text("顺序:", "Order:"));
    controls().setText(IDC_REPEAT_ONCE, text("全部一次", "All Once"));
    controls().setText(IDC_REPEAT_ALL, text("全部重复", "All Repeat"));
    controls().setText(IDC_REPEAT_RANDOM, text("全部随机", "Random"));

    // Initialisation resets every number except the fourth and fifth chapters, and sets the repeat
    // mode to the first button, whatever the members held before.
    m_nChapter1 = m_nChapter2 = m_nChapter3 = 0;
    m_nOrder1 = m_nOrder2 = 0;
    m_nRepeatMode = 0;
    // The first button is checked on screen too, so the screen agrees with repeat mode 0 before
    // the read-back.
    controls().setChecked(IDC_REPEAT_ONCE, true);
    UpdateData(true);
    return true;
}

void CMusicTimeEditDlg::DoDataExchange(DataExchange& dx) {
    // A box is exchanged as text and then range-checked against 0-999, so a typed number outside
    // that range is reported by dx.range.
    const auto number = [&dx](int id, quint32& value) {
        dx.text(id, value);
        dx.range(id, value, 0, kLargestNumber);
    };
    number(1055, m_nChapter1);
    number(1056, m_nChapter2);
    number(1057, m_nChapter3);
    number(1058, m_nOrder1);
    number(1063, m_nOrder2);
    // The group is exchanged through its first button's id. m_nRepeatMode is the position of the
    // checked button within the group.
    dx.radio(IDC_REPEAT_ONCE, m_nRepeatMode);
    number(1065, m_nChapter4);
    number(1067, m_nChapter5);
}

void CMusicTimeEditDlg::OnDeltaPos(quint32& number, int delta) {
    // Numbers typed into any box count; a rejected one has been reported and the member
    // keeps what it held.
    UpdateData(true);
    // Worked cases: an up arrow (-1) on 999 wraps to 0, and so does an up arrow on any value above
    // 999, such as 1500. A down arrow (+1) on 0 wraps to 999. Any other delta leaves the number as
    // it is, but the panel is still written out.
    if (delta == -1)
        number = number >= kLargestNumber ? 0 : number + 1;
    else if (delta == +1)
        number = number == 0 ? kLargestNumber : number - 1;
    UpdateData(false);
}
