/*
 * Runs the timer editor page: it fills the page's lists and texts at initialisation, creates the
 * music and radio sub-panels as its children, publishes them through globals and binds each
 * command to a handler. The add, modify, delete, clear and move commands work on the current
 * program's timer file in the chosen folder, set the count and index in g_CurTimer, and on success
 * call LoadAndShowTimer to read that index back and put it on screen. Until a folder is chosen the
 * file commands stay disabled.
 */
#include "BaseInfo.h"

#include "BaseInfoForm.h"
#include "CheckTimeDlg.h"
#include "CurrentTimer.h"
#include "Language.h"
#include "TimerFile.h"
#include "dialog/DataExchange.h"
#include "dialog/Prompts.h"

#include <algorithm>
#include <array>

CBaseInfo* g_pBaseInfo = nullptr;
// These two point at the page's own panel members from OnInitDialog until the destructor clears
// them.
CMusicTimeEditDlg* g_pMusicDlg = nullptr;
CFmTimeEditDlg* g_pFmDlg = nullptr;

namespace {

using namespace BaseInfoControl;

// Usable only once a folder is chosen.
constexpr int kFileCommands[] = {FirstTimer, LastTimer, PrevTimer,  NextTimer, ViewTimers,
                                 ModifySave, AddSave,   DeleteSave, ClearAll};

struct TimeList {
    int id;
    int count; // entries 0 … count - 1
};

// Hours run 0-23, minutes and seconds 0-59.
constexpr TimeList kTimeLists[] = {{StartHour, 24}, {StartMinute, 60}, {StartSecond, 60},
                                   {EndHour, 24},   {EndMinute, 60},   {EndSecond, 60}};

// Indexed by the Program list selection, so the third list entry uses TIME3000.DAT.
const std::array<QString, 4> kProgramFiles = {
    QStringLiteral("TIME1000.DAT"), QStringLiteral("TIME2000.DAT"), QStringLiteral("TIME3000.DAT"),
    QStringLiteral("TIME4000.DAT")};

} // namespace

// Both sub-panels share the page's prompts object; they get their windows only in OnInitDialog
// through CreateChild.
CBaseInfo::CBaseInfo(Prompts& prompts)
    : DialogPage(BaseInfoForm(), prompts)
    , m_musicDlg(prompts)
    , m_fmDlg(prompts) {
    onClicked(MusicType, [this] { OnMusicTimer(); });
    onClicked(RadioType, [this] { OnRadioTimer(); });
    onClicked(ExternalType, [this] { OnExternalTimer(); });
    onClicked(SelectPath, [this] { OnSelectPath(); });
    onClicked(AddSave, [this] { OnAddSave(); });
    onClicked(ModifySave, [this] { OnModifySave(); });
    onClicked(DeleteSave, [this] { OnDeleteSave(); });
    onClicked(FirstTimer, [this] { OnFirstTimer(); });
    onClicked(LastTimer, [this] { OnLastTimer(); });
    onClicked(PrevTimer, [this] { OnPrevTimer(); });
    onClicked(NextTimer, [this] { OnNextTimer(); });
    onSelectionChanged(Program, [this] { OnSelchangeProgram(); });
    onClicked(ClearAll, [this] { OnClearAll(); });
    onClicked(ViewTimers, [this] { OnViewTimers(); });
}

CBaseInfo::~CBaseInfo() {
    // The panels go with the page; nothing may reach them afterwards.
    if (g_pMusicDlg == &m_musicDlg)
        g_pMusicDlg = nullptr;
    if (g_pFmDlg == &m_fmDlg)
        g_pFmDlg = nullptr;
}

bool CBaseInfo::OnInitDialog() {
    DialogPage::OnInitDialog();
    // Texts come first, so the Program list has its entries before selection 0 is set.
    FillTexts();
    controls().setSelection(Program, 0);
    // The lists must be filled before ShowTimer, whose UpdateData(false) selects entries by index.
    FillTimeLists();
    controls().setChecked(MusicType, true);
    EnableFileCommands(false);

    // Each panel global is set before ShowTimer, which dereferences both.
    g_pMusicDlg = &m_musicDlg;
    CreateChild(m_musicDlg);
    // Only the music panel is visible, matching the checked type button.
    m_musicDlg.ShowWindow(true);
    g_pFmDlg = &m_fmDlg;
    CreateChild(m_fmDlg);

    // No file is read until a folder is chosen, so the page starts from the default record.
    g_CurTimer = g_DefaultTimer;
    ShowTimer();
    return true;
}

// UpdateData(true) reads the controls into these members and UpdateData(false) writes the members
// back. m_nType is the position of the checked button in the group starting at MusicType: 0 music,
// 1 radio, 2 external.
void CBaseInfo::DoDataExchange(DataExchange& dx) {
    dx.text(Path, m_strPath);
    dx.radio(MusicType, m_nType);
    dx.choiceIndex(Program, m_nProgram);
    dx.choiceIndex(StartHour, m_nStartHour);
    dx.choiceIndex(StartMinute, m_nStartMinute);
    dx.choiceIndex(StartSecond, m_nStartSecond);
    dx.choiceIndex(EndHour, m_nEndHour);
    dx.choiceIndex(EndMinute, m_nEndMinute);
    dx.choiceIndex(EndSecond, m_nEndSecond);
    dx.check(Sunday, m_bSunday);
    dx.check(Monday, m_bMonday);
    dx.check(Tuesday, m_bTuesday);
    dx.check(Wednesday, m_bWednesday);
    dx.check(Thursday, m_bThursday);
    dx.check(Friday, m_bFriday);
    dx.check(Saturday, m_bSaturday);
    // The six zones lie on consecutive ids from Zone1.
    dx.check(Zone1, m_bZone1);
    dx.check(Zone1 + 1, m_bZone2);
    dx.check(Zone1 + 2, m_bZone3);
    dx.check(Zone1 + 3, m_bZone4);
    dx.check(Zone1 + 4, m_bZone5);
    dx.check(Zone1 + 5, m_bZone6);
    dx.check(Power1, m_bPower1);
    dx.check(Power2, m_bPower2);
    dx.text(Current, m_nCurrent);
    dx.text(Total, m_nTotal);
}

void CBaseInfo::FillTexts() {
    for (const ControlText& t : BaseInfoTexts())
        controls().setText(t.id, LanguageText(g_nLanguage, t.chinese, t.english));
    // Clearing first keeps a repeated call from adding duplicate entries; each program name lands
    // at its program number minus one.
    controls().clearItems(Program);
    int position = 0;
    for (const TextPair& name : BaseInfoProgramNames())
        controls().insertItem(Program, position++,
                              LanguageText(g_nLanguage, name.chinese, name.english));
}

void CBaseInfo::FillTimeLists() {
    // Entry i is the number i, so a list index is the time value itself.
    for (const TimeList& list : kTimeLists) {
        controls().clearItems(list.id);
        for (int v = 0; v < list.count; ++v)
            controls().insertItem(list.id, v, QString::number(v));
        // Each list shows 0 until a timer is shown.
        controls().setSelection(list.id, 0);
    }
}

void CBaseInfo::EnableFileCommands(bool enable) {
    // The path button and the type buttons stay usable throughout.
    for (int id : kFileCommands)
        controls().setEnabled(id, enable);
}

void CBaseInfo::OnMusicTimer() {
    // The type reaches the record only at the next collect.
    m_musicDlg.ShowWindow(true);
    m_fmDlg.ShowWindow(false);
}

void CBaseInfo::OnRadioTimer() {
    m_musicDlg.ShowWindow(false);
    m_fmDlg.ShowWindow(true);
}

void CBaseInfo::OnExternalTimer() {
    m_musicDlg.ShowWindow(false);
    m_fmDlg.ShowWindow(false);
}

void CBaseInfo::OnSelectPath() {
    const std::optional<QString> folder = prompts().chooseFolder(QStringLiteral("浏览文件夹"));
    // A cancelled dialog keeps the previous folder and command state.
    if (!folder)
        return;
    g_strFolder = *folder;
    m_strPath = g_strFolder;
    UpdateData(false);
    EnableFileCommands(true);
    // Index 1 asks for the folder's first timer.
    g_CurTimer.dwIndex = 1;
    LoadAndShowTimer();
}

void CBaseInfo::OnAddSave() {
    CollectTimer();
    // A failed write leaves the screen as the user entered it.
    if (AppendTimer(g_strFolder, g_CurTimer) == -1)
        return;
    const int count = ReadTimerCount(g_strFolder);
    // Index and total both become the new count, so the view lands on the appended timer: with 4
    // timers before, both become 5.
    g_CurTimer.dwTotal = g_CurTimer.dwIndex = count != 0 ? quint32(count) : 0;
    LoadAndShowTimer();
}

void CBaseInfo::OnModifySave() {
    // The index comes from the read-only number box: the timer shown last, 0 for none.
    CollectTimer();
    if (ModifyTimer(g_strFolder, int(g_CurTimer.dwIndex), g_CurTimer) == -1)
        return;
    // An empty file leaves the edited values on screen.
    if (ReadTimerCount(g_strFolder) == 0)
        return;
    LoadAndShowTimer();
}

void CBaseInfo::OnDeleteSave() {
    if (DeleteTimer(g_strFolder, int(g_CurTimer.dwIndex)) == -1)
        return;
    const int count = ReadTimerCount(g_strFolder);
    if (count != 0) {
        g_CurTimer.dwTotal = quint32(count);
        // Clamps to the new last timer: deleting timer 5 of 5 leaves count 4 and index 4, while
        // deleting timer 2 of 5 keeps index 2.
        g_CurTimer.dwIndex = std::min(g_CurTimer.dwIndex, quint32(count));
    } else {
        g_CurTimer.dwTotal = g_CurTimer.dwIndex = 0;
    }
    LoadAndShowTimer();
}

void CBaseInfo::MoveTo(const std::function<quint32(quint32 index, quint32 count)>& newIndex) {
    // The count is reread on each move, so moves follow a file changed since the last read; the
    // callback never sees a count below 1.
    const int count = ReadTimerCount(g_strFolder);
    if (count >= 1) {
        g_CurTimer.dwTotal = quint32(count);
        g_CurTimer.dwIndex = newIndex(g_CurTimer.dwIndex, quint32(count));
    } else {
        g_CurTimer.dwTotal = g_CurTimer.dwIndex = 0;
    }
    LoadAndShowTimer();
}

void CBaseInfo::OnFirstTimer() {
    MoveTo([](quint32, quint32) { return 1u; });
}

void CBaseInfo::OnLastTimer() {
    MoveTo([](quint32, quint32 count) { return count; });
}

void CBaseInfo::OnPrevTimer() {
    // Stops at 1: Prev from 1 stays at 1.
    MoveTo([](quint32 index, quint32) { return index > 1 ? index - 1 : index; });
}

void CBaseInfo::OnNextTimer() {
    // Stops at the count: Next from 3 of 3 stays at 3, while Next from index 0 moves to 1.
    MoveTo([](quint32 index, quint32 count) { return index < count ? index + 1 : index; });
}

void CBaseInfo::OnSelchangeProgram() {
    // m_nProgram still holds the last selection read, so comparing after UpdateData(true) ignores
    // reselecting the same program; the call also reads every other control into its member.
    const int previous = m_nProgram;
    UpdateData(true);
    if (m_nProgram == previous)
        return;
    // An index outside the four files, such as -1 for no selection, keeps the previous file name.
    if (m_nProgram >= 0 && m_nProgram < int(kProgramFiles.size()))
        g_strFileName = kProgramFiles[std::size_t(m_nProgram)];
    const int count = ReadTimerCount(g_strFolder);
    // Shows the new file's first timer, or none when it is empty.
    g_CurTimer.dwTotal = count >= 1 ? quint32(count) : 0;
    g_CurTimer.dwIndex = count >= 1 ? 1 : 0;
    LoadAndShowTimer();
}

void CBaseInfo::OnClearAll() {
    // Chinese in both display languages.
    const MessageAnswer answer =
        prompts().showMessage(QStringLiteral("提示"), QStringLiteral("确定要清空定时吗？"),
                              MessageIcon::Question, MessageButtons::YesNoDefaultNo);
    if (answer != MessageAnswer::Yes)
        return;
    CreateTimerFile(g_strFolder);
    // The file now holds no timers, so count and index both become 0.
    g_CurTimer.dwTotal = g_CurTimer.dwIndex = 0;
    LoadAndShowTimer();
}

void CBaseInfo::OnViewTimers() {
    // The overview rereads the file each time it runs, so it shows every write made so far.
    prompts().runModal(g_dlgCheckTime);
}
