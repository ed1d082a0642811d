/*
 * Walks the schedule page through its ordinary use on the general and special variants: the start
 * form, opening a card folder, moving between timers, saving, deleting, cancelling, copying
 * programs and closing. Expected contents are built field by field with Record and Block and
 * compared with the card files byte for byte. Each test therefore pins down both what the controls
 * show and the exact bytes the page writes. General programs live in SCHnn.DAT and special ones in
 * SPSCHnn.DAT, where nn is the program index plus one.
 */
#include "ByteOrderLE.h"
#include "PageFixture.h"
#include "ProgramFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace ScheduleControl;

// A timer as it should reach the file, written out field by field.
SCHEDULE_TIMER Record(quint32 weekdays, quint8 hour, quint8 minute, quint16 mode = 0) {
    SCHEDULE_TIMER timer;
    timer.weekdays = weekdays;
    timer.startHour = hour;
    timer.startMinute = minute;
    // Every zone is on, matching the page's default of all zone boxes checked.
    timer.zones = 0xFFFF;
    timer.mode = mode;
    return timer;
}

// The default storage 'D' is what a save writes while the internal memory stays chosen.
QByteArray Block(const SCHEDULE_TIMER& record, const QStringList& names = {}, char storage = 'D') {
    return EncodeTimerBlockLE({record, names, QLatin1Char(storage)});
}

// Three timers told apart by their start hour (1, 2, 3).
QByteArray ThreeTimers(quint16 program) {
    // Weekdays 0x3E are bits 1 to 5, Monday to Friday, with bit 0 standing for Sunday.
    return ProgramFileBytes(
        program, {Block(Record(0x3E, 1, 0)), Block(Record(0x3E, 2, 0)), Block(Record(0x3E, 3, 0))});
}

TEST(SchedulePage, StartsFromTheFormWithTheVariantsLists) {
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "special" : "general");
        PageFixture page(special);
        Controls& c = page.controls();
        // The general variant offers four programs and the special one six, and only the general
        // page has a Sunday box.
        const int programs = special ? 6 : 4;
        for (int id : {Program, CopySource, CopyTarget}) {
            EXPECT_EQ(c.itemCount(id), programs);
            EXPECT_EQ(c.items(id).last(), special ? "第六组程序" : "第四组程序");
        }
        EXPECT_EQ(c.items(Mode), QStringList({"音乐定时", "收音定时", "电源定时"}));
        EXPECT_EQ(c.items(PlayMode), QStringList({"顺序播放", "随机播放"}));
        EXPECT_EQ(c.items(RepeatMode), QStringList({"全部一起", "全部循环"}));
        // The list has 206 entries, 87.5 to 108.0 MHz in 0.1 MHz steps; entry i is stored as 8750
        // + 10 × i.
        EXPECT_EQ(c.itemCount(Frequency), 206);
        EXPECT_EQ(c.text(1060), "程序选择:");
        EXPECT_EQ(c.text(1061), "节目序号:");
        EXPECT_EQ(c.text(1063), "定时设置");
        EXPECT_EQ(c.text(ExternalCard), "外置SD卡");
        EXPECT_EQ(c.text(1071), "循环模式:");
        EXPECT_EQ(c.text(DeleteTimer), "删除");
        EXPECT_EQ(c.has(Sunday), !special);
        EXPECT_TRUE(c.isChecked(InternalMemory));
        EXPECT_FALSE(c.isChecked(ExternalCard));
        for (int id : {Program, Mode, StartHour, EndSecond, Frequency, PlayMode, RepeatMode,
                       CopySource, CopyTarget, MusicList})
            EXPECT_EQ(c.selection(id), -1) << id;
        for (int id : {Mode, Frequency, MusicList, AddFiles, InternalMemory})
            EXPECT_TRUE(c.isEnabled(id)) << id;
        EXPECT_EQ(page.shownNumber(), "0");
        EXPECT_EQ(c.text(Folder), "");
    }
}

TEST(SchedulePage, OpeningAFolderShowsItsFirstProgram) {
    PageFixture page;
    // An empty string queued for the folder dialog acts as a cancel.
    page.prompts.folders << QString(); // cancelled
    page->Click(OpenFolder);
    EXPECT_EQ(page.prompts.folderTitles, std::vector<QString>{"请选择文件夹："});
    EXPECT_EQ(page->m_strPath, "");
    EXPECT_EQ(page.shownNumber(), "0");

    // An empty card offers a new timer 1 of the first program.
    page.openCard();
    Controls& c = page.controls();
    EXPECT_EQ(c.text(Folder), page.card());
    EXPECT_EQ(c.selection(Program), 0);
    EXPECT_EQ(page.shownNumber(), "1");
    EXPECT_EQ(c.selection(Mode), 0);
    EXPECT_TRUE(c.isEnabled(Mode));
    // Day 0 is Sunday, and a new timer starts with Monday to Friday checked.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(c.isChecked(Sunday + day), day >= 1 && day <= 5) << day;
    for (int zone : Zones)
        EXPECT_TRUE(c.isChecked(zone));
    for (int id : {StartHour, StartMinute, StartSecond, EndHour, EndMinute, EndSecond})
        EXPECT_EQ(c.selection(id), 0);
    EXPECT_EQ(c.selection(Frequency), -1);
    EXPECT_FALSE(c.isEnabled(Frequency));
    EXPECT_TRUE(c.isEnabled(MusicList));

    // A card holding only the third program shows its timer 1, files and storage included.
    SCHEDULE_TIMER music = Record(0x41, 7, 30);
    music.playMode = 1;
    WriteAll(page.cardFile("SCH03.DAT"),
             ProgramFileBytes(2, {Block(music, {"a.mp3", "b.wma"}, 'E'), Block(Record(0, 9, 0))}));
    page.openCard();
    EXPECT_EQ(c.selection(Program), 2);
    EXPECT_EQ(page.shownNumber(), "1");
    EXPECT_EQ(page->m_nTimerCount, 2);
    EXPECT_EQ(c.items(MusicList), QStringList({"a.mp3", "b.wma"}));
    EXPECT_EQ(c.selection(MusicList), 0);
    // Storage letter 'E' shows as the external card being chosen.
    EXPECT_TRUE(c.isChecked(ExternalCard));
    EXPECT_FALSE(c.isEnabled(Mode)) << "a saved timer keeps its mode";
    EXPECT_TRUE(c.isChecked(Sunday));
    EXPECT_TRUE(c.isChecked(Sunday + 6));
    EXPECT_EQ(c.selection(StartMinute), 30);
    EXPECT_EQ(c.selection(PlayMode), 1);
}

TEST(SchedulePage, NextAndPreviousStopAtTheEnds) {
    PageFixture page;
    WriteAll(page.cardFile("SCH01.DAT"), ThreeTimers(0));
    page.openCard();
    // Prev at timer 1 and Next at the last saved timer stay where they are. From the new timer 4,
    // either Next or Prev returns to timer 3, and NewTimer always shows a blank timer numbered
    // count + 1.
    const struct {
        int command;
        const char* number;
        int startHour;
    } steps[] = {
        {PrevTimer, "1", 1},
        {NextTimer, "2", 2},
        {NextTimer, "3", 3},
        {NextTimer, "3", 3},
        {ScheduleControl::NewTimer, "4", 0},
        {NextTimer, "3", 3},
        {ScheduleControl::NewTimer, "4", 0},
        {PrevTimer, "3", 3},
        {PrevTimer, "2", 2},
        {PrevTimer, "1", 1},
    };
    for (const auto& step : steps) {
        page->Click(step.command);
        EXPECT_EQ(page.shownNumber(), step.number) << step.command;
        EXPECT_EQ(page.controls().selection(StartHour), step.startHour) << step.command;
    }
    // At an end the timer is read again, dropping the edits.
    page->SelectEntry(StartHour, 20);
    page->Click(PrevTimer);
    EXPECT_EQ(page.controls().selection(StartHour), 1);
    EXPECT_TRUE(page.prompts.messages.empty());
}

TEST(SchedulePage, SavesWriteTheFileCodesLayouts) {
    PageFixture page;
    page.openCard();
    const QString a = page.musicFile("a.mp3");
    const QString b = page.musicFile("B.WAV");

    // Monday to Friday, 07:30:00 to 08:00:00, zones 1 and 16, keep power, random play,
    // repeat all, two files on the external card.
    page.setStart(7, 30, 0);
    page->SelectEntry(EndHour, 8);
    page.setCheck(KeepPower, true);
    // Unchecking zones 1 to 14 leaves Zones[0] and Zones[15], which are bits 0 and 15, giving
    // 0x8001.
    for (int zone = 1; zone < 15; ++zone)
        page.setCheck(Zones[zone], false);
    page->SelectEntry(PlayMode, 1);
    page->SelectEntry(RepeatMode, 1);
    // Clicking ExternalCard makes the timer store 'E' as its storage letter.
    page->Click(ExternalCard);
    page.prompts.files.push_back({a, b});
    page->Click(AddFiles);
    page->Click(SaveTimer);
    EXPECT_EQ(page.lastMessage(), "保存成功！");
    EXPECT_EQ(page.prompts.messages.back().caption, "信息提示框");
    EXPECT_EQ(page.prompts.messages.back().buttons, MessageButtons::Ok);

    SCHEDULE_TIMER music = Record(0x3E, 7, 30);
    music.endHour = 8;
    music.power = 1;
    music.zones = 0x8001;
    music.playMode = 1;
    music.repeatMode = 1;
    const QByteArray first = Block(music, {"a.mp3", "B.WAV"}, 'E');
    // The first ten bytes are weekdays 0x3E as a 32-bit little-endian word, then start 07:30:00
    // (0x1e is 30), then end 08:00:00.
    EXPECT_EQ(first.left(10), QByteArray::fromHex("3e000000071e00080000"));
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), ProgramFileBytes(0, {first}));

    // The page offers a blank timer 2; a radio timer on 100.0 MHz is appended.
    EXPECT_EQ(page.shownNumber(), "2");
    EXPECT_EQ(page.controls().itemCount(MusicList), 0);
    EXPECT_TRUE(page.controls().isChecked(ExternalCard)) << "storage stays as chosen";
    page->SelectEntry(Mode, 1);
    // Entry 125 is 8750 + 125 × 10 = 10000, which is 100.0 MHz.
    page->SelectEntry(Frequency, 125);
    page.setStart(9, 0, 0);
    page->Click(SaveTimer);
    SCHEDULE_TIMER radio = Record(0x3E, 9, 0, 1);
    radio.frequency = 10000;
    const QByteArray second = Block(radio);
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), ProgramFileBytes(0, {first, second}));

    // Timer 1 saved again unchanged writes the same bytes; changed, it is replaced.
    page->Click(PrevTimer);
    page->Click(PrevTimer);
    page->Click(SaveTimer);
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), ProgramFileBytes(0, {first, second}));
    // Saving an existing timer leaves a blank new timer on screen, numbered 3 here.
    EXPECT_EQ(page.shownNumber(), "3");
    page->Click(PrevTimer);
    page->Click(PrevTimer);
    // This removes timer 1's selected first file, a.mp3, before the save replaces its block.
    page->Click(DeleteFile);
    page->Click(SaveTimer);
    EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")),
              ProgramFileBytes(0, {Block(music, {"B.WAV"}, 'E'), second}));
}

TEST(SchedulePage, SpecialPageSavesNoWeekdaysIntoItsOwnFiles) {
    PageFixture page(true);
    // Weekday bits found in a special program are neither shown nor kept.
    WriteAll(page.cardFile("SPSCH05.DAT"), ProgramFileBytes(4, {Block(Record(0x7F, 6, 0, 2))}));
    page.openCard();
    EXPECT_EQ(page.controls().selection(Program), 4);
    // Saving the loaded timer writes weekdays 0, whatever the file held.
    page->Click(SaveTimer);
    SCHEDULE_TIMER power = Record(0, 6, 0, 2);
    power.frequency = 8740; // the power timer never had a frequency
    EXPECT_EQ(ReadAll(page.cardFile("SPSCH05.DAT")), ProgramFileBytes(4, {Block(power)}));

    // Program index 5 has no file yet. Saving the blank form creates SPSCH06.DAT with program
    // field 5, weekdays 0 and start 00:00:00.
    page->SelectEntry(Program, 5);
    page->Click(SaveTimer);
    EXPECT_EQ(ReadAll(page.cardFile("SPSCH06.DAT")), ProgramFileBytes(5, {Block(Record(0, 0, 0))}));
}

TEST(SchedulePage, PowerTimerKeepsTheFrequencyListsChoice) {
    const struct {
        QList<int> modes;
        int frequencyIndex; // chosen after the modes, -1: none
        // A power timer stores the frequency list's current choice. That is 8740 when nothing was
        // ever selected, 8750 after radio mode selected entry 0, and 8780 for entry 3 (8750 + 3 ×
        // 10).
        quint16 stored;
    } cases[] = {
        {{2}, -1, 8740},
        {{1, 2}, -1, 8750},
        {{1}, 3, 8780},
    };
    for (const auto& c : cases) {
        PageFixture page;
        page.openCard();
        for (int mode : c.modes)
            page->SelectEntry(Mode, mode);
        if (c.frequencyIndex >= 0)
            page->SelectEntry(Frequency, c.frequencyIndex);
        page->SelectEntry(Mode, 2);
        page->Click(SaveTimer);
        const auto stored = ReadProgramTimer(page.cardFile("SCH01.DAT"), 0);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->timer.frequency, c.stored) << c.modes.size();
        EXPECT_EQ(stored->timer.mode, 2);
    }
}

TEST(SchedulePage, DuplicateStartsAreThoseSavedOnThisPage) {
    struct Save {
        quint32 weekdays;
        int second;
        bool saved;
    };
    const struct {
        const char* name;
        bool special;
        bool timerInFile; // Monday 08:00:00 was in the file before the page was created
        QList<Save> saves;
    } cases[] = {
        {"general",
         false,
         false,
         {{0x02, 0, true}, {0x22, 0, false}, {0x04, 0, true}, {0x02, 1, true}}},
        {"special", true, false, {{0, 0, true}, {0, 0, false}, {0, 1, true}}},
        {"file before the page", false, true, {{0x02, 0, true}, {0x02, 0, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture page(c.special);
        const QString file = page.cardFile(c.special ? "SPSCH01.DAT" : "SCH01.DAT");
        // A timer already in the file before the page was created is not among the recorded
        // starts. The first save of Monday 08:00:00 therefore succeeds, and only the repeat is
        // refused.
        if (c.timerInFile) {
            WriteAll(file, ProgramFileBytes(0, {Block(Record(0x02, 8, 0))}));
            page.openCard();
            page->Click(ScheduleControl::NewTimer);
        } else {
            page.openCard();
        }
        int count = c.timerInFile ? 1 : 0;
        for (const Save& save : c.saves) {
            if (!c.special)
                page.setWeekdays(save.weekdays);
            page.setStart(8, 0, save.second);
            page->Click(SaveTimer);
            count += save.saved;
            EXPECT_EQ(page.lastMessage(), save.saved ? "保存成功！" : "开始时间有重复！！");
            // Header bytes 4–5 hold the timer count, which a refused save leaves unchanged.
            EXPECT_EQ(ReadU16LE(ReadAll(file), 4), count);
        }
    }
}

TEST(SchedulePage, DeleteShowsTheTimerThatTakesItsPlace) {
    const struct {
        const char* name;
        int timers;
        int shown; // number shown when Delete is pressed
        const char* numberAfter;
        int startHourAfter;
        int countAfter;
    } cases[] = {
        {"middle", 3, 2, "2", 3, 2},
        {"last", 3, 3, "2", 2, 2},
        {"only", 1, 1, "1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture page;
        QList<QByteArray> blocks;
        for (int n = 0; n < c.timers; ++n)
            blocks << Block(Record(0x3E, quint8(n + 1), 0));
        WriteAll(page.cardFile("SCH01.DAT"), ProgramFileBytes(0, blocks));
        page.openCard();
        for (int n = 1; n < c.shown; ++n)
            page->Click(NextTimer);
        page->Click(DeleteTimer);
        EXPECT_EQ(page.shownNumber(), c.numberAfter);
        EXPECT_EQ(page.controls().selection(StartHour), c.startHourAfter);
        EXPECT_EQ(page->m_nTimerCount, c.countAfter);
        EXPECT_EQ(ReadU16LE(ReadAll(page.cardFile("SCH01.DAT")), 4), c.countAfter);
        EXPECT_TRUE(page.prompts.messages.empty());
    }
}

TEST(SchedulePage, DeleteAndCancelOnANewTimerLeaveTheFile) {
    for (const int command : {DeleteTimer, CancelTimer}) {
        PageFixture page;
        WriteAll(page.cardFile("SCH01.DAT"), ThreeTimers(0));
        page.openCard();
        page->Click(ScheduleControl::NewTimer);
        page.setStart(12, 0, 0);
        page->SelectEntry(Mode, 1);
        page->Click(command);
        // On an unsaved timer, both commands discard the edits without touching the file and show
        // a blank timer 4 in music mode again.
        EXPECT_EQ(ReadAll(page.cardFile("SCH01.DAT")), ThreeTimers(0)) << command;
        EXPECT_EQ(page.shownNumber(), "4");
        EXPECT_EQ(page.controls().selection(StartHour), 0) << "a blank new timer again";
        EXPECT_EQ(page.controls().selection(Mode), 0);
    }
}

TEST(SchedulePage, CancelReadsTheSavedTimerAgain) {
    PageFixture page;
    WriteAll(page.cardFile("SCH01.DAT"), ThreeTimers(0));
    page.openCard();
    page->Click(NextTimer);
    page.setStart(20, 0, 0);
    page.setCheck(Zones[3], false);
    page->Click(CancelTimer);
    EXPECT_EQ(page.shownNumber(), "2");
    // The start hour and zone 3 come back as saved in the file.
    EXPECT_EQ(page.controls().selection(StartHour), 2);
    EXPECT_TRUE(page.controls().isChecked(Zones[3]));
}

TEST(SchedulePage, CopyReplacesTheTargetAndLeavesTheScreen) {
    PageFixture page;
    const QByteArray second = ProgramFileBytes(1, {Block(Record(0x3E, 5, 0))});
    WriteAll(page.cardFile("SCH02.DAT"), second);
    page.openCard(); // shows program 2
    const auto copy = [&](int source, int target) {
        page->SelectEntry(CopySource, source);
        page->SelectEntry(CopyTarget, target);
        page->Click(Copy);
    };

    // Program index 0 has no file, so nothing is written and no SCH01.DAT appears.
    copy(0, 1); // program 1 has no file
    EXPECT_EQ(ReadAll(page.cardFile("SCH02.DAT")), second);
    EXPECT_FALSE(QFile::exists(page.cardFile("SCH01.DAT")));
    // A source equal to the target leaves the file as it was.
    copy(1, 1);
    EXPECT_EQ(ReadAll(page.cardFile("SCH02.DAT")), second);

    WriteAll(page.cardFile("SCH04.DAT"), ThreeTimers(3));
    copy(3, 1);
    EXPECT_EQ(ReadAll(page.cardFile("SCH02.DAT")), ThreeTimers(3)) << "program field 3 kept";
    EXPECT_EQ(page.controls().selection(StartHour), 5) << "the screen stays until a load";
    // Copy does not reload the page. The shown program's count stays 1 until Cancel reads timer 1
    // of the new contents.
    EXPECT_EQ(page->m_nTimerCount, 1);
    // None of the three copies shows a message, including those that changed nothing.
    EXPECT_TRUE(page.prompts.messages.empty());
    page->Click(CancelTimer);
    EXPECT_EQ(page.controls().selection(StartHour), 1);
}

TEST(SchedulePage, ExitAsksTheHostToClose) {
    PageFixture page;
    page->Click(Exit); // without a host nothing happens
    int requests = 0;
    // The close request is a callback the page calls once per Exit click.
    page->setCloseRequest([&] { ++requests; });
    page->Click(Exit);
    EXPECT_EQ(requests, 1);
}

} // namespace
