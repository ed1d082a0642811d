/*
 * Tests the radio timer panel. Create fills a list with every frequency and sets the label in the
 * current language. UpdateData moves the chosen list index between m_nFreqIndex and the list.
 * IndexFromFrequency and FrequencyFromIndex turn a record's frequency into that index and back,
 * the way the editor page saves one.
 */
#include "FmTimeEditDlg.h"

#include "FmFrequency.h"
#include "Language.h"
#include "testing/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLabel = 1097;
constexpr int kList = 1064;

class FmTimeEditDlgTest : public testing::Test {
protected:
    void TearDown() override { g_nLanguage = 0; }

    ScriptedPrompts prompts;
    CFmTimeEditDlg panel{prompts};
};

TEST_F(FmTimeEditDlgTest, ListsTheFrequenciesAndShowsTheFirstWithoutTakingIt) {
    panel.Create();
    const QStringList& items = panel.controls().items(kList);
    // 87.00 to 108.00 MHz in steps of 0.10 gives (10800 - 8700) / 10 + 1 = 211 entries.
    ASSERT_EQ(items.size(), 211) << "the form's two empty entries are gone";
    EXPECT_EQ(items[0], "87.00Mhz");
    EXPECT_EQ(items[1], "87.10Mhz");
    EXPECT_EQ(items[5], "87.50Mhz");
    EXPECT_EQ(items[130], "100.00Mhz");
    EXPECT_EQ(items[209], "107.90Mhz");
    EXPECT_EQ(items[210], "108.00Mhz");
    EXPECT_EQ(panel.controls().selection(kList), 0);
    // Create selects the first entry on screen only; m_nFreqIndex changes at the next
    // UpdateData(true).
    EXPECT_EQ(panel.m_nFreqIndex, -1) << "until the next read-back";
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_EQ(panel.controls().text(kLabel), QStringLiteral("收音频道"));

    panel.UpdateData(true);
    EXPECT_EQ(panel.m_nFreqIndex, 0);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FmTimeEditDlgTest, LabelIsEnglishWhenTheFlagSaysSo) {
    g_nLanguage = 1;
    panel.Create();
    EXPECT_EQ(panel.controls().text(kLabel), "Channel:");
}

// A record's frequency shown on the panel and saved back, as the editor page does it.
TEST_F(FmTimeEditDlgTest, FrequenciesGoThroughTheListIndex) {
    const struct {
        quint32 shown;
        int selection; // -1: none
        quint32 saved;
    } cases[] = {
        {8700, 0, 8700},     {8750, 5, 8750},     {8755, 5, 8750},
        {10000, 130, 10000}, {10800, 210, 10800}, {10809, 210, 10800},
        {10810, -1, 8690},   {8699, -1, 8690},    {0, -1, 8690},
    };
    panel.Create();
    for (const auto& c : cases) {
        panel.m_nFreqIndex = IndexFromFrequency(c.shown);
        panel.UpdateData(false);
        EXPECT_EQ(panel.controls().selection(kList), c.selection) << c.shown;
        panel.UpdateData(true);
        EXPECT_EQ(FrequencyFromIndex(panel.m_nFreqIndex), c.saved) << c.shown;
    }
}

TEST_F(FmTimeEditDlgTest, TheUsersChoiceCountsAtTheNextReadBack) {
    panel.Create();
    ASSERT_TRUE(panel.SelectEntry(kList, 23));
    EXPECT_EQ(panel.m_nFreqIndex, -1);
    panel.UpdateData(true);
    // Entry 23 is 8700 + 23 × 10 = 8930.
    EXPECT_EQ(FrequencyFromIndex(panel.m_nFreqIndex), 8930u);
}

} // namespace
