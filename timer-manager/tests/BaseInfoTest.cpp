/*
 * Drives the timer editor page with scripted prompts against temporary card folders, checking what
 * the controls show and what ends up in the timer file. Each test gets a fresh page created in
 * SetUp, with g_pBaseInfo pointing at it and the folder and file-name globals reset. TearDown
 * restores those globals and the language so the next test starts alike. Helpers write numbered
 * timers, choose a folder through the SelectPath command, and read stored records or raw file
 * bytes back to compare with the screen.
 */
#include "BaseInfo.h"

#include "BaseInfoForm.h"
#include "CurrentTimer.h"
#include "Language.h"
#include "TimerFile.h"
#include "testing/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace BaseInfoControl;

// Every command that needs a chosen folder. The tests expect all of them disabled until a
// SelectPath click yields a folder.
constexpr int kFileCommands[] = {FirstTimer, LastTimer, PrevTimer,  NextTimer, ViewTimers,
                                 ModifySave, AddSave,   DeleteSave, ClearAll};
// Controls of the sub-panels.
constexpr int kChapter1Box = 1055, kChapter2Box = 1056, kFrequencyList = 1064;

class BaseInfoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_card.isValid());
        g_strFolder.clear();
        g_strFileName = QStringLiteral("TIME1000.DAT");
        // The page's record routines reach it through g_pBaseInfo, so the pointer is set before
        // Create initialises the page.
        g_pBaseInfo = &page;
        page.Create();
    }

    void TearDown() override {
        g_pBaseInfo = nullptr;
        g_strFolder.clear();
        g_strFileName = QStringLiteral("TIME1000.DAT");
        g_nLanguage = 0;
    }

    // A card folder of its own for each case of a table.
    QString newCard() {
        // Gives the subfolders card1, card2 and so on under one temporary directory, so the cases
        // of a table never share a file.
        const QString name = QStringLiteral("card%1").arg(++m_cards);
        EXPECT_TRUE(QDir(m_card.path()).mkdir(name));
        return QDir(m_card.path()).filePath(name);
    }

    // Timers whose start hour is their number, in the given program file of folder.
    static void writeTimers(const QString& folder, int count,
                            const QString& fileName = QStringLiteral("TIME1000.DAT")) {
        // g_strFileName chooses the program file that AppendTimer writes. It is swapped in for the
        // loop and put back afterwards, so the page keeps its own choice.
        const QString current = std::exchange(g_strFileName, fileName);
        for (int n = 1; n <= count; ++n) {
            TIMER_RECORD timer = g_DefaultTimer;
            timer.byStartHour = quint8(n);
            ASSERT_EQ(AppendTimer(folder, timer), 1);
        }
        g_strFileName = current;
    }

    void choose(const QString& folder) {
        // The scripted folder is used up by the next SelectPath click. An empty QString makes the
        // click behave as a cancel.
        prompts.folders << folder;
        ASSERT_TRUE(page.Click(SelectPath));
    }

    // The number and total boxes, "k of n".
    std::string shown() const {
        // Reads "2 of 3" when the second of three timers is shown, and "0 of 0" with no timer.
        return (c.text(Current) + QStringLiteral(" of ") + c.text(Total)).toStdString();
    }

    static TIMER_RECORD stored(int index) {
        TIMER_RECORD timer;
        // Reads from g_strFolder, that is, from the folder the page last accepted.
        EXPECT_EQ(ReadTimer(g_strFolder, index, timer), 1) << "timer " << index;
        return timer;
    }

    static QByteArray fileBytes(const QString& folder) {
        QFile file(TimerFilePath(folder));
        // A missing file yields an empty array, the same value the "missing" case expects.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_card;
    int m_cards = 0;
    ScriptedPrompts prompts;
    // Members are built in declaration order, so prompts exists before the page that takes it, and
    // the page exists before c is bound to its controls.
    CBaseInfo page{prompts};
    Controls& c = page.controls();
};

TEST_F(BaseInfoTest, StartsWithTheDefaultTimerAndNoFolder) {
    EXPECT_EQ(shown(), "0 of 0");
    // The start time defaults to 0:00:00 and the end time to 23:59:59.
    const std::pair<int, int> times[] = {{StartHour, 0}, {StartMinute, 0}, {StartSecond, 0},
                                         {EndHour, 23},  {EndMinute, 59},  {EndSecond, 59}};
    for (auto [id, value] : times)
        EXPECT_EQ(c.selection(id), value) << id;
    EXPECT_EQ(c.itemCount(StartHour), 24);
    EXPECT_EQ(c.itemCount(EndSecond), 60);
    EXPECT_EQ(c.items(StartHour)[7], "7") << "plain numbers";
    EXPECT_EQ(c.items(EndMinute)[59], "59");

    // The defaults are Monday to Friday, every zone, both power outputs and the music type.
    const std::pair<int, bool> checks[] = {{Sunday, false},   {Monday, true},   {Tuesday, true},
                                           {Wednesday, true}, {Thursday, true}, {Friday, true},
                                           {Saturday, false}, {Zone1, true},    {Zone1 + 5, true},
                                           {Power1, true},    {Power2, true},   {MusicType, true}};
    for (auto [id, checked] : checks)
        EXPECT_EQ(c.isChecked(id), checked) << id;

    // The children come in this order: the music panel first, then the radio panel.
    ASSERT_EQ(page.children().size(), 2u);
    EXPECT_EQ(page.children()[0], g_pMusicDlg);
    EXPECT_EQ(page.children()[1], g_pFmDlg);
    EXPECT_TRUE(g_pMusicDlg->IsWindowVisible());
    EXPECT_FALSE(g_pFmDlg->IsWindowVisible());
    EXPECT_EQ(g_pMusicDlg->controls().text(kChapter1Box), "1");
    EXPECT_FALSE(page.IsWindowVisible()) << "the main window shows it";

    for (int id : kFileCommands)
        EXPECT_FALSE(c.isEnabled(id)) << id;
    EXPECT_TRUE(c.isEnabled(SelectPath));
    EXPECT_EQ(c.selection(Program), 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(BaseInfoTest, TextsFollowTheDisplayLanguage) {
    const struct {
        int language;
        QStringList texts; // 1069, 1070, 1096
        QStringList programs;
    } cases[] = {
        {0, {"删除", "清空", "定时类型"}, {"程序一", "程序二", "程序三", "程序四"}},
        {1, {"Delete", "Empty", "Timing type"}, {"First", "Second", "Third", "Fourth"}},
    };
    for (const auto& k : cases) {
        // Create runs again after each change, because each window reads the language only once,
        // when it initialises.
        g_nLanguage = k.language;
        page.Create();
        EXPECT_EQ(QStringList({c.text(DeleteSave), c.text(ClearAll), c.text(1096)}), k.texts);
        EXPECT_EQ(c.items(Program), k.programs);
        EXPECT_EQ(c.selection(Program), 0);
    }
}

TEST_F(BaseInfoTest, ChoosingAFolderEnablesTheFileCommandsAndShowsItsFirstTimer) {
    // An empty folder answer acts as a cancel: nothing is chosen and the file commands stay
    // disabled.
    prompts.folders << QString();
    ASSERT_TRUE(page.Click(SelectPath));
    EXPECT_EQ(prompts.folderTitles, std::vector<QString>{QStringLiteral("浏览文件夹")});
    EXPECT_TRUE(g_strFolder.isEmpty()) << "cancelled";
    EXPECT_FALSE(c.isEnabled(AddSave));

    const QString card = newCard();
    choose(card);
    EXPECT_EQ(g_strFolder, card);
    EXPECT_EQ(c.text(Path), card);
    // A folder without a timer file still enables the commands and shows no timer.
    EXPECT_EQ(shown(), "0 of 0") << "no file yet";
    for (int id : kFileCommands)
        EXPECT_TRUE(c.isEnabled(id)) << id;

    // Adding to a folder with no file creates a header and one timer slot.
    ASSERT_TRUE(page.Click(AddSave));
    EXPECT_EQ(shown(), "1 of 1");
    EXPECT_EQ(fileBytes(card).size(), TIMER_HEADER_SIZE + TIMER_SLOT_SIZE);

    prompts.folders << QString();
    ASSERT_TRUE(page.Click(SelectPath));
    EXPECT_EQ(g_strFolder, card) << "a later cancel changes nothing";
    EXPECT_EQ(shown(), "1 of 1");
    EXPECT_TRUE(c.isEnabled(AddSave));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(BaseInfoTest, NavigationStaysWithinTheFile) {
    const struct {
        // The value -1 stands for a header-only file made by CreateTimerFile, rather than for no
        // file.
        int timers; // -1: an empty file
        std::vector<std::pair<int, const char*>> steps;
    } cases[] = {
        {3,
         {{PrevTimer, "1 of 3"},
          {NextTimer, "2 of 3"},
          {NextTimer, "3 of 3"},
          {NextTimer, "3 of 3"},
          {FirstTimer, "1 of 3"},
          {LastTimer, "3 of 3"},
          {PrevTimer, "2 of 3"}}},
        {1,
         {{FirstTimer, "1 of 1"},
          {LastTimer, "1 of 1"},
          {PrevTimer, "1 of 1"},
          {NextTimer, "1 of 1"}}},
        {-1, {{FirstTimer, "0 of 0"}, {LastTimer, "0 of 0"}, {NextTimer, "0 of 0"}}},
    };
    // Previous on the first timer and Next on the last one both stay where they are; with no
    // timers every command keeps "0 of 0".
    for (const auto& k : cases) {
        const QString card = newCard();
        if (k.timers < 0)
            ASSERT_EQ(CreateTimerFile(card), 1);
        else
            writeTimers(card, k.timers);
        choose(card);
        EXPECT_EQ(shown(), k.timers > 0 ? "1 of " + std::to_string(k.timers) : "0 of 0");
        for (auto [button, expected] : k.steps) {
            ASSERT_TRUE(page.Click(button));
            // Timer n was written with start hour n, so the hour box proves that the shown timer's
            // record was actually loaded.
            EXPECT_EQ(shown(), expected) << k.timers << " timers, button " << button;
            // Timer k starts at hour k; no timer shows the default 0.
            EXPECT_EQ(c.selection(StartHour), c.text(Current).toInt());
        }
    }
}

TEST_F(BaseInfoTest, AddingAppendsEqualTimersWithoutAsking) {
    const QString card = newCard();
    writeTimers(card, 3);
    choose(card);
    // Each Add appends the screen's current values, here timer 1's, as a new record. Two adds give
    // records 4 and 5 that differ only in their index.
    ASSERT_TRUE(page.Click(AddSave));
    ASSERT_TRUE(page.Click(AddSave));
    EXPECT_EQ(shown(), "5 of 5");
    TIMER_RECORD fourth = stored(4);
    const TIMER_RECORD fifth = stored(5);
    EXPECT_EQ(fourth.byStartHour, 1) << "timer 1's values";
    EXPECT_EQ(fifth.dwIndex, 5u);
    fourth.dwIndex = 5;
    EXPECT_EQ(fourth, fifth);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(BaseInfoTest, ModifyOverwritesTheShownTimerOnly) {
    const QString card = newCard();
    writeTimers(card, 3);
    choose(card);
    ASSERT_TRUE(page.Click(NextTimer));
    // Only the start hour is changed on screen. Modify writes it to timer 2 alone and keeps its
    // index.
    ASSERT_TRUE(page.SelectEntry(StartHour, 9));
    ASSERT_TRUE(page.Click(ModifySave));
    EXPECT_EQ(shown(), "2 of 3");
    EXPECT_EQ(stored(2).byStartHour, 9);
    EXPECT_EQ(stored(2).dwIndex, 2u);
    EXPECT_EQ(stored(3).byStartHour, 3);
}

TEST_F(BaseInfoTest, ModifyAndDeleteWithoutAShownTimerFailSilently) {
    const struct {
        const char* file;
        // In every case no timer is shown, so Modify and Delete leave the bytes as they were, say
        // nothing, and keep the Sunday box ticked.
        QByteArray bytes; // empty: no file
    } cases[] = {
        {"missing", {}},
        {"empty", QByteArray("The File Is Use For Time Player").leftJustified(128, '\0')},
        {"foreign", QByteArray(200, 'x')},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const QString card = newCard();
        if (!k.bytes.isEmpty()) {
            QFile file(QDir(card).filePath("TIME1000.DAT"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(k.bytes);
        }
        choose(card);
        EXPECT_EQ(shown(), "0 of 0");
        ASSERT_TRUE(page.Click(Sunday));
        ASSERT_TRUE(page.Click(ModifySave));
        ASSERT_TRUE(page.Click(DeleteSave));
        EXPECT_EQ(fileBytes(card), k.bytes);
        EXPECT_EQ(shown(), "0 of 0");
        EXPECT_TRUE(c.isChecked(Sunday)) << "the screen keeps what it showed";
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST_F(BaseInfoTest, DeleteShowsTheTimerThatTookItsPlace) {
    const struct {
        int timers;
        int at;
        const char* shown;
        std::vector<int> hoursLeft; // start hours of the timers left, in file order
    } cases[] = {
        {3, 2, "2 of 2", {1, 3}},
        {3, 3, "2 of 2", {1, 2}},
        {1, 1, "0 of 0", {}},
    };
    for (const auto& k : cases) {
        const QString card = newCard();
        writeTimers(card, k.timers);
        choose(card);
        // Each Next moves from timer 1 towards the timer to delete.
        for (int n = 1; n < k.at; ++n)
            ASSERT_TRUE(page.Click(NextTimer));
        ASSERT_TRUE(page.Click(DeleteSave));
        // Deleting timer 2 of 3 shows the old timer 3 as "2 of 2". Deleting the last timer shows
        // the new last one. Deleting the only timer leaves "0 of 0". The remaining records are
        // renumbered from 1.
        EXPECT_EQ(shown(), k.shown) << "deleting " << k.at << " of " << k.timers;
        ASSERT_EQ(ReadTimerCount(card), int(k.hoursLeft.size()));
        for (int n = 1; n <= int(k.hoursLeft.size()); ++n) {
            EXPECT_EQ(stored(n).byStartHour, k.hoursLeft[n - 1]);
            EXPECT_EQ(stored(n).dwIndex, quint32(n));
        }
    }
    EXPECT_TRUE(prompts.messages.empty()) << "deleting asks nothing";
}

TEST_F(BaseInfoTest, ClearAllEmptiesTheFileOnlyAfterYes) {
    const QString card = newCard();
    writeTimers(card, 3);
    choose(card);
    ASSERT_TRUE(page.Click(NextTimer));
    // The clear-all question stays in Chinese even with English selected.
    g_nLanguage = 1; // the question stays Chinese

    // With no scripted answer the prompt returns its default, No, so the file keeps its three
    // slots and the view stays on timer 2.
    ASSERT_TRUE(page.Click(ClearAll)); // no answer scripted: the default, No
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("确定要清空定时吗？"));
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(fileBytes(card).size(), TIMER_HEADER_SIZE + 3 * TIMER_SLOT_SIZE);
    EXPECT_EQ(shown(), "2 of 3");

    // After Yes the file is left with its header only.
    prompts.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(page.Click(ClearAll));
    EXPECT_EQ(fileBytes(card).size(), TIMER_HEADER_SIZE);
    EXPECT_EQ(ReadTimerCount(card), 0);
    EXPECT_EQ(shown(), "0 of 0");
}

TEST_F(BaseInfoTest, TheProgramListChoosesTheFile) {
    // The program list sets the file name even before a folder is chosen. Entry 1 selects
    // TIME2000.DAT.
    ASSERT_TRUE(page.SelectEntry(Program, 1));
    EXPECT_EQ(g_strFileName, "TIME2000.DAT");
    EXPECT_EQ(shown(), "0 of 0") << "no folder yet";
    ASSERT_TRUE(page.SelectEntry(Program, 0));

    const QString card = newCard();
    const QString names[] = {"TIME1000.DAT", "TIME2000.DAT", "TIME3000.DAT", "TIME4000.DAT"};
    // Program p's file holds p+1 timers, so the total shown identifies which file was loaded.
    for (int p = 0; p < 4; ++p)
        writeTimers(card, p + 1, names[p]);
    choose(card);
    EXPECT_EQ(shown(), "1 of 1");
    // Each choice in this order differs from the previous one, so every selection loads a file.
    for (int p : {1, 3, 2, 0}) {
        ASSERT_TRUE(page.SelectEntry(Program, p));
        EXPECT_EQ(g_strFileName, names[p]);
        EXPECT_EQ(shown(), "1 of " + std::to_string(p + 1));
    }

    // The same program again loads nothing, so an unsaved edit stays.
    ASSERT_TRUE(page.Click(Sunday));
    // Choosing the program already in use reloads nothing, so Sunday stays ticked.
    ASSERT_TRUE(page.SelectEntry(Program, 0));
    EXPECT_TRUE(c.isChecked(Sunday));
    EXPECT_EQ(g_strFileName, "TIME1000.DAT");
}

TEST_F(BaseInfoTest, TypeButtonsOnlySwapThePanels) {
    const QString card = newCard();
    writeTimers(card, 2);
    choose(card);
    const QByteArray before = fileBytes(card);
    const struct {
        int button;
        bool music;
        bool radio;
    } cases[] = {{RadioType, false, true}, {ExternalType, false, false}, {MusicType, true, false}};
    // A type button only swaps which panel is visible. g_CurTimer keeps the music type, and the
    // file is untouched.
    for (const auto& k : cases) {
        ASSERT_TRUE(page.Click(k.button));
        EXPECT_EQ(g_pMusicDlg->IsWindowVisible(), k.music) << k.button;
        EXPECT_EQ(g_pFmDlg->IsWindowVisible(), k.radio) << k.button;
        EXPECT_EQ(g_CurTimer.byType, TIMER_TYPE_MUSIC);
    }
    // Navigating reloads the stored type, which brings back the music button and the music panel.
    ASSERT_TRUE(page.Click(RadioType));
    ASSERT_TRUE(page.Click(NextTimer));
    ASSERT_TRUE(page.Click(PrevTimer));
    EXPECT_TRUE(c.isChecked(MusicType)) << "nothing was saved";
    EXPECT_TRUE(g_pMusicDlg->IsWindowVisible());
    EXPECT_FALSE(g_pFmDlg->IsWindowVisible());
    EXPECT_EQ(fileBytes(card), before);
}

// A timer of each type, every field set apart from the others.
TIMER_RECORD Sample(quint8 type) {
    // The end hour and first chapter include the type value, so the three samples differ from each
    // other.
    TIMER_RECORD t;
    t.byWeekDays = 0x41; // Sunday and Saturday
    t.byStartHour = 7;
    t.byStartMinute = 8;
    t.byStartSecond = 9;
    t.byEndHour = 10 + type;
    t.byEndMinute = 11;
    t.byEndSecond = 12;
    t.byPower = 0x02;
    // 0x15 sets zones 1, 3 and 5.
    t.byZones = 0x15;
    t.byType = type;
    t.wChapter1 = 11 + type;
    t.wChapter2 = 12;
    t.wChapter3 = 13;
    t.wOrder1 = 21;
    t.wOrder2 = 22;
    t.byRepeatMode = REPEAT_RANDOM;
    // The later checks show this value as radio-list entry 5, and it is saved back as 8750.
    t.dwFrequency = 8755;
    t.wChapter4 = 14;
    t.wChapter5 = 15;
    return t;
}

TEST_F(BaseInfoTest, EveryFieldGoesToTheScreenAndBackWhateverTheType) {
    const QString card = newCard();
    const TIMER_RECORD music = Sample(TIMER_TYPE_MUSIC);
    const TIMER_RECORD radio = Sample(TIMER_TYPE_RADIO);
    const TIMER_RECORD external = Sample(TIMER_TYPE_EXTERNAL);
    // Choosing the folder then shows the first of these records, the music timer.
    for (TIMER_RECORD t : {music, radio, external})
        ASSERT_EQ(AppendTimer(card, t), 1);
    choose(card);

    const std::pair<int, int> selections[] = {{StartHour, 7}, {StartMinute, 8}, {StartSecond, 9},
                                              {EndHour, 10},  {EndMinute, 11},  {EndSecond, 12}};
    for (auto [id, value] : selections)
        EXPECT_EQ(c.selection(id), value) << id;
    const std::pair<int, bool> checks[] = {{Sunday, true},    {Monday, false},    {Saturday, true},
                                           {Zone1, true},     {Zone1 + 1, false}, {Zone1 + 2, true},
                                           {Zone1 + 4, true}, {Zone1 + 5, false}, {Power1, false},
                                           {Power2, true},    {MusicType, true}};
    for (auto [id, checked] : checks)
        EXPECT_EQ(c.isChecked(id), checked) << id;
    EXPECT_EQ(g_pMusicDlg->m_nChapter1, 11u);
    EXPECT_EQ(g_pMusicDlg->controls().text(kChapter2Box), "12");
    EXPECT_TRUE(g_pMusicDlg->controls().isChecked(1044)) << "random";

    // The radio timer leaves the music panel as it was, and the external one both panels.
    ASSERT_TRUE(page.Click(NextTimer));
    // The radio timer leaves the music panel's member at the first timer's 11.
    EXPECT_TRUE(c.isChecked(RadioType));
    EXPECT_FALSE(g_pMusicDlg->IsWindowVisible());
    EXPECT_TRUE(g_pFmDlg->IsWindowVisible());
    EXPECT_EQ(g_pFmDlg->controls().selection(kFrequencyList), 5) << "87.50Mhz";
    EXPECT_EQ(g_pMusicDlg->m_nChapter1, 11u);
    ASSERT_TRUE(page.Click(NextTimer));
    EXPECT_FALSE(g_pMusicDlg->IsWindowVisible());
    EXPECT_FALSE(g_pFmDlg->IsWindowVisible());
    // The external button is the third of the type group.
    EXPECT_EQ(c.checkedIndex(MusicType), 2);

    // Saved again, it carries the music numbers of the first and the frequency of the second.
    ASSERT_TRUE(page.Click(AddSave));
    // The expected record is the external sample, except for the music panel's 11 kept from the
    // first timer and the 8750 kept from the radio list. dwTotal is set to 4 on both sides.
    TIMER_RECORD expected = external;
    expected.dwIndex = expected.dwTotal = 4;
    expected.wChapter1 = 11;
    expected.dwFrequency = 8750;
    TIMER_RECORD saved = stored(4);
    saved.dwTotal = 4;
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(shown(), "4 of 4");
}

TEST_F(BaseInfoTest, AMusicTimerStoresTheRadioListsFrequencyAndRejectedNumbers) {
    const QString card = newCard();
    choose(card);
    // 1500 is beyond 999. Add's read-back reports it once, yet the member keeps 1500 and that
    // value is stored.
    ASSERT_TRUE(g_pMusicDlg->TypeText(kChapter2Box, "1500"));
    ASSERT_TRUE(page.Click(AddSave));
    ASSERT_EQ(prompts.messageTexts(), QStringList{"“请填入一个在0和999之间的整数。”"});
    const TIMER_RECORD saved = stored(1);
    // The radio list was never shown or touched, so a music timer stores its first entry, 8700.
    EXPECT_EQ(saved.dwFrequency, 8700u) << "the hidden list's first entry";
    EXPECT_EQ(saved.wChapter2, 1500) << "the panel's member, as the read-back left it";
    EXPECT_EQ(saved.byType, TIMER_TYPE_MUSIC);
}

TEST_F(BaseInfoTest, AForeignFileIsReplacedOnAdd) {
    const QString card = newCard();
    {
        QFile file(QDir(card).filePath("TIME1000.DAT"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A 300-byte file of other content: the page shows no timer and Next stays at "0 of 0".
        // Add then rewrites the file as a header starting with TIMER_FILE_MAGIC plus one slot.
        file.write(QByteArray(300, 'x'));
    }
    choose(card);
    EXPECT_EQ(shown(), "0 of 0");
    ASSERT_TRUE(page.Click(NextTimer));
    EXPECT_EQ(shown(), "0 of 0");
    ASSERT_TRUE(page.Click(AddSave));
    EXPECT_EQ(shown(), "1 of 1");
    const QByteArray bytes = fileBytes(card);
    EXPECT_EQ(bytes.size(), TIMER_HEADER_SIZE + TIMER_SLOT_SIZE);
    EXPECT_TRUE(bytes.startsWith(QByteArrayView(TIMER_FILE_MAGIC)));
}

TEST_F(BaseInfoTest, TextTypedIntoTheFolderBoxNeverChangesTheFolder) {
    const QString card = newCard();
    choose(card);
    // The typed text reaches m_strPath through the read-back, but g_strFolder changes only through
    // SelectPath, so the timer is added to TIME2000.DAT in the chosen card.
    ASSERT_TRUE(page.TypeText(Path, QStringLiteral("/nowhere")));
    ASSERT_TRUE(page.SelectEntry(Program, 1)); // reads the page back
    EXPECT_EQ(page.m_strPath, "/nowhere");
    EXPECT_EQ(c.text(Path), "/nowhere");
    EXPECT_EQ(g_strFolder, card);
    ASSERT_TRUE(page.Click(AddSave));
    EXPECT_TRUE(QFile::exists(QDir(card).filePath("TIME2000.DAT")));
    EXPECT_EQ(shown(), "1 of 1");
}

} // namespace
