/*
 * Tests the main dialog that keeps three pages behind a tab control, first as a form model and
 * then through the TarnwickWindow that lays it out on screen. The shell fixture creates the dialog
 * on scripted prompts inside a private test folder. The window fixture adds a shown window and
 * finds its QTabWidget. The tests cover the starting tab, switching tabs only toggling page
 * visibility, Exit on each page ending the dialog with IDCANCEL, the About command running one
 * modal box, and where the page rectangle lies.
 */
#include "MainWindowForms.h"
#include "PageRectangle.h"
#include "ScheduleForms.h"
#include "TarnwickDlg.h"
#include "TarnwickWindow.h"
#include "TestSupport.h"
#include "qt/FormView.h"
#include "testing/ScriptedPrompts.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TarnwickShellTest : public testing::Test {
protected:
    void SetUp() override { dialog.Create(); }

    bool shown(const DialogPage& page) const { return page.IsWindowVisible(); }

    // Constructed before the dialog and destroyed after it, so the dialog works inside the test's
    // own folder for its whole life.
    TestFolder folder;
    ScriptedPrompts prompts;
    CTarnwickDlg dialog{prompts};
};

TEST_F(TarnwickShellTest, StartsOnTheGeneralPage) {
    EXPECT_EQ(dialog.GetWindowText(), QStringLiteral("时程播放器使用工具"));
    EXPECT_EQ(dialog.controls().items(MainWindowControl::Tabs),
              QStringList({"一般时程设置", "特殊时程设置", "特殊日期设置"}));
    EXPECT_EQ(dialog.controls().selection(MainWindowControl::Tabs), 0);
    EXPECT_TRUE(shown(dialog.m_pageGeneral));
    EXPECT_FALSE(shown(dialog.m_pageSpecial));
    EXPECT_FALSE(shown(dialog.m_pageDates));
    EXPECT_EQ(dialog.children().size(), 3u) << "the pages are created once, as children";
}

TEST_F(TarnwickShellTest, SwitchingTabsOnlyShowsAndHides) {
    // An unsaved change on the general page: the mode of the timer on screen.
    dialog.m_pageGeneral.controls().setSelection(ScheduleControl::Mode, 2);
    // Each step selects a tab and names which of the three pages must then be visible; the order
    // 2, 1, 0 leaves the first page and comes back to it last.
    const struct {
        int tab;
        bool general, special, dates;
    } steps[] = {{2, false, false, true}, {1, false, true, false}, {0, true, false, false}};
    for (const auto& step : steps) {
        ASSERT_TRUE(dialog.SelectEntry(MainWindowControl::Tabs, step.tab));
        EXPECT_EQ(shown(dialog.m_pageGeneral), step.general) << step.tab;
        EXPECT_EQ(shown(dialog.m_pageSpecial), step.special) << step.tab;
        EXPECT_EQ(shown(dialog.m_pageDates), step.dates) << step.tab;
    }
    EXPECT_EQ(dialog.m_pageGeneral.controls().selection(ScheduleControl::Mode), 2)
        << "a hidden page keeps its state";
}

TEST_F(TarnwickShellTest, ExitOnAnyPageClosesTheProgram) {
    for (int tab = 0; tab < 3; ++tab) {
        // Each pass calls Create again and installs a fresh listener, so the count of Ended events
        // belongs to that pass alone.
        dialog.Create();
        int ended = 0;
        dialog.setWindowListener(
            [&](WindowAspect aspect) { ended += aspect == WindowAspect::Ended; });
        dialog.SelectEntry(MainWindowControl::Tabs, tab);
        // The three pages share the id of their Exit button.
        ASSERT_TRUE(dialog.children()[tab]->Click(ScheduleControl::Exit)) << tab;
        EXPECT_EQ(ended, 1) << tab;
        EXPECT_EQ(dialog.result(), IDCANCEL);
    }
}

TEST_F(TarnwickShellTest, AboutRunsItsBoxModally) {
    dialog.OnSysCommand(CTarnwickDlg::IDM_ABOUTBOX);
    ASSERT_EQ(prompts.modalRuns.size(), 1u);
    EXPECT_EQ(prompts.modalRuns[0]->form().id, 100);
    // A system command other than IDM_ABOUTBOX must not add a second modal run.
    dialog.OnSysCommand(0xF060); // another system command
    EXPECT_EQ(prompts.modalRuns.size(), 1u);
}

TEST(PageRectangle, LiesBelowTheTabHeaders) {
    // Worked case: 600 by 500 gives x 1, y 20, width 599, height 480, which is one unit in from
    // the left and 20 down for the headers.
    EXPECT_EQ(PageRectangle(QRect(0, 0, 600, 500)), QRect(1, 20, 599, 480));
}

class TarnwickWindowTest : public TarnwickShellTest {
protected:
    void SetUp() override {
        TarnwickShellTest::SetUp();
        window = std::make_unique<TarnwickWindow>(dialog);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        tabs = window->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
    }

    std::vector<FormView*> pageViews() const {
        // Only direct children of the tab widget are gathered; the tests take index 0 as the
        // general page.
        const QList<FormView*> views = tabs->findChildren<FormView*>(Qt::FindDirectChildrenOnly);
        return {views.begin(), views.end()};
    }

    std::unique_ptr<TarnwickWindow> window;
    QTabWidget* tabs = nullptr;
};

TEST_F(TarnwickWindowTest, LaysThePagesOnTheTabControl) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("时程播放器使用工具"));
    const std::vector<FormView*> pages = pageViews();
    ASSERT_EQ(pages.size(), 3u);
    // Uses the tab bar's actual height hint, so the check follows whatever style is in use.
    const QRect expected = PageRectangle(tabs->rect(), tabs->tabBar()->sizeHint().height());
    for (FormView* page : pages)
        EXPECT_EQ(page->geometry(), expected);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());

    // Changes the tab through the bar itself, as a click would, rather than through the dialog's
    // SelectEntry.
    tabs->tabBar()->setCurrentIndex(2);
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[2]->isVisible());
}

TEST_F(TarnwickWindowTest, ExitButtonClosesTheWindow) {
    auto* exit = qobject_cast<QPushButton*>(pageViews()[0]->widget(ScheduleControl::Exit));
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TarnwickWindowTest, EnterMovesTheFocusLikeTab) {
    FormView* general = pageViews()[0];
    general->widget(ScheduleControl::OpenFolder)->setFocus();
    // Return on the folder button must move the focus on and must leave the window open.
    QTest::keyClick(general->widget(ScheduleControl::OpenFolder), Qt::Key_Return);
    EXPECT_TRUE(general->widget(ScheduleControl::Program)->hasFocus());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompts.folderTitles.empty()) << "Enter never presses a button";
}

} // namespace
