/*
 * Runs a schedule page over a ScheduleVariant. The folder holds one file per program, each a
 * sequence of timers, and the page edits one timer at a time in m_timer. m_nTimer is the index
 * shown and m_nTimerCount the count in the current file; an index equal to the count is a new,
 * unsaved timer at the end. Handlers take the program from the combo, check that a folder is set,
 * then read, save, delete or copy through the program-file helpers. ShowTimer pushes m_timer to
 * the controls, CollectTimer reads it back, and m_startTimes tracks saved start times for
 * duplicate checks.
 */
#include "SchedulePage.h"

#include "MusicFileEntry.h"
#include "ProgramFileHeader.h"
#include "ScheduleControls.h"
#include "ScheduleForms.h"
#include "dialog/DataExchange.h"
#include "dialog/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace ScheduleControl;

const QString kCaption = QStringLiteral("信息提示框");

// A file "exists" for the page when it opens for reading.
bool CanOpenForReading(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// The timer a new one starts from: Monday to Friday, all sixteen zones.
SCHEDULE_TIMER BlankTimer() {
    SCHEDULE_TIMER timer;
    timer.weekdays = 0x3E;
    timer.zones = 0xFFFF;
    return timer;
}

} // namespace

CSchedulePage::CSchedulePage(const ScheduleVariant& variant, Prompts& prompts)
    : DialogPage(variant.form, prompts)
    , m_startTimes(variant.programs)
    , m_variant(variant) {
    onClicked(OpenFolder, [this] { OnOpenFolder(); });
    onSelectionChanged(Program, [this] { OnSelchangeProgram(); });
    onSelectionChanged(Mode, [this] { OnSelchangeMode(); });
    onClicked(ScheduleControl::NewTimer, [this] { OnNewTimer(); });
    onClicked(NextTimer, [this] { OnNextTimer(); });
    onClicked(PrevTimer, [this] { OnPrevTimer(); });
    onClicked(SaveTimer, [this] { OnSaveTimer(); });
    onClicked(DeleteTimer, [this] { OnDeleteTimer(); });
    onClicked(CancelTimer, [this] { OnCancelTimer(); });
    onClicked(Copy, [this] { OnCopyProgram(); });
    onClicked(Exit, [this] { OnExit(); });
    onClicked(AddFiles, [this] { OnAddFiles(); });
    onClicked(DeleteFile, [this] { OnDeleteFile(); });
    onClicked(MoveUp, [this] { OnMoveUp(); });
    onClicked(MoveDown, [this] { OnMoveDown(); });
}

void CSchedulePage::OnOpenFolder() {
    const std::optional<QString> folder = prompts().chooseFolder(QStringLiteral("请选择文件夹："));
    if (!folder)
        return;
    m_strPath = *folder;
    // Opens the first program whose file opens, on timer 0. LoadTimer takes the timer count from
    // the file.
    for (int program = 0; program < m_variant.programs; ++program) {
        if (CanOpenForReading(ProgramPath(program))) {
            m_nProgram = program;
            m_nTimer = 0;
            LoadTimer(0);
            UpdateData(false);
            return;
        }
    }
    // With no file in the folder, program 0 starts with no saved timers and shows a new one.
    m_nTimer = 0;
    m_nTimerCount = 0;
    m_nProgram = 0;
    NewTimer();
}

void CSchedulePage::OnSelchangeProgram() {
    // Taken before the folder check, so m_nProgram holds the new choice even when the check fails.
    TakeProgramChoice();
    if (!RequireFolder())
        return;
    m_nTimer = 0;
    // An existing file is shown from its first timer; otherwise the program starts empty with a
    // new timer.
    if (CanOpenForReading(CurrentFile())) {
        m_timer = {};
        LoadTimer(0);
    } else {
        m_nTimerCount = 0;
        NewTimer();
    }
    UpdateData(false);
}

void CSchedulePage::OnSelchangeMode() {
    const int mode = controls().selection(Mode);
    m_timer.mode = quint16(mode);
    EnableForMode(controls(), mode);
    // Switching to radio mode selects the first frequency, 87.5MHz.
    if (mode == 1)
        controls().setSelection(Frequency, 0);
    UpdateData(false);
}

void CSchedulePage::OnNewTimer() {
    if (RequireFolder())
        NewTimer();
}

void CSchedulePage::OnNextTimer() {
    StepTimer(+1);
}

void CSchedulePage::OnPrevTimer() {
    StepTimer(-1);
}

void CSchedulePage::OnSaveTimer() {
    if (m_strPath.isEmpty())
        return ShowMessage(m_variant.noFolderSaveMessage);
    CollectTimer();
    // An index at or past the count is a new timer to append; a lower index overwrites a saved
    // one.
    const bool isNew = m_nTimer >= m_nTimerCount;
    // The cap applies only to new timers, since rewriting a saved slot does not add one.
    if (isNew && m_nTimer >= kTimerSlotCount)
        return ShowMessage(
            QStringLiteral("一组程序最多%1个定时，不能再保存！").arg(kTimerSlotCount));
    // Duplicates are checked only for new timers, so editing a saved timer accepts any start.
    if (isNew && m_startTimes.findsDuplicate(m_nProgram, m_timer, m_variant.duplicateRule))
        return ShowMessage(QStringLiteral("开始时间有重复！！"));
    const ProgramFileResult result = WriteTimer();
    if (!result.ok)
        return KeepAfterFailure(QStringLiteral("保存失败："), result);
    // Only a timer really saved may make a later one a duplicate.
    m_startTimes.record(m_nProgram, m_nTimer, m_timer);
    ShowMessage(QStringLiteral("保存成功！"));
    // After a successful save the page moves to a fresh timer past the new end of the file.
    NewTimer();
}

void CSchedulePage::OnDeleteTimer() {
    TakeProgramChoice();
    // Without a folder or a readable file, the handler returns and nothing is deleted.
    if (!RequireFolder() || !CanOpenForReading(CurrentFile()))
        return;
    // A new timer is not in the file yet: there is nothing to delete but the edits.
    if (m_nTimer >= m_nTimerCount)
        return NewTimer();
    const ProgramFileResult result = DeleteProgramTimer(CurrentFile(), m_nTimer);
    if (!result.ok)
        return KeepAfterFailure(QStringLiteral("删除失败："), result);
    // The count comes from the rewritten file.
    m_nTimerCount = result.timerCount;
    if (m_nTimerCount == 0) {
        m_nTimer = 0;
        return NewTimer();
    }
    // The same index now holds the following timer, or the new last one if the deleted timer was
    // last. Deleting index 4 of 5 shows index 3.
    m_nTimer = qMin(m_nTimer, m_nTimerCount - 1);
    LoadTimer(m_nTimer);
}

void CSchedulePage::OnCancelTimer() {
    TakeProgramChoice();
    if (!RequireFolder() || !CanOpenForReading(CurrentFile()))
        return;
    // Cancel discards edits: a new timer restarts blank, and a saved one is read again from the
    // file.
    if (m_nTimer >= m_nTimerCount)
        NewTimer();
    else
        LoadTimer(m_nTimer);
}

void CSchedulePage::OnCopyProgram() {
    const int source = controls().selection(CopySource);
    const int target = controls().selection(CopyTarget);
    // A missing choice (-1) or copying a program onto itself does nothing. The folder message
    // appears only when both choices are valid and differ.
    if (source < 0 || target < 0 || source == target || !RequireFolder())
        return;
    if (!CanOpenForReading(ProgramPath(source)))
        return;
    // The page is not reloaded, even when the target is the program on screen.
    const ProgramFileResult result = CopyProgramFile(ProgramPath(source), ProgramPath(target));
    if (!result.ok)
        ShowMessage(QStringLiteral("复制失败：") + result.error, MessageIcon::Exclamation);
}

void CSchedulePage::OnExit() {
    // A close request must have been set before Exit is clicked, since it is called without a
    // check.
    m_closeRequest();
}

void CSchedulePage::OnAddFiles() {
    const FileFilter music{QStringLiteral("音乐文件"),
                           {"MP3", "WMA", "WAV", "AAC", "OGG", "APE", "FLA"}};
    const QStringList paths = prompts().chooseFilesToOpen(QStringLiteral("选择音乐文件"), music);
    for (const QString& path : paths) {
        // Files that do not open are skipped. Each accepted name goes through MusicNameForCard
        // before it is listed.
        if (CanOpenForReading(path))
            controls().addItem(MusicList, MusicNameForCard(QFileInfo(path).fileName()));
    }
    // The last line, the newest name, becomes selected.
    if (controls().itemCount(MusicList) > 0)
        controls().setSelection(MusicList, controls().itemCount(MusicList) - 1);
}

void CSchedulePage::OnDeleteFile() {
    Controls& c = controls();
    const int selected = c.selection(MusicList);
    if (selected >= 0)
        c.removeItem(MusicList, selected);
    const int left = c.itemCount(MusicList);
    if (left > 0)
        c.setSelection(MusicList, selected >= 0 && selected < left ? selected : left - 1);
}

void CSchedulePage::OnMoveUp() {
    MoveSelectedFile(-1);
}

void CSchedulePage::OnMoveDown() {
    MoveSelectedFile(+1);
}

bool CSchedulePage::OnInitDialog() {
    DialogPage::OnInitDialog();
    m_timer = BlankTimer();
    // The starting frequency is the value of list entry 0.
    m_timer.frequency = quint16(FrequencyFromListIndex(0));
    m_nTimer = 0;
    m_nTimerNumber = 1; // shown with the first timer
    m_nTimerCount = 0;
    m_nProgram = 0;
    m_startTimes.clear();
    SetScheduleStartState(controls(), m_variant.programNames());
    return true;
}

void CSchedulePage::DoDataExchange(DataExchange& dx) {
    dx.text(Folder, m_strPath);
    // The timer number shown is m_nTimerNumber, which ShowTimer sets to m_nTimer + 1.
    dx.text(TimerNumber, m_nTimerNumber);
}

void CSchedulePage::ShowTimer() {
    controls().setSelection(Program, m_nProgram);
    // Numbers on screen start at 1: index 0 is timer 1.
    m_nTimerNumber = m_nTimer + 1;
    PutTimerOnControls(controls(), m_timer, m_variant.editsWeekdays);
    // Runs after the fields are set. For a non-music timer it empties the music list that
    // LoadTimer just filled.
    EnableForMode(controls(), m_timer.mode);
    UpdateData(false);
}

void CSchedulePage::CollectTimer() {
    // Also takes the program choice, so a save goes to the program the combo shows.
    m_nProgram = controls().selection(Program);
    m_timer = TimerFromControls(controls(), m_variant.editsWeekdays);
}

void CSchedulePage::NewTimer() {
    m_timer = BlankTimer();
    // The new timer sits just past the last saved one.
    m_nTimer = m_nTimerCount;
    controls().clearItems(MusicList);
    ShowTimer();
    // A new timer may choose any mode.
    controls().setEnabled(Mode, true);
}

void CSchedulePage::LoadTimer(int n) {
    const std::optional<StoredProgramTimer> stored = ReadProgramTimer(CurrentFile(), n);
    // A failed read leaves the page as it was.
    if (!stored)
        return;
    m_timer = stored->timer;
    m_nTimerCount = stored->timerCount;
    controls().setItems(MusicList, stored->musicNames);
    controls().setSelection(MusicList, 0);
    // Storage letter 'E' checks the external card button; any other letter checks internal memory.
    controls().setChecked(stored->storageLetter == QLatin1Char(kExternalStorage) ? ExternalCard
                                                                                 : InternalMemory,
                          true);
    controls().setEnabled(Mode, false); // a saved timer keeps its mode
    ShowTimer();
}

ProgramFileResult CSchedulePage::WriteTimer() {
    ProgramTimer timer;
    timer.timer = m_timer;
    // The play list is saved in its on-screen order.
    timer.musicNames = controls().items(MusicList);
    timer.storageLetter =
        QLatin1Char(controls().isChecked(ExternalCard) ? kExternalStorage : kInternalStorage);
    const ProgramFileResult result =
        SaveProgramTimer(CurrentFile(), m_nTimer, timer, m_nTimerCount, m_nProgram);
    // The count is kept whether or not the write worked, so the page follows what the file holds.
    m_nTimerCount = result.timerCount;
    return result;
}

QString CSchedulePage::ProgramPath(int program) const {
    return QDir(m_strPath).filePath(m_variant.fileName(program));
}

bool CSchedulePage::RequireFolder() {
    if (!m_strPath.isEmpty())
        return true;
    // This message is the same on both pages. Only the save handler uses the variant's own text.
    ShowMessage(QStringLiteral("请先设置定时程序保存路径！！"));
    return false;
}

void CSchedulePage::TakeProgramChoice() {
    m_nProgram = controls().selection(Program);
}

void CSchedulePage::StepTimer(int delta) {
    TakeProgramChoice();
    // Does nothing without a folder, a readable file or at least one saved timer.
    if (!RequireFolder() || !CanOpenForReading(CurrentFile()) || m_nTimerCount == 0)
        return;
    // From a new timer both directions go to the last saved one; at the ends the number stays
    // and the timer is read again.
    if (m_nTimer >= m_nTimerCount)
        m_nTimer = m_nTimerCount - 1;
    else
        m_nTimer = qBound(0, m_nTimer + delta, m_nTimerCount - 1);
    m_timer = {};
    LoadTimer(m_nTimer);
    UpdateData(false);
}

void CSchedulePage::MoveSelectedFile(int delta) {
    QStringList names = controls().items(MusicList);
    const int from = controls().selection(MusicList);
    const int to = from + delta;
    if (from < 0 || to < 0 || to >= names.size())
        return;
    // Swaps the two names, rewrites the whole list and keeps the moved name selected.
    names.swapItemsAt(from, to);
    controls().setItems(MusicList, names);
    controls().setSelection(MusicList, to);
}

void CSchedulePage::ShowMessage(const QString& text, MessageIcon icon) {
    prompts().showMessage(kCaption, text, icon, MessageButtons::Ok);
}

// The file was left as it was: the page keeps what it shows and takes the count the file still
// holds. Should that no longer reach the timer shown, it becomes the new timer at the end.
void CSchedulePage::KeepAfterFailure(const QString& what, const ProgramFileResult& result) {
    ShowMessage(what + result.error, MessageIcon::Exclamation);
    m_nTimerCount = result.timerCount;
    if (m_nTimer > m_nTimerCount) {
        m_nTimer = m_nTimerCount;
        m_nTimerNumber = m_nTimer + 1;
        // The timer shown is now new, so its mode can be chosen again.
        controls().setEnabled(Mode, true);
        UpdateData(false);
    }
}
