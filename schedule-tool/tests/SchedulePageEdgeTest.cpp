/*
 * Drives the schedule page through a PageFixture into cases off the usual path: no folder chosen,
 * mode switches, music list limits, failing writes and deletes, a program holding 512 timers, and
 * damaged files. Each case checks the messages recorded by the fixture's prompts, the enabled
 * state and selections of the controls, and the card files byte for byte. Together these show that
 * a refused or failing command leaves both the file and the shown timer as they were.
 */
#include "ByteOrderLE.h"
#include "PageFixture.h"
#include "ProgramFile.h"
#include "RebuildFile.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace ScheduleControl;

TEST(SchedulePageEdge, CommandsNeedAFolderFirst) {
    const QString general = "请先设置程序保存路径！！";
    const QString any = "请先设置定时程序保存路径！！";
    // Every command that touches the card is refused with exactly one message while no folder is
    // set. Only Save on the general page uses its own wording; every other case, including Save on
    // the special page, uses the shared text.
    const struct {
        int id;
        bool special;
        QString message;
    } cases[] = {
        {SaveTimer, false, general},
        {SaveTimer, true, any},
        {ScheduleControl::NewTimer, false, any},
        {NextTimer, false, any},
        {PrevTimer, true, any},
        {DeleteTimer, false, any},
        {CancelTimer, false, any},
        {Copy, false, any},
        {Program, true, any},
    };
    for (const auto& c : cases) {
        PageFixture page(c.special);
        // The copy source and target are filled in for every case, so the folder is the only thing
        // missing.
        page->SelectEntry(CopySource, 0);
        page->SelectEntry(CopyTarget, 1);
        // Program is a list, so it is changed by selecting an entry rather than by a click.
        if (c.id == Program)
            page->SelectEntry(Program, 2);
        else
            page->Click(c.id);
        ASSERT_EQ(page.prompts.messages.size(), 1u) << c.id;
        EXPECT_EQ(page.lastMessage(), c.message) << c.id;
        EXPECT_EQ(page.prompts.messages[0].caption, "信息提示框");
        EXPECT_EQ(page.shownNumber(), "0");
        // No refused command creates a program file in the card folder.
        EXPECT_TRUE(QDir(page.card()).entryList({"*SCH*"}, QDir::Files).isEmpty());
    }
    // The mode and the music list work on the screen alone.
    PageFixture page;
    page->SelectEntry(Mode, 1);
    EXPECT_TRUE(page.controls().isEnabled(Frequency));
    EXPECT_TRUE(page.prompts.messages.empty());
}

TEST(SchedulePageEdge, ModeDecidesWhatCanBeEdited) {
    PageFixture page;
    page.openCard();
    Controls& c = page.controls();
    // One music file is added first, so that the list being emptied on a mode change can be seen.
    page.prompts.files.push_back({page.musicFile("a.mp3")});
    page->Click(AddFiles);
    const int musicGroup[] = {MusicList, AddFiles,   DeleteFile,     MoveUp,      MoveDown,
                              PlayMode,  RepeatMode, InternalMemory, ExternalCard};

    const struct {
        int mode;
        bool frequencyEnabled;
        int frequency;
        bool musicEnabled;
    } steps[] = {{1, true, 0, false}, {2, false, 0, false}, {0, false, 0, true}};
    for (const auto& step : steps) {
        page->SelectEntry(Mode, step.mode);
        EXPECT_EQ(c.isEnabled(Frequency), step.frequencyEnabled) << step.mode;
        EXPECT_EQ(c.selection(Frequency), step.frequency) << step.mode;
        for (int id : musicGroup)
            EXPECT_EQ(c.isEnabled(id), step.musicEnabled) << step.mode << " " << id;
        EXPECT_EQ(c.itemCount(MusicList), 0) << "leaving music mode empties the list for good";
    }

    // A loaded radio timer: frequency shown and usable, no music, mode fixed.
    SCHEDULE_TIMER radio;
    radio.mode = 1;
    // The frequency is kept in units of 10 kHz, so 10800 is shown as 108.0MHz.
    radio.frequency = 10800;
    WriteAll(page.cardFile("SCH02.DAT"), ProgramFileBytes(1, {EncodeTimerBlockLE({radio, {}})}));
    page->SelectEntry(Program, 1);
    EXPECT_EQ(c.items(Frequency).at(c.selection(Frequency)), "108.0MHz");
    EXPECT_TRUE(c.isEnabled(Frequency));
    EXPECT_FALSE(c.isEnabled(MusicList));
    // A timer loaded from the file keeps its mode; only a new timer unlocks the Mode list again.
    EXPECT_FALSE(c.isEnabled(Mode));
    page->Click(ScheduleControl::NewTimer);
    EXPECT_TRUE(c.isEnabled(Mode));
}

TEST(SchedulePageEdge, MusicListCommands) {
    PageFixture page;
    Controls& c = page.controls();
    const QString a = page.musicFile("a.mp3");
    const QString b = page.musicFile("b.ogg");
    const QString c3 = page.musicFile("c.Fla");
    const QString longName = page.musicFile(QString(300, QLatin1Char('x')).left(250) + ".mp3");
    const QString gone = QDir(page.card()).filePath("music/gone.mp3");

    // `gone` names a file that does not exist; it is left out of the list without any message.
    page.prompts.files.push_back({a, gone, b, c3});
    page->Click(AddFiles);
    ASSERT_EQ(page.prompts.fileRequests.size(), 1u);
    EXPECT_EQ(page.prompts.fileRequests[0].first, "选择音乐文件");
    const FileFilter& filter = page.prompts.fileRequests[0].second;
    EXPECT_EQ(filter.name, "音乐文件");
    EXPECT_EQ(filter.extensions, QStringList({"MP3", "WMA", "WAV", "AAC", "OGG", "APE", "FLA"}));
    EXPECT_EQ(c.items(MusicList), QStringList({"a.mp3", "b.ogg", "c.Fla"})) << "unreadable skipped";
    // The selection moves to the last file added.
    EXPECT_EQ(c.selection(MusicList), 2);

    page->Click(AddFiles); // cancelled
    EXPECT_EQ(c.itemCount(MusicList), 3);
    page.prompts.files.push_back({longName});
    page->Click(AddFiles);
    // 250 'x' characters plus ".mp3" make 254, and the name is kept whole in the list.
    EXPECT_EQ(c.items(MusicList).last().size(), 254) << "the bare name as it was";
    // This removes the selected long name, leaving a, b and c.
    page->Click(DeleteFile);

    const struct {
        int select; // -1: leave the selection
        int command;
        QStringList items;
        int selection;
    } steps[] = {
        {2, MoveDown, {"a.mp3", "b.ogg", "c.Fla"}, 2}, // already last
        {0, MoveUp, {"a.mp3", "b.ogg", "c.Fla"}, 0},   // already first
        {0, MoveDown, {"b.ogg", "a.mp3", "c.Fla"}, 1},
        {2, MoveUp, {"b.ogg", "c.Fla", "a.mp3"}, 1},
        {0, DeleteFile, {"c.Fla", "a.mp3"}, 0},
        {1, DeleteFile, {"c.Fla"}, 0},
        {-1, DeleteFile, {}, -1},
        {-1, DeleteFile, {}, -1},
    };
    for (const auto& step : steps) {
        if (step.select >= 0)
            page->SelectEntry(MusicList, step.select);
        page->Click(step.command);
        EXPECT_EQ(c.items(MusicList), step.items) << step.command;
        EXPECT_EQ(c.selection(MusicList), step.selection) << step.command;
    }
    EXPECT_TRUE(page.prompts.messages.empty());
}

TEST(SchedulePageEdge, FailedWritesSayWhyAndKeepTheScreen) {
    const struct {
        const char* name;
        // `breakCard` makes the save fail, either with a directory where SCH01.DAT belongs or with
        // no card folder at all.
        std::function<void(PageFixture&)> breakCard;
        int countAfter;
    } cases[] = {
        {"program path is a folder", [](PageFixture& p) { QDir(p.card()).mkdir("SCH01.DAT"); }, 0},
        {"card folder removed", [](PageFixture& p) { QDir(p.card()).removeRecursively(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture page;
        page.openCard();
        c.breakCard(page);
        // The start 06:15:00 set on new timer 1 lets the test check that the screen is kept after
        // the failure.
        page.setStart(6, 15, 0);
        page->Click(SaveTimer);
        EXPECT_TRUE(page.lastMessage().startsWith("保存失败：SCH01.DAT: "))
            << page.lastMessage().toStdString();
        // The failure is shown with an OK button only.
        EXPECT_EQ(page.prompts.messages.back().buttons, MessageButtons::Ok);
        EXPECT_EQ(page.shownNumber(), "1");
        EXPECT_EQ(page.controls().selection(StartMinute), 15) << "no new timer after a failure";
        EXPECT_EQ(page->m_nTimerCount, c.countAfter);
        // Repaired, the same timer saves: the failed attempt did not count as a duplicate.
        QDir(page.card()).rmdir("SCH01.DAT");
        QDir().mkpath(page.card());
        page->Click(SaveTimer);
        EXPECT_EQ(page.lastMessage(), "保存成功！");
    }
}

// A card that is full or write-protected while the page saves: the page says so instead of
// "保存成功！", and the card keeps its schedule. Runs in a child, which may lower its limits.
TEST(SchedulePageEdge, FullOrReadOnlyCardIsReported) {
    const struct {
        const char* name;
        std::function<bool()> restrict;
    } cases[] = {
        {"full card",
         [] {
             // With SIGXFSZ ignored, writing past the size limit fails with an error instead of
             // ending the child.
             std::signal(SIGXFSZ, SIG_IGN);
             // The existing file is 4136 bytes, under the limit. With a 1904-byte three-file block
             // appended it would reach 6040.
             const rlimit limit{5000, 5000}; // below the new file's length
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }},
        {"read-only card",
         [] {
             constexpr uid_t kNobody = 65534;
             // Permission bits do not stop root, so a root run first drops to uid and gid 65534.
             // The group is set before the user, because after setuid the process may no longer
             // change its group.
             return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture page;
        const QByteArray one = ProgramFileBytes(0, {EncodeTimerBlockLE(RadioTimer(1))});
        WriteAll(page.cardFile("SCH01.DAT"), one);
        page.openCard();
        const QString big = page.musicFile("大.mp3");
        const auto enterable =
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        // Only the card is write-protected; TemSch.DAT and its lock stay writable for anyone.
        QFile::setPermissions(page.folder.path(),
                              enterable | QFile::WriteOwner | QFile::WriteOther);
        QFile::setPermissions(page.card(), enterable);
        // A return of 100 means the restriction could not be set up, which is kept apart from a
        // wrong message (1) or a wrong number (2).
        const int exitCode = RunInChild([&] {
            if (!c.restrict())
                return 100;
            page->Click(ScheduleControl::NewTimer);
            page.prompts.files.push_back({big, big, big});
            page->Click(AddFiles);
            page->Click(SaveTimer);
            if (!page.lastMessage().startsWith("保存失败：SCH01.DAT: ")) {
                std::fprintf(stderr, "%s\n", qPrintable(page.lastMessage()));
                return 1;
            }
            return page.shownNumber() == "2" ? 0 : 2; // the new timer stays on screen
        });
        QFile::setPermissions(page.card(), enterable | QFile::WriteOwner);
        EXPECT_EQ(exitCode, 0);
        // The card file keeps its original 4136 bytes in both cases.
        EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), one);
    }
}

TEST(SchedulePageEdge, DeleteThatFailsKeepsTheTimer) {
    PageFixture page;
    const QByteArray two =
        ProgramFileBytes(0, {EncodeTimerBlockLE(RadioTimer(1)), EncodeTimerBlockLE(RadioTimer(2))});
    WriteAll(page.cardFile("SCH01.DAT"), two);
    page.openCard();
    page->Click(NextTimer);
    SetRebuildFolder(page.cardFile("gone")); // TemSch.DAT cannot be made
    page->Click(DeleteTimer);
    EXPECT_TRUE(page.lastMessage().startsWith("删除失败：")) << page.lastMessage().toStdString();
    // The file, the shown number 2 and that timer's start hour 2 all stay as they were before the
    // delete.
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), two);
    EXPECT_EQ(page.shownNumber(), "2");
    EXPECT_EQ(page.controls().selection(StartHour), 2);
}

TEST(SchedulePageEdge, A513thTimerIsRefused) {
    PageFixture page;
    QList<QByteArray> blocks;
    for (int n = 0; n < 512; ++n)
        blocks << EncodeTimerBlockLE(RadioTimer(quint8(n % 24)));
    // 512 blocks fill every slot of the table.
    const QByteArray full = ProgramFileBytes(0, blocks);
    WriteAll(page.cardFile("SCH01.DAT"), full);
    page.openCard();
    page->Click(ScheduleControl::NewTimer);
    // A new timer can still be shown as number 513, even though it cannot be saved.
    EXPECT_EQ(page.shownNumber(), "513");
    page->Click(SaveTimer);
    EXPECT_EQ(page.lastMessage(), "一组程序最多512个定时，不能再保存！");
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), full);
    page->Click(PrevTimer);
    // Going back from the refused timer shows the last saved timer, 512.
    EXPECT_EQ(page.shownNumber(), "512");
}

TEST(SchedulePageEdge, DamagedFilesShowAndRefuseWithoutHarm) {
    PageFixture page;
    QByteArray damaged = ProgramFileBytes(0, {EncodeTimerBlockLE(MusicTimer(2))});
    PutU16LE(damaged, 4, 60000);        // count far beyond the slots
    PutU32LE(damaged, 16, 0x7fffff00u); // timer 2 lies beyond the end
    PutU16LE(damaged, 4104 + 20, 9);    // an unknown mode
    WriteAll(page.cardFile("SCH01.DAT"), damaged);
    page.openCard();
    // Timer 1 is still shown although the header's count is out of range. Mode 9 matches no Mode
    // entry, so that list's selection is -1.
    EXPECT_EQ(page.shownNumber(), "1");
    EXPECT_EQ(page.controls().selection(Mode), -1);
    EXPECT_FALSE(page.controls().isEnabled(MusicList)) << "not a music timer";
    // On the damaged file, only Save and Delete produce messages; Next, Prev and Cancel stay
    // silent.
    for (int id : {NextTimer, NextTimer, PrevTimer, SaveTimer, DeleteTimer, CancelTimer})
        page->Click(id);
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), damaged);
    const QStringList expected = {"保存失败：SCH01.DAT: 文件头记有60000个定时，多于512个",
                                  "删除失败：SCH01.DAT: 文件头记有60000个定时，多于512个"};
    EXPECT_EQ(page.prompts.messageTexts(), expected);
}

} // namespace
