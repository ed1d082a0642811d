/*
 * Tests DialogPage and its Controls without any widgets, using a TestPage whose conversations
 * ScriptedPrompts answers. The tests cover starting state, radio groups, which user acts run
 * commands, list and report bookkeeping, number read-back, write-out and creating again. They also
 * cover a command that throws and a page with no prompts.
 */
#include "TestForm.h"
#include "testing/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

class DialogPageTest : public testing::Test {
protected:
    // Create() fills the controls from the form, and every test in the fixture relies on it having
    // run.
    void SetUp() override { page.Create(); }

    ScriptedPrompts prompts;
    TestPage page{prompts};
    Controls& controls = page.controls();
};

TEST_F(DialogPageTest, StartsFromTheForm) {
    EXPECT_EQ(controls.text(10), QStringLiteral("打开..."));
    EXPECT_EQ(controls.items(12), QStringList({"a", "b", "c"}));
    EXPECT_EQ(controls.selection(12), -1);
    EXPECT_TRUE(controls.isEnabled(10));
    EXPECT_FALSE(controls.has(kUnnamedControl));
    // An unknown id throws out_of_range rather than returning a default.
    EXPECT_THROW(controls.text(999), std::out_of_range);
}

TEST_F(DialogPageTest, RadioGroupsRunUpToTheNextGroupStart) {
    EXPECT_EQ(controls.checkedIndex(20), -1);
    // As asserted below, 20 and 21 share a group and 22 starts another. Checking 21 therefore
    // leaves 22 checked, and checkedIndex(20) reports 21 as index 1.
    controls.setChecked(22, true);
    controls.setChecked(21, true);
    EXPECT_EQ(controls.checkedIndex(20), 1);
    EXPECT_TRUE(controls.isChecked(22)) << "22 starts a group of its own";
    // Clicking 20 checks it and clears 21, which is in the same group.
    page.Click(20);
    EXPECT_FALSE(controls.isChecked(21));
    // An index of -1 clears the whole group.
    controls.checkIndex(20, -1);
    EXPECT_EQ(controls.checkedIndex(20), -1);
}

TEST_F(DialogPageTest, UserActsRunCommandsOnlyOnUsableControls) {
    EXPECT_TRUE(page.Click(10));
    EXPECT_EQ(page.opened, 1);
    // A disabled or hidden control makes the act return false without running the command, so
    // opened stays at 1.
    controls.setEnabled(10, false);
    EXPECT_FALSE(page.Click(10));
    controls.setEnabled(10, true);
    controls.setVisible(10, false);
    EXPECT_FALSE(page.Click(10));
    EXPECT_EQ(page.opened, 1);

    EXPECT_TRUE(page.SelectEntry(12, 2));
    // Index 3 is past the three entries, so the act is refused and the selection stays at 2.
    EXPECT_FALSE(page.SelectEntry(12, 3)) << "no such entry";
    EXPECT_EQ(controls.selection(12), 2);
    EXPECT_EQ(page.choices, 1);

    EXPECT_TRUE(page.Click(13));
    EXPECT_TRUE(controls.isChecked(13));
    EXPECT_TRUE(page.Step(15, -1));
    EXPECT_TRUE(page.Step(15, +1));
    EXPECT_EQ(page.steps, (std::vector<int>{-1, +1}));

    // TypeText succeeds only on writable edit fields. A read-only box, a button and a choice list
    // without an edit field are all refused.
    EXPECT_FALSE(page.TypeText(17, "5")) << "read-only";
    EXPECT_FALSE(page.TypeText(10, "x")) << "not an edit box";
    EXPECT_FALSE(page.TypeText(12, "b")) << "a choice list without an edit field";

    // Typed text that equals an entry of 18 selects that entry. Text that matches no entry clears
    // the selection to -1 but is kept as the control's text.
    controls.setSelection(18, 0);
    EXPECT_TRUE(page.TypeText(18, "02"));
    EXPECT_EQ(controls.selection(18), 1) << "typed text that spells an entry selects it";
    EXPECT_TRUE(page.TypeText(18, "2"));
    EXPECT_EQ(controls.selection(18), -1);
    EXPECT_EQ(controls.text(18), "2");
}

TEST_F(DialogPageTest, ListItemsKeepTheirSelectionInStep) {
    controls.setItems(14, {"x", "y", "z"});
    controls.setSelection(14, 2);
    // Removing a row before the selection shifts it down from 2 to 1, and inserting before it
    // shifts it up from 1 to 2. Removing the selected row clears the selection, and selecting
    // index 7, which is out of range, gives -1.
    controls.removeItem(14, 0);
    EXPECT_EQ(controls.selection(14), 1);
    controls.insertItem(14, 0, "w");
    EXPECT_EQ(controls.selection(14), 2);
    controls.removeItem(14, 2);
    EXPECT_EQ(controls.selection(14), -1);
    controls.setSelection(14, 7);
    EXPECT_EQ(controls.selection(14), -1);
}

TEST_F(DialogPageTest, ReportRowsGoWhereTheyAreInserted) {
    controls.setColumns(16, {{"序号", 45}, {"定时时间", 80}});
    // insertRow returns the index the row really got. Row 5 is past the end of the empty list, so
    // the row lands at 0, and the next insert at 0 pushes it to 1.
    EXPECT_EQ(controls.insertRow(16, 5, "1"), 0) << "beyond the end appends";
    EXPECT_EQ(controls.insertRow(16, 0, "2"), 0);
    controls.setCell(16, 1, 1, "07:30:00");
    // A cell on a missing row is ignored, and cells never set read as empty strings.
    controls.setCell(16, 9, 1, "dropped");
    ASSERT_EQ(controls.rows(16).size(), 2u);
    EXPECT_EQ(controls.rows(16)[0], QStringList({"2", ""}));
    EXPECT_EQ(controls.rows(16)[1], QStringList({"1", "07:30:00"}));
}

struct NumberCase {
    const char* typed;
    bool accepted;
    quint32 member;
    const char* message;
};

// Names each parameter case by its typed text in gtest's output.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class NumberReadBack : public DialogPageTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(NumberReadBack, ValidatesAndMovesTheFocus) {
    const NumberCase& c = GetParam();
    // keepPower starts true so the test can tell whether the fields after 11 were read. A success
    // clears it and a failure leaves it set.
    page.number = 42;
    page.keepPower = true;
    controls.setText(11, QString::fromUtf8(c.typed));
    EXPECT_EQ(page.UpdateData(true), c.accepted);
    // The member keeps 42 when the text does not parse. 1500 parses but is out of range, yet it
    // still lands in the member.
    EXPECT_EQ(page.number, c.member);
    if (c.accepted) {
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_FALSE(page.keepPower) << "later fields are read";
        return;
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Exclamation);
    // After a failure the focus goes to the failing box with its whole text selected.
    EXPECT_EQ(controls.focus(), 11);
    EXPECT_TRUE(controls.focusSelectsAll());
    EXPECT_TRUE(page.keepPower) << "fields after a failing one are skipped";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReadBack,
    testing::Values(NumberCase{"7", true, 7, ""}, NumberCase{" \t12\t ", true, 12, ""},
                    NumberCase{"999", true, 999, ""},
                    NumberCase{"", false, 42, "“请填入一个正整数。”"},
                    NumberCase{"1 2", false, 42, "“请填入一个正整数。”"},
                    NumberCase{"-3", false, 42, "“请填入一个正整数。”"},
                    NumberCase{"1500", false, 1500, "“请填入一个在0和999之间的整数。”"},
                    NumberCase{"99999999999", false, 42, "“请填入一个正整数。”"}));

TEST_F(DialogPageTest, WriteOutPutsMembersOnControls) {
    page.number = 12;
    page.keepPower = true;
    // storage 1 checks the second radio of group 20, which is 21, and -1 clears the group.
    page.storage = 1;
    page.UpdateData(false);
    EXPECT_EQ(controls.text(11), "12");
    EXPECT_TRUE(controls.isChecked(13));
    EXPECT_TRUE(controls.isChecked(21));
    page.storage = -1;
    page.UpdateData(false);
    EXPECT_EQ(controls.checkedIndex(20), -1);
}

TEST_F(DialogPageTest, CreatingAgainStartsFromTheFormOnceMore) {
    controls.setItems(14, {"x"});
    // A second Create() resets the controls from the form, dropping the items added to 14, and
    // shows the page again.
    page.ShowWindow(false);
    page.Create();
    EXPECT_EQ(page.controls().itemCount(14), 0);
    EXPECT_TRUE(page.IsWindowVisible());
}

TEST(DialogPageErrors, ACommandThatThrowsIsReportedAndThePageGoesOn) {
    ScriptedPrompts prompts;
    // Reuse the open button for a command that fails the way a file error does.
    struct Failing : TestPage {
        using TestPage::TestPage;
        // The command throws, yet Click still returns true and the exception's text becomes a
        // message. The second click also succeeds, so the page keeps working.
        void failOnOpen() {
            onClicked(10,
                      [] { throw std::runtime_error("TIME1000.DAT: No space left on device"); });
        }
    };
    Failing failing(prompts);
    failing.Create();
    failing.failOnOpen();
    EXPECT_TRUE(failing.Click(10));
    ASSERT_EQ(prompts.messageTexts(), QStringList{"TIME1000.DAT: No space left on device"});
    EXPECT_TRUE(failing.Click(10));
}

TEST(DialogPageWithoutPrompts, InitialisesButRefusesToConverse) {
    // Built without prompts, the page's Create() still writes number to 11 through DoDataExchange,
    // and reading back succeeds. Any conversation, however, throws logic_error.
    struct Silent : DialogPage {
        Silent()
            : DialogPage(TestForm()) {}
        quint32 number = 7;
        void DoDataExchange(DataExchange& dx) override { dx.text(11, number); }
        void ask() { prompts().showMessage({}, {}, MessageIcon::None, MessageButtons::Ok); }
    };
    Silent silent;
    silent.Create();
    EXPECT_EQ(silent.controls().text(11), "7") << "the base initialisation writes out";
    EXPECT_TRUE(silent.UpdateData(true));
    EXPECT_THROW(silent.ask(), std::logic_error);
}

} // namespace
