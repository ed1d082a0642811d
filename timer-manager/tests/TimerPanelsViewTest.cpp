/*
 * Drives the three timer pages through a real Qt view. Each page is created, wrapped in a FormView
 * and shown. The tests then look up widgets by control id, walk the focus chain, and send keys and
 * mouse clicks. The music and radio pages take a ScriptedPrompts object. The check-time page is
 * the global g_dlgCheckTime, so each test calls Create on it again before showing it.
 */
#include "CheckTimeDlg.h"
#include "FmTimeEditDlg.h"
#include "MusicTimeEditDlg.h"
#include "qt/FormView.h"
#include "testing/ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Shows a created page in a view of its own, as the page holding it would.
std::unique_ptr<FormView> Show(DialogPage& page) {
    page.ShowWindow(true);
    auto view = std::make_unique<FormView>(page);
    view->show();
    // Waiting for exposure lets the later key and mouse clicks reach a mapped window. A failed
    // wait is only recorded, and the view is still returned.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

// The named controls that Tab visits, in the order it visits them.
std::vector<int> TabOrder(const FormView& view, const FormTemplate& form) {
    // Maps each tab-focusable widget to its control id, so widgets that Tab visits but no listed
    // control owns are skipped during the walk.
    std::map<QWidget*, int> ids;
    for (const ControlTemplate& c : form.controls) {
        if (QWidget* w = view.widget(c.id); w && (w->focusPolicy() & Qt::TabFocus))
            ids[w] = c.id;
    }
    std::vector<int> order;
    QWidget* first = view.widget(form.controls.front().id);
    QWidget* w = first;
    do {
        if (ids.count(w))
            order.push_back(ids[w]);
        w = w->nextInFocusChain();
    } while (w != first && order.size() < ids.size());
    return order;
}

TEST(TimerPanelsView, FormsBuildEveryNamedControlInTabOrder) {
    ScriptedPrompts prompts;
    CMusicTimeEditDlg music(prompts);
    CFmTimeEditDlg radio(prompts);
    const struct {
        DialogPage& page;
        std::vector<int> tabOrder;
    } cases[] = {
        {music, {1055, 1056, 1057, 1065, 1067, 1058, 1063}},
        {radio, {1064}},
        {g_dlgCheckTime, {1085, 1001}},
    };
    for (const auto& c : cases) {
        c.page.Create();
        const auto view = Show(c.page);
        for (const ControlTemplate& control : c.page.form().controls) {
            // Controls marked kUnnamedControl need no widget of their own, so only named ids must
            // resolve.
            if (control.id != kUnnamedControl) {
                EXPECT_NE(view->widget(control.id), nullptr) << control.id;
            }
        }
        EXPECT_EQ(TabOrder(*view, c.page.form()), c.tabOrder) << "form " << c.page.form().id;
    }
}

TEST(TimerPanelsView, PanelsSwallowReturnAndEscape) {
    ScriptedPrompts prompts;
    CMusicTimeEditDlg music(prompts);
    CFmTimeEditDlg radio(prompts);
    music.Create();
    radio.Create();
    // Each page is tested through its first tab stop from the table in the previous test.
    for (auto [page, id] : {std::pair<DialogPage*, int>{&music, 1055}, {&radio, 1064}}) {
        const auto view = Show(*page);
        QWidget* box = view->widget(id);
        box->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(box, key);
        // Keeping focus and visibility shows that none of the three keys closed the page or moved
        // focus away. The checks after the loop show the values stayed at their start: selection 0
        // and text "0".
        EXPECT_TRUE(box->hasFocus()) << id;
        EXPECT_TRUE(view->isVisible()) << id;
    }
    EXPECT_EQ(radio.controls().selection(1064), 0);
    EXPECT_EQ(music.controls().text(1055), "0");
}

TEST(TimerPanelsView, MusicArrowsStepTheirNumber) {
    ScriptedPrompts prompts;
    CMusicTimeEditDlg music(prompts);
    music.Create();
    const auto view = Show(music);
    auto* box = qobject_cast<QLineEdit*>(view->widget(1055));
    const auto arrows = view->widget(1059)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // The two arrows are told apart by arrow type, not by child order.
    const bool upFirst = arrows[0]->arrowType() == Qt::UpArrow;
    QToolButton* up = arrows[upFirst ? 0 : 1];
    QToolButton* down = arrows[upFirst ? 1 : 0];

    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(box->text(), "2");
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    // Starting from "0", two ups give 2. Three downs then give 1, 0 and 999, so stepping below
    // zero wraps to the top.
    EXPECT_EQ(box->text(), "999");
}

TEST(TimerPanelsView, OverviewEndsWithOkOrCancel) {
    const struct {
        Qt::Key key; // Qt::Key_unknown: the "返回" button
        int result;
    } cases[] = {{Qt::Key_unknown, IDOK}, {Qt::Key_Return, IDOK}, {Qt::Key_Escape, IDCANCEL}};
    for (const auto& c : cases) {
        // g_dlgCheckTime is global, so it is created again for each case before a new view shows
        // it.
        g_dlgCheckTime.Create();
        const auto view = Show(g_dlgCheckTime);
        QSignalSpy ended(view.get(), &FormView::ended);
        if (c.key == Qt::Key_unknown)
            QTest::mouseClick(view->widget(1001), Qt::LeftButton);
        else
            QTest::keyClick(view->widget(1085), c.key);
        // Each case must emit exactly one ended signal, and its first argument carries the result
        // code.
        ASSERT_EQ(ended.count(), 1);
        EXPECT_EQ(ended.at(0).at(0).toInt(), c.result);
    }
}

} // namespace
