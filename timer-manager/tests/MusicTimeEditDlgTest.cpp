/*
 * Tests the music timer panel. The panel has seven number boxes limited to 0..999, an arrow for
 * each box, and three repeat-mode buttons starting at id 1042. UpdateData(true) reads the boxes
 * into the m_n members in a fixed order and reports bad input through ScriptedPrompts.
 * UpdateData(false) writes the members back to the boxes. A step reads the whole panel, changes
 * one member and writes everything out again, so anything typed since the last read is taken in.
 */
#include "MusicTimeEditDlg.h"

#include "Language.h"
#include "testing/ScriptedPrompts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The seven number boxes in read-back order, and the arrow beside each.
constexpr int kBoxes[] = {1055, 1056, 1057, 1058, 1063, 1065, 1067};
// Each arrow is at the same position as the box it steps.
constexpr int kArrows[] = {1059, 1060, 1061, 1062, 1064, 1066, 1068};
constexpr int kChapter1 = 1055, kChapter2 = 1056, kChapter4 = 1065;
constexpr int kChapter1Up = 1059, kChapter4Up = 1066;
// A negative delta raises the number, as kUp = -1 turning 5 into 6 shows.
constexpr int kUp = -1, kDown = +1;

const QString kNotANumber = QStringLiteral("“请填入一个正整数。”");
const QString kOutOfRange = QStringLiteral("“请填入一个在0和999之间的整数。”");

class MusicTimeEditDlgTest : public testing::Test {
protected:
    // Every test starts with a created panel; a test that needs a panel before creation builds its
    // own.
    void SetUp() override { panel.Create(); }
    void TearDown() override { g_nLanguage = 0; }

    QStringList boxTexts() const {
        QStringList texts;
        for (int id : kBoxes)
            texts << panel.controls().text(id);
        return texts;
    }

    ScriptedPrompts prompts;
    CMusicTimeEditDlg panel{prompts};
};

TEST_F(MusicTimeEditDlgTest, StartsAtZeroWithAllOnceChecked) {
    CMusicTimeEditDlg built(prompts);
    EXPECT_EQ(built.m_nRepeatMode, -1) << "before creation";

    EXPECT_EQ(boxTexts(), QStringList(7, "0"));
    // 1042 is the first repeat button, labelled All Once, and creation checks it, setting
    // m_nRepeatMode to 0.
    EXPECT_TRUE(panel.controls().isChecked(1042));
    EXPECT_EQ(panel.m_nRepeatMode, 0);
    for (quint32 n : {panel.m_nChapter1, panel.m_nChapter2, panel.m_nChapter3, panel.m_nOrder1,
                      panel.m_nOrder2, panel.m_nChapter4, panel.m_nChapter5})
        EXPECT_EQ(n, 0u);
    EXPECT_FALSE(panel.IsWindowVisible()) << "the page shows it";
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(panel.controls().text(1098), QStringLiteral("曲目"));
    EXPECT_EQ(panel.controls().text(1099), QStringLiteral("顺序:"));
    EXPECT_EQ(panel.controls().text(1044), QStringLiteral("全部随机"));
}

TEST_F(MusicTimeEditDlgTest, LabelsAreEnglishWhenTheFlagSaysSo) {
    g_nLanguage = 1;
    panel.Create();
    const Controls& c = panel.controls();
    EXPECT_EQ(QStringList({c.text(1098), c.text(1099), c.text(1042), c.text(1043), c.text(1044)}),
              QStringList({"Chapter", "Order:", "All Once", "All Repeat", "Random"}));
}

TEST_F(MusicTimeEditDlgTest, EachArrowStepsItsOwnNumberAndWraps) {
    const struct {
        const char* shown;
        int delta;
        const char* after;
    } cases[] = {
        {"5", kUp, "6"},   {"999", kUp, "0"},   {"0", kDown, "999"},
        {"5", kDown, "4"}, {"998", kUp, "999"}, {"5", 3, "5"},
    };
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        for (const auto& c : cases) {
            panel.controls().setText(kBoxes[i], c.shown);
            ASSERT_TRUE(panel.Step(kArrows[i], c.delta));
            EXPECT_EQ(panel.controls().text(kBoxes[i]), c.after)
                << "box " << kBoxes[i] << " showing " << c.shown << " stepped " << c.delta;
        }
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MusicTimeEditDlgTest, AStepReadsBackTheWholePanelFirst) {
    ASSERT_TRUE(panel.TypeText(kChapter2, "7"));
    ASSERT_TRUE(panel.TypeText(kChapter4, "12"));
    ASSERT_TRUE(panel.Click(1044));
    EXPECT_EQ(panel.m_nChapter2, 0u) << "typing changes only the box";
    EXPECT_EQ(panel.m_nRepeatMode, 0) << "clicking changes only the button";

    // The step first reads chapter 2 as 7, chapter 4 as 12 and the mode as 2, then raises chapter
    // 1 from 0 to 1 and writes all boxes out.
    panel.Step(kChapter1Up, kUp);
    EXPECT_EQ(boxTexts(), QStringList({"1", "7", "0", "0", "0", "12", "0"}));
    EXPECT_EQ(panel.m_nChapter2, 7u);
    EXPECT_EQ(panel.m_nRepeatMode, 2);

    panel.Step(kChapter4Up, kUp);
    // Chapter 4 was read as 12 by the earlier step, so this step gives 13.
    EXPECT_EQ(panel.m_nChapter4, 13u);
}

TEST_F(MusicTimeEditDlgTest, RejectedNumbersAreReportedAndTheStepGoesOn) {
    const struct {
        const char* typed;
        QString message;
        const char* shownAfter; // in the rejected box, after the step's write-out
        quint32 member;
    } cases[] = {
        {"", kNotANumber, "3", 3},
        {"1500", kOutOfRange, "1500", 1500},
    };
    for (const auto& c : cases) {
        panel.m_nChapter2 = 3;
        panel.m_nChapter4 = 4;
        panel.UpdateData(false);
        prompts.messages.clear();
        ASSERT_TRUE(panel.TypeText(kChapter2, c.typed));
        panel.controls().setText(kChapter4, "40");

        panel.Step(kChapter1Up, kUp);
        ASSERT_EQ(prompts.messageTexts(), QStringList{c.message}) << c.typed;
        EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(prompts.messages[0].caption, QCoreApplication::applicationName());
        EXPECT_EQ(panel.controls().focus(), kChapter2);
        EXPECT_TRUE(panel.controls().focusSelectsAll());
        EXPECT_EQ(panel.m_nChapter1, 1u) << "read before the failing box";
        EXPECT_EQ(panel.m_nChapter2, c.member);
        EXPECT_EQ(panel.m_nChapter4, 4u) << "boxes after the failing one are not read";
        EXPECT_EQ(panel.controls().text(kChapter2), c.shownAfter);
        EXPECT_EQ(panel.controls().text(kChapter4), "4");
        // Chapter 1 went to 1 in this round, so it is set back to 0 to give the next case the same
        // start.
        panel.m_nChapter1 = 0;
        panel.UpdateData(false);
    }
}

TEST_F(MusicTimeEditDlgTest, ReadBackTakesTheCheckedRepeatMode) {
    for (int mode : {0, 1, 2}) {
        // The three buttons have consecutive ids, so mode m is button 1042 + m.
        ASSERT_TRUE(panel.Click(1042 + mode));
        ASSERT_TRUE(panel.UpdateData(true));
        EXPECT_EQ(panel.m_nRepeatMode, mode);
    }
    // A mode of -1 writes out with no button checked.
    panel.m_nRepeatMode = -1;
    panel.UpdateData(false);
    EXPECT_EQ(panel.controls().checkedIndex(1042), -1);
}

} // namespace
