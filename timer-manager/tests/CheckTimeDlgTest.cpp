/*
 * Tests the text cells that TimerRowTexts makes for one timer, and the timer overview dialog that
 * fills its list from the timer file in g_strFolder. The first test checks TimerRowTexts alone,
 * case by case, in both languages. The fixture gives each test an empty temporary folder. Tests
 * then write timers with AppendTimer, ModifyTimer or raw byte overwrites. open() runs the global
 * g_dlgCheckTime through ScriptedPrompts and returns the rows of its list, so what the dialog
 * shows can be compared with what the file holds.
 */
#include "CheckTimeDlg.h"

#include "Language.h"
#include "TimerFile.h"
#include "TimerRowTexts.h"
#include "testing/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Control id of the overview's list; rows() and state() look the list up by it.
constexpr int kList = 1085;

// Timer 1 at 07:30:00 on Monday to Friday, zones 1 and 3, power 1, chapters 12-0-0-0-0,
// orders 1 and 5, random.
TIMER_RECORD MusicTimer() {
    TIMER_RECORD t;
    t.dwIndex = 1;
    t.byStartHour = 7;
    t.byStartMinute = 30;
    t.byEndHour = 8; // the end time is not shown
    // 0x3E sets bits 1 to 5 and shows as 一二三四五, so bit 0 is Sunday and bit 6 is Saturday.
    t.byWeekDays = 0x3E;
    // 0x05 sets bits 0 and 2 and shows as "1,3,": zone n is bit n-1, each shown zone followed by a
    // comma.
    t.byZones = 0x05;
    t.byPower = 0x01;
    t.byType = TIMER_TYPE_MUSIC;
    t.wChapter1 = 12;
    t.wOrder1 = 1;
    t.wOrder2 = 5;
    t.byRepeatMode = REPEAT_RANDOM;
    return t;
}

// Each case gives a record and a language flag, with the seven cells expected in column order:
// number, start time, type, content, days, zones and power.
TEST(TimerRowTexts, ShowEveryKindOfTimerInBothLanguages) {
    TIMER_RECORD radio = MusicTimer();
    radio.byType = TIMER_TYPE_RADIO;
    // The frequency counts hundredths of a MHz: 9010 shows as 90.10Mhz and 10800 as 108.00Mhz.
    radio.dwFrequency = 9010;
    TIMER_RECORD topOfBand = radio;
    topOfBand.dwFrequency = 10800;
    TIMER_RECORD external = MusicTimer();
    external.byType = TIMER_TYPE_EXTERNAL;
    TIMER_RECORD nothingSet = MusicTimer();
    nothingSet.dwIndex = 258;
    nothingSet.byStartHour = 23;
    nothingSet.byStartMinute = 5;
    nothingSet.byStartSecond = 9;
    nothingSet.byWeekDays = 0x80; // bit 7 means nothing
    nothingSet.byZones = 0;
    nothingSet.byPower = 0;
    // No type matches 7, so the type and content cells are both empty, while the number and the
    // zero-padded time still show.
    nothingSet.byType = 7;
    TIMER_RECORD onceAtWeekend = MusicTimer();
    onceAtWeekend.wChapter2 = 2;
    // Chapter numbers are printed as stored, with no padding, so 999 stays 999 in the fifth place.
    onceAtWeekend.wChapter5 = 999;
    onceAtWeekend.wOrder2 = 10;
    onceAtWeekend.byRepeatMode = REPEAT_ALL_REPEAT;
    onceAtWeekend.byWeekDays = 0x4B; // Sunday, Monday, Wednesday, Saturday
    onceAtWeekend.byZones = 0x3F;
    onceAtWeekend.byPower = 0x03;
    TIMER_RECORD unknownRepeat = MusicTimer();
    // A repeat mode that matches nothing leaves the text after "顺序:1-5," empty but keeps the
    // comma.
    unknownRepeat.byRepeatMode = 3;

    const struct {
        TIMER_RECORD timer;
        int language;
        QStringList cells;
    } cases[] = {
        {MusicTimer(),
         0,
         {"1", "07:30:00", "音乐定时", "曲目:12-0-0-0-0,顺序:1-5,随机", "一二三四五", "1,3,",
          "1,"}},
        {radio, 0, {"1", "07:30:00", "收音定时", "频率:90.10Mhz", "一二三四五", "1,3,", "1,"}},
        {topOfBand, 0, {"1", "07:30:00", "收音定时", "频率:108.00Mhz", "一二三四五", "1,3,", "1,"}},
        {external, 0, {"1", "07:30:00", "外控定时", "外控设备", "一二三四五", "1,3,", "1,"}},
        {nothingSet, 0, {"258", "23:05:09", "", "", "", "", ""}},
        {onceAtWeekend,
         0,
         {"1", "07:30:00", "音乐定时", "曲目:12-2-0-0-999,顺序:1-10,重复", "日一三六",
          "1,2,3,4,5,6,", "1,2,"}},
        {unknownRepeat,
         0,
         {"1", "07:30:00", "音乐定时", "曲目:12-0-0-0-0,顺序:1-5,", "一二三四五", "1,3,", "1,"}},
        {MusicTimer(),
         1,
         {"1", "07:30:00", "Music", "Chapter:12-0-0-0-0,Order:1-5,Random",
          "mon,ques,wed,thurs,fri,", "1,3,", "1,"}},
        {radio,
         1,
         {"1", "07:30:00", "Fm", "Channel:90.10Mhz", "mon,ques,wed,thurs,fri,", "1,3,", "1,"}},
        {external,
         1,
         {"1", "07:30:00", "External", "External Control", "mon,ques,wed,thurs,fri,", "1,3,",
          "1,"}},
        {onceAtWeekend,
         1,
         {"1", "07:30:00", "Music", "Chapter:12-2-0-0-999,Order:1-10,Repeat", "sun,mon,wed,sat,",
          "1,2,3,4,5,6,", "1,2,"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerRowTexts(c.timer, c.language), c.cells) << c.cells.join(u';').toStdString();
}

class CheckTimeDlgTest : public testing::Test {
protected:
    // The folder is a global that the dialog reads, so each test points it at its own empty
    // directory.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        g_strFolder = m_dir.path();
    }

    void TearDown() override {
        // The folder and the language flag are globals, so both are reset here; otherwise a later
        // test would inherit them.
        g_strFolder.clear();
        g_nLanguage = 0;
    }

    // Opens the overview the way the editor page does.
    const std::vector<QStringList>& open() {
        // The scripted prompts run the dialog as the editor page would, and the test expects it to
        // end with IDOK.
        EXPECT_EQ(m_prompts.runModal(g_dlgCheckTime), IDOK);
        return g_dlgCheckTime.controls().rows(kList);
    }

    QStringList headings() const {
        QStringList texts;
        for (const ListViewColumn& c : g_dlgCheckTime.controls().state(kList).columns)
            texts << c.heading;
        return texts;
    }

    // Timers with start hours 1..count, appended as the editor does.
    void appendTimers(int count) const {
        for (int n = 1; n <= count; ++n) {
            TIMER_RECORD timer = MusicTimer();
            timer.byStartHour = quint8(n);
            // AppendTimer returns 1 on success and numbers the slots 1, 2, 3 in order.
            ASSERT_EQ(AppendTimer(g_strFolder, timer), 1);
        }
    }

    // Writes raw bytes over part of the timer file without changing its length, so tests can
    // damage the header in place.
    void overwrite(qint64 offset, const QByteArray& bytes) const {
        QFile file(TimerFilePath(g_strFolder));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(offset));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
    ScriptedPrompts m_prompts;
};

TEST_F(CheckTimeDlgTest, ListsEveryTimerOfTheCurrentProgram) {
    appendTimers(3);
    const auto& rows = open();
    EXPECT_EQ(g_dlgCheckTime.GetWindowText(), QStringLiteral("查看定时"));
    EXPECT_EQ(headings(),
              QStringList({"序号", "定时时间", "类型", "播放内容", "日期", "分区", "电源"}));
    std::vector<int> widths;
    for (const ListViewColumn& c : g_dlgCheckTime.controls().state(kList).columns)
        widths.push_back(c.width);
    // Column widths are fixed and do not depend on the contents.
    EXPECT_EQ(widths, (std::vector<int>{45, 80, 80, 310, 125, 110, 50}));
    ASSERT_EQ(rows.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        TIMER_RECORD stored = MusicTimer();
        // AppendTimer stored indexes 1 to 3, so the expected record takes the same index before
        // its cells are built.
        stored.dwIndex = quint32(n);
        stored.byStartHour = quint8(n);
        EXPECT_EQ(rows[n - 1], TimerRowTexts(stored, 0));
    }

    // Clicking control 1001 ends the dialog with IDOK.
    ASSERT_TRUE(g_dlgCheckTime.Click(1001));
    EXPECT_EQ(g_dlgCheckTime.result(), IDOK);
}

TEST_F(CheckTimeDlgTest, ReadsTheFileAnewAtEachOpening) {
    appendTimers(1);
    EXPECT_EQ(open().size(), 1u);
    appendTimers(1);
    g_nLanguage = 1;
    const auto& rows = open();
    // The second opening reads the file again and clears the list first, so one timer plus one
    // more gives two rows, not three.
    EXPECT_EQ(rows.size(), 2u) << "no row is left from the last opening";
    EXPECT_EQ(g_dlgCheckTime.GetWindowText(), "Check");
    EXPECT_EQ(headings(), QStringList({"ID", "Time", "Type", "Content", "Date", "Zone", "Power"}));
    EXPECT_EQ(rows[1][2], "Music");
}

// Covers three states in turn: no file, a header counting zero timers, and a file whose magic does
// not match. None of them shows a message.
TEST_F(CheckTimeDlgTest, AnEmptyMissingOrForeignFileGivesAnEmptyList) {
    EXPECT_TRUE(open().empty()) << "missing";
    EXPECT_EQ(headings().size(), 7);

    ASSERT_EQ(CreateTimerFile(g_strFolder), 1);
    EXPECT_TRUE(open().empty()) << "no timers";
    EXPECT_EQ(headings().size(), 7);

    appendTimers(2);
    // The text covers the start of the header, so the magic no longer matches, and the two slots
    // after it are not listed.
    overwrite(0, "Not A File For Any Time Player!");
    EXPECT_TRUE(open().empty()) << "foreign";
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(CheckTimeDlgTest, ACountBeyondTheSlotsListsTheSlotsThereAre) {
    appendTimers(3);
    // Bytes 32 to 35 hold the big-endian count, as Header in the timer file tests builds it. The
    // count 0x7fffffff is far beyond the three slots, yet only those three are listed.
    overwrite(32, QByteArray::fromHex("7fffffff"));
    EXPECT_EQ(open().size(), 3u);
}

TEST_F(CheckTimeDlgTest, ARowGoesWhereItsStoredIndexSays) {
    appendTimers(4);
    // Slots 1-4 claim to be timers 3, 1, 0 and 2.
    const quint32 claimed[] = {3, 1, 0, 2};
    for (int slot = 1; slot <= 4; ++slot) {
        TIMER_RECORD t = MusicTimer();
        t.byStartHour = quint8(slot);
        t.dwIndex = claimed[slot - 1];
        ASSERT_EQ(ModifyTimer(g_strFolder, slot, t), 1);
    }
    const auto& rows = open();
    ASSERT_EQ(rows.size(), 4u);
    QStringList numbers, times;
    for (const QStringList& row : rows) {
        numbers << row[0];
        times << row[1];
    }
    // 3 and 0 had no row at their position when added: appended, their cells dropped.
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "0"}));
    EXPECT_EQ(times, QStringList({"02:30:00", "04:30:00", "", ""}));
}

} // namespace
