/*
 * Drives the special-date page CPara3 through its control ids with scripted prompts. It checks
 * what reaches the list on screen, the global g_specialDates table and the SDATEnn.DAT files in a
 * temporary folder. The fixture runs Create before each test; after each, it checks that the list
 * shows the first m_nDateCount table entries and that every message used one caption and a single
 * OK button. Opening a folder loads the first list that has a file. Add, Delete and program
 * changes act only in memory until Save writes the selected list, whose file number is the program
 * index plus one.
 */
#include "Para3.h"
#include "SpecialDateForm.h"
#include "SpecialDateText.h"
#include "TestSupport.h"
#include "testing/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace SpecialDateControl;

// Readable failures for texts and lists of texts.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kNoFolder = QStringLiteral("请先设置定时程序保存路径！！");
const QString kSaved = QStringLiteral("保存成功！");

// Zero-pads the list number to two digits: 3 gives SDATE03.DAT.
QString DatesFile(int list) {
    return QStringLiteral("SDATE%1.DAT").arg(list, 2, 10, QLatin1Char('0'));
}

class SpecialDatePageTest : public testing::Test {
protected:
    void SetUp() override { page.Create(); }

    // After every test: the table and the list on screen agree, and every message went to
    // the page's box with its one OK button.
    void TearDown() override {
        // ASSERT leaves TearDown on a count mismatch, so the loop below never reads past the shown
        // lines.
        ASSERT_EQ(controls.itemCount(DateList), page.m_nDateCount);
        for (int k = 0; k < page.m_nDateCount; ++k)
            EXPECT_EQ(controls.items(DateList)[k], DateText(g_specialDates[k])) << "line " << k;
        for (const ScriptedPrompts::Message& m : prompts.messages) {
            EXPECT_EQ(m.caption, QStringLiteral("信息提示框"));
            EXPECT_EQ(m.buttons, MessageButtons::Ok);
        }
    }

    QString cardFile(int list) const { return card.filePath(DatesFile(list)); }

    void openFolder(const QString& folder) {
        prompts.folders << folder;
        ASSERT_TRUE(page.Click(OpenFolder));
    }

    // month or day 0: no entry chosen.
    void add(int month, int day) {
        // Selections are zero-based, so month 1 is entry 0 and month 0 selects -1; the Add cases
        // show the page then stores 0.
        controls.setSelection(Month, month - 1);
        controls.setSelection(Day, day - 1);
        ASSERT_TRUE(page.Click(Add));
    }

    QStringList lines() const { return controls.items(DateList); }
    int selectedLine() const { return controls.selection(DateList); }

    // Members are built top to bottom, so prompts exists before page takes it, and page before
    // controls reads from it.
    TestFolder card;
    ScriptedPrompts prompts;
    CPara3 page{prompts};
    Controls& controls = page.controls();
};

TEST_F(SpecialDatePageTest, StartsWithFirstEntriesAndNoList) {
    g_specialDates[0] = {7, 7};
    // Create runs again after entry 0 is seeded, to show that it clears the table. The Program box
    // gets its six entries with none chosen, while m_nProgram starts at 0.
    page.Create();
    EXPECT_EQ(g_specialDates[0], SPECIAL_DATE{});
    EXPECT_EQ(controls.selection(Month), 0);
    EXPECT_EQ(controls.selection(Day), 0);
    EXPECT_EQ(controls.items(Program), QStringList({"第一组程序", "第二组程序", "第三组程序",
                                                    "第四组程序", "第五组程序", "第六组程序"}));
    EXPECT_EQ(controls.selection(Program), -1);
    EXPECT_EQ(controls.text(FolderLabel), QStringLiteral("保存路径:"));
    EXPECT_EQ(controls.text(1060), QStringLiteral("程序选择："));
    EXPECT_EQ(controls.text(Folder), QString());
    EXPECT_EQ(page.m_nProgram, 0);
    EXPECT_EQ(page.m_nDateCount, 0);
}

TEST_F(SpecialDatePageTest, OpeningAFolderShowsTheFirstListThatHasAFile) {
    // Only SDATE03.DAT exists, so lists 1 and 2 are skipped and program index 2 is chosen; the
    // last of the two dates read is selected.
    WriteAll(cardFile(3), QByteArray::fromHex("0c190101"));
    openFolder(card.path());
    EXPECT_EQ(prompts.folderTitles, std::vector<QString>{QStringLiteral("请选择文件夹：")});
    EXPECT_EQ(controls.selection(Program), 2);
    EXPECT_EQ(page.m_nProgram, 2);
    EXPECT_EQ(lines(), QStringList({"12月25日", "01月01日"}));
    EXPECT_EQ(selectedLine(), 1);
    EXPECT_EQ(controls.text(Folder), card.path());
}

TEST_F(SpecialDatePageTest, FolderWithoutListsSavesAnEmptyFirstList) {
    openFolder(card.path());
    EXPECT_EQ(controls.selection(Program), 0);
    EXPECT_TRUE(lines().isEmpty());
    ASSERT_TRUE(page.Click(Save));
    EXPECT_EQ(prompts.messageTexts(), QStringList{kSaved});
    ASSERT_TRUE(QFile::exists(cardFile(1)));
    EXPECT_EQ(ReadAll(cardFile(1)), QByteArray());
}

TEST_F(SpecialDatePageTest, CancelledChooserEmptiesTheListAndKeepsProgramAndFolder) {
    WriteAll(cardFile(3), QByteArray::fromHex("0c190101"));
    openFolder(card.path());
    // An empty answer cancels the chooser: the list empties but program and path stay. The next
    // Save therefore overwrites SDATE03.DAT with no dates.
    openFolder(QString()); // cancel
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(controls.selection(Program), 2);
    EXPECT_EQ(page.m_strPath, card.path());
    EXPECT_EQ(ReadAll(cardFile(3)), QByteArray::fromHex("0c190101")) << "files stay";
    ASSERT_TRUE(page.Click(Save));
    EXPECT_EQ(ReadAll(cardFile(3)), QByteArray());
}

TEST_F(SpecialDatePageTest, AddAppendsNewDatesUnsorted) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> added;
        QStringList lines;
    } cases[] = {
        {"same date twice", {{5, 1}, {5, 1}}, {"05月01日"}},
        {"not sorted", {{5, 1}, {1, 1}}, {"05月01日", "01月01日"}},
        {"day not checked against month", {{2, 30}}, {"02月30日"}},
        {"nothing chosen stores 0", {{0, 0}, {12, 0}}, {"00月00日", "12月00日"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Create resets the page between rows. Duplicates are dropped without a message, and each
        // add selects the last line.
        page.Create();
        for (const auto& [month, day] : c.added)
            add(month, day);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(selectedLine(), c.lines.size() - 1);
        EXPECT_TRUE(prompts.messages.empty()) << "a date already listed is skipped quietly";
    }
}

TEST_F(SpecialDatePageTest, DeleteSelectsTheNextLineAndSaveKeepsTheOrder) {
    const struct {
        const char* name;
        int deleted;
        QStringList lines;
        int selected;
        QByteArray saved;
    } cases[] = {
        {"first of three", 0, {"05月01日", "10月01日"}, 0, QByteArray::fromHex("05010a01")},
        {"middle of three", 1, {"01月01日", "10月01日"}, 1, QByteArray::fromHex("01010a01")},
        {"last of three", 2, {"01月01日", "05月01日"}, 1, QByteArray::fromHex("01010501")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder emptyCard;
        page.Create();
        openFolder(emptyCard.path());
        add(1, 1);
        add(5, 1);
        add(10, 1);
        ASSERT_TRUE(page.SelectEntry(DateList, c.deleted));
        ASSERT_TRUE(page.Click(Delete));
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(selectedLine(), c.selected);
        EXPECT_EQ(g_specialDates[2], SPECIAL_DATE{}) << "the freed entry";
        ASSERT_TRUE(page.Click(Save));
        EXPECT_EQ(ReadAll(emptyCard.filePath(DatesFile(1))), c.saved);
    }
}

TEST_F(SpecialDatePageTest, DeleteOnAnEmptyListDoesNothing) {
    ASSERT_TRUE(page.Click(Delete));
    add(1, 1);
    // The first Delete empties the one-line list; the second meets an empty list and must leave
    // the count at 0.
    ASSERT_TRUE(page.Click(Delete));
    ASSERT_TRUE(page.Click(Delete));
    EXPECT_EQ(page.m_nDateCount, 0);
}

TEST_F(SpecialDatePageTest, SwitchingListsDropsUnsavedDates) {
    WriteAll(cardFile(1), QByteArray::fromHex("0101"));
    openFolder(card.path());
    add(5, 1);
    // Program index 1 reloads from SDATE02.DAT, which is missing, so the unsaved 05月01日 is lost
    // and no file is written.
    ASSERT_TRUE(page.SelectEntry(Program, 1));
    EXPECT_EQ(page.m_nProgram, 1);
    EXPECT_TRUE(lines().isEmpty()) << "SDATE02.DAT does not exist";
    ASSERT_TRUE(page.SelectEntry(Program, 0));
    EXPECT_EQ(lines(), QStringList{"01月01日"});
    EXPECT_EQ(selectedLine(), 0);
    EXPECT_FALSE(QFile::exists(cardFile(2)));
}

TEST_F(SpecialDatePageTest, DatesAddedBeforeAFolderAreDroppedWhenOneIsOpened) {
    TestFolder withList;
    WriteAll(withList.filePath(DatesFile(2)), QByteArray::fromHex("0c19"));
    const struct {
        const char* name;
        QString folder;
        QStringList lines;
    } cases[] = {
        {"folder with a list", withList.path(), {"12月25日"}},
        {"folder without lists", card.path(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dates added before any folder are replaced by what the folder holds, even when it holds
        // no list.
        page.Create();
        add(5, 1);
        add(6, 1);
        openFolder(c.folder);
        EXPECT_EQ(lines(), c.lines);
    }
}

TEST_F(SpecialDatePageTest, SaveAndProgramChangeNeedAFolder) {
    // Without a folder a file name alone would land in the working folder.
    ASSERT_TRUE(QDir::setCurrent(card.path()));
    add(1, 1);
    ASSERT_TRUE(page.Click(Save));
    ASSERT_TRUE(page.SelectEntry(Program, 3));
    EXPECT_EQ(prompts.messageTexts(), QStringList({kNoFolder, kNoFolder}));
    // The box shows index 3, but the page refuses the change and keeps program 0 and its list.
    EXPECT_EQ(page.m_nProgram, 0) << "the choice shows 4, the page keeps 1";
    EXPECT_EQ(lines(), QStringList{"01月01日"});
    EXPECT_TRUE(QDir(card.path()).entryList({"SDATE*"}).isEmpty());
}

TEST_F(SpecialDatePageTest, AFullListRefusesAnotherDate) {
    openFolder(card.path());
    for (int k = 0; k < SPECIAL_DATE_CAPACITY; ++k)
        add(k / 31 + 1, k % 31 + 1);
    ASSERT_EQ(page.m_nDateCount, SPECIAL_DATE_CAPACITY);
    add(1, 1); // listed already: skipped quietly
    EXPECT_TRUE(prompts.messages.empty());
    // A new date on a full list raises the capacity message and is not stored. The duplicate check
    // runs first, which is why 01/01 above raised nothing.
    add(12, 31);
    EXPECT_EQ(prompts.messageTexts(), QStringList{"最多只能设置365个特殊日期！"});
    EXPECT_EQ(page.m_nDateCount, SPECIAL_DATE_CAPACITY);
    EXPECT_EQ(lines().last(), "12月24日");
    ASSERT_TRUE(page.Click(Save));
    EXPECT_EQ(ReadAll(cardFile(1)).size(), 2 * SPECIAL_DATE_CAPACITY);
}

TEST_F(SpecialDatePageTest, AFailedSaveShowsTheReasonAndKeepsTheList) {
    openFolder(card.path());
    add(1, 1);
    // A folder named like the list file makes Save fail; the message carries the file name and the
    // reason, and the list stays on screen.
    ASSERT_TRUE(QDir(card.path()).mkdir(DatesFile(1)));
    ASSERT_TRUE(page.Click(Save));
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString text = prompts.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("保存失败：SDATE01.DAT: "))) << text.toStdString();
    EXPECT_EQ(lines(), QStringList{"01月01日"});
}

TEST_F(SpecialDatePageTest, AFailedReadShowsTheReasonAndTheListIsEmpty) {
    // The start of a process's own memory is never mapped: it opens, and reading it fails.
    if (!QFile::link(QStringLiteral("/proc/self/mem"), cardFile(1)))
        GTEST_SKIP() << "no /proc/self/mem here";
    // The failed read of list 1 leaves program index 0 chosen with an empty list, and Add still
    // works afterwards.
    openFolder(card.path());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("读取失败：SDATE01.DAT: ")));
    EXPECT_EQ(controls.selection(Program), 0);
    EXPECT_TRUE(lines().isEmpty());
    add(1, 1);
    EXPECT_EQ(lines(), QStringList{"01月01日"}) << "the page goes on";
}

TEST_F(SpecialDatePageTest, ExitAsksTheMainWindowToClose) {
    // Without a close request, Exit still succeeds and has no other effect.
    EXPECT_TRUE(page.Click(Exit)) << "nothing to ask until the shell wires it";
    int requests = 0;
    page.setCloseRequest([&] { ++requests; });
    ASSERT_TRUE(page.Click(Exit));
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(SpecialDateText, TwoDigitsRunsPastNineForLargeValues) {
    const struct {
        quint8 value;
        const char* text;
    } cases[] = {{1, "01"}, {25, "25"}, {0, "00"}, {100, ":0"}, {255, "I5"}};
    for (const auto& c : cases)
        EXPECT_EQ(TwoDigits(c.value), QString::fromLatin1(c.text)) << int(c.value);
    EXPECT_EQ(DateText({12, 25}), QStringLiteral("12月25日"));
}

} // namespace
