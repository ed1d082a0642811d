/*
 * Tests FormView on a window that is shown on screen. The tests check the kind of widget built for
 * each control and the tab order, that state changes appear at once, and that real clicks and keys
 * reach the page. They also check focus after a failed read-back and how Enter and Escape are
 * handled, along with DialogUnits scaling and NameFilterText.
 */
#include "qt/FormView.h"

#include "TestForm.h"
#include "qt/QtPrompts.h"
#include "qt/UpDownArrows.h"
#include "testing/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class FormViewTest : public testing::Test {
protected:
    // The page is created before the view is built, as FormView requires. The window must be
    // exposed before focus and clicks behave as they do on screen.
    void SetUp() override {
        page.Create();
        view = std::make_unique<FormView>(page);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    template <typename W>
    W* widget(int id) {
        // qobject_cast gives null when the widget is missing or of another kind. The EXPECT then
        // names the control and still hands the null back to the caller.
        auto* w = qobject_cast<W*>(view->widget(id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }

    ScriptedPrompts prompts;
    TestPage page{prompts};
    std::unique_ptr<FormView> view;
};

TEST_F(FormViewTest, BuildsEveryControlInTabOrder) {
    EXPECT_EQ(widget<QPushButton>(10)->text(), QStringLiteral("打开..."));
    EXPECT_EQ(widget<QComboBox>(12)->count(), 3);
    EXPECT_NE(widget<QRadioButton>(21), nullptr);
    EXPECT_NE(widget<QListWidget>(14), nullptr);
    EXPECT_NE(widget<UpDownArrows>(15), nullptr);
    EXPECT_NE(widget<QTreeWidget>(16), nullptr);
    EXPECT_TRUE(widget<QLineEdit>(17)->isReadOnly());
    // Exactly one QLabel is built among the view's children.
    EXPECT_EQ(view->findChildren<QLabel*>().size(), 1);

    std::vector<QWidget*> order;
    QWidget* w = view->widget(10);
    // Walks the focus chain once, from 10 back round to 10, keeping each tab stop. Keeping only
    // the expected widgets then ignores any others in the chain.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != view->widget(10));
    const std::vector<QWidget*> expected = {view->widget(10), view->widget(11), view->widget(12),
                                            view->widget(13), view->widget(14), view->widget(16),
                                            view->widget(17), view->widget(18)};
    std::vector<QWidget*> named;
    std::copy_if(order.begin(), order.end(), std::back_inserter(named), [&](QWidget* x) {
        return std::find(expected.begin(), expected.end(), x) != expected.end();
    });
    EXPECT_EQ(named, expected);
    // Radio 20 can take the focus by clicking but is not reached by Tab.
    EXPECT_EQ(view->widget(20)->focusPolicy(), Qt::ClickFocus) << "not a tab stop";
}

TEST_F(FormViewTest, StateChangesShowAtOnce) {
    Controls& c = page.controls();
    // Every change goes through Controls alone. The widget checks that follow pass with no turn of
    // the event loop, so the view updates straight away.
    c.setText(11, "12");
    c.setSelection(12, 1);
    c.setEnabled(10, false);
    c.setVisible(13, false);
    c.setChecked(21, true);
    c.setItems(14, {"一.mp3", "二.mp3"});
    c.setSelection(14, 1);
    c.setColumns(16, {{"序号", 45}, {"类型", 80}});
    c.insertRow(16, 0, "1");
    c.setCell(16, 0, 1, QStringLiteral("音乐定时"));

    EXPECT_EQ(widget<QLineEdit>(11)->text(), "12");
    EXPECT_EQ(widget<QComboBox>(12)->currentIndex(), 1);
    EXPECT_FALSE(view->widget(10)->isEnabled());
    EXPECT_FALSE(view->widget(13)->isVisible());
    EXPECT_TRUE(widget<QRadioButton>(21)->isChecked());
    EXPECT_EQ(widget<QListWidget>(14)->currentRow(), 1);
    auto* tree = widget<QTreeWidget>(16);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("音乐定时"));
    // The width of 45 reaches the tree unchanged.
    EXPECT_EQ(tree->columnWidth(0), 45);
}

TEST_F(FormViewTest, UserActsReachThePage) {
    QTest::mouseClick(widget<QPushButton>(10), Qt::LeftButton);
    EXPECT_EQ(page.opened, 1);

    QTest::mouseClick(widget<QCheckBox>(13), Qt::LeftButton);
    EXPECT_TRUE(page.controls().isChecked(13));

    // With 20 checked, clicking 21 moves the group's check to index 1 and unchecks 20's button. A
    // second click on the checked radio must not uncheck it.
    page.controls().setChecked(20, true);
    QTest::mouseClick(widget<QRadioButton>(21), Qt::LeftButton);
    EXPECT_EQ(page.controls().checkedIndex(20), 1);
    EXPECT_FALSE(widget<QRadioButton>(20)->isChecked());
    QTest::mouseClick(widget<QRadioButton>(21), Qt::LeftButton);
    EXPECT_TRUE(widget<QRadioButton>(21)->isChecked()) << "a second click keeps it checked";

    auto* edit = widget<QLineEdit>(11);
    page.controls().setText(11, {});
    edit->setFocus();
    // Typing "4x2" into the empty box leaves "42", because the letter never reaches the page.
    QTest::keyClicks(edit, "4x2");
    EXPECT_EQ(page.controls().text(11), "42") << "digits only";

    // Emitting activated directly, as a user's pick would, runs the page's choice command once.
    emit widget<QComboBox>(12)->activated(2);
    EXPECT_EQ(page.controls().selection(12), 2);
    EXPECT_EQ(page.choices, 1);

    auto* typed = widget<QComboBox>(18);
    typed->setFocus();
    // Typing 7, which matches no entry, clears the page's selection while the box keeps showing 7.
    QTest::keyClicks(typed->lineEdit(), "7");
    EXPECT_EQ(page.controls().selection(18), -1);
    EXPECT_EQ(typed->currentText(), "7") << "losing the selection keeps the typed text";

    // The signal is emitted directly, without going through the arrow buttons.
    emit widget<UpDownArrows>(15)->stepped(-1);
    EXPECT_EQ(page.steps, std::vector<int>{-1});
}

TEST_F(FormViewTest, ValidationFailureFocusesAndSelectsTheBox) {
    auto* edit = widget<QLineEdit>(11);
    page.controls().setText(11, "1500");
    // 1500 is out of range, so the failure moves the real focus to the box and selects all of its
    // text.
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "1500");
}

TEST_F(FormViewTest, EnterMovesTheFocusLikeTab) {
    view->widget(10)->setFocus();
    // Both Return and keypad Enter move the focus from 10 to 11 and then to 12, and the button at
    // 10 is never pressed.
    QTest::keyClick(view->widget(10), Qt::Key_Return);
    EXPECT_TRUE(view->widget(11)->hasFocus());
    QTest::keyClick(view->widget(11), Qt::Key_Enter);
    EXPECT_TRUE(view->widget(12)->hasFocus());
    EXPECT_EQ(page.opened, 0) << "Enter never presses a button";
}

TEST(FormViewKeys, SwallowRuleIgnoresReturnAndEscape) {
    FormTemplate form = TestForm();
    // With SwallowReturnAndEscape, neither key moves the focus or hides the view.
    form.keys = KeyRule::SwallowReturnAndEscape;
    ScriptedPrompts prompts;
    DialogPage page(form, prompts);
    page.Create();
    FormView view(page);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.widget(10)->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(view.widget(10), key);
    EXPECT_TRUE(view.widget(10)->hasFocus());
    EXPECT_TRUE(view.isVisible());
}

TEST(DialogUnits, ScaleByTheFontsBaseUnits) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(16);
    const DialogUnits units(font);
    // With a 16-pixel font, 8 vertical units are 16 pixels and 4 units are 8 pixels.
    EXPECT_EQ(units.y(8), 16) << "the em height, not the line height";
    EXPECT_EQ(units.y(4), 8);
    // rect takes left, top, width and height in units. Top 8 becomes 16 pixels and height 16
    // becomes 32. The width is the scaled right edge at 12 minus the scaled left edge at 4.
    const QRect r = units.rect({4, 8, 8, 16});
    EXPECT_EQ(r.top(), 16);
    EXPECT_EQ(r.height(), 32);
    EXPECT_EQ(r.width(), units.x(12) - units.x(4));
}

TEST(QtPromptsFilter, OffersEveryExtensionInBothCases) {
    // Each extension appears in both cases, lower case first, in the order the extensions are
    // given.
    EXPECT_EQ(NameFilterText({QStringLiteral("音乐文件"), {"MP3", "wma"}}),
              QStringLiteral("音乐文件 (*.mp3 *.MP3 *.wma *.WMA)"));
}

} // namespace
