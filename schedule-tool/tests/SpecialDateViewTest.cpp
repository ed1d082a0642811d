/*
 * Drives the special-date page through a FormView on screen, checking focus order, Enter acting
 * like Tab, and the list after an Add. The fixture builds the page on scripted prompts and wraps
 * it in a view that starts hidden. It shows the view only through the page's own ShowWindow, then
 * waits for exposure before any test sends input.
 */
#include "Para3.h"
#include "SpecialDateForm.h"
#include "qt/FormView.h"
#include "testing/ScriptedPrompts.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace SpecialDateControl;

namespace {

class SpecialDateViewTest : public testing::Test {
protected:
    void SetUp() override {
        page.Create();
        view = std::make_unique<FormView>(page);
        // The view must stay hidden when it is built, so its visibility follows the page rather
        // than the widget's creation.
        ASSERT_FALSE(view->isVisible()) << "the shell shows the page";
        page.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    ScriptedPrompts prompts;
    // prompts is declared before page, so it is already constructed when page takes a reference to
    // it.
    CPara3 page{prompts};
    std::unique_ptr<FormView> view;
};

TEST_F(SpecialDateViewTest, TabVisitsTheControlsInFormOrder) {
    const std::vector<int> ids = {OpenFolder, Program, Month,  Day,  Add,
                                  DateList,   Save,    Delete, Exit, Folder};
    std::vector<int> visited;
    QWidget* w = view->widget(OpenFolder);
    // Walks the whole focus chain once, from OpenFolder back to it. Only widgets of the listed ids
    // are recorded, so other widgets are skipped while the order of the listed ones is kept.
    do {
        for (int id : ids) {
            if (view->widget(id) == w)
                visited.push_back(id);
        }
        w = w->nextInFocusChain();
    } while (w != view->widget(OpenFolder));
    EXPECT_EQ(visited, ids);
    // 1060 has no enumerator here; its widget is expected to take no focus at all.
    EXPECT_EQ(view->widget(1060)->focusPolicy(), Qt::NoFocus) << "labels are no tab stops";
}

TEST_F(SpecialDateViewTest, EnterMovesTheFocusLikeTab) {
    view->widget(OpenFolder)->setFocus();
    QTest::keyClick(view->widget(OpenFolder), Qt::Key_Return);
    EXPECT_TRUE(view->widget(Program)->hasFocus());
    // The second key goes to whichever widget holds focus now, and uses the keypad Enter, so both
    // Return and Enter are covered.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_TRUE(view->widget(Month)->hasFocus());
    EXPECT_TRUE(prompts.folderTitles.empty()) << "Enter never presses a button";
}

TEST_F(SpecialDateViewTest, AddShowsTheNewLineSelected) {
    QTest::mouseClick(qobject_cast<QPushButton*>(view->widget(Add)), Qt::LeftButton);
    auto* list = qobject_cast<QListWidget*>(view->widget(DateList));
    ASSERT_EQ(list->count(), 1);
    // With Month and Day left as they start, Add gives month 01, day 01, and the list selects that
    // row.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("01月01日"));
    EXPECT_EQ(list->currentRow(), 0);
}

} // namespace
