/*
 * Shows the schedule form through FormView and checks the Qt widgets the view builds. Each control
 * id must reach a widget, and the tab order must match the form's table. Clicks and combo picks
 * must reach the page's commands, with the widgets following the page's state, and Enter must move
 * focus like Tab. ShownPage shows the page before its view and waits until the view is exposed, so
 * focus and clicks act on a live window.
 */
#include "PageFixture.h"
#include "qt/FormView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace ScheduleControl;

// The tab stops of the form, in order, as the form's table gives them.
std::vector<int> TabStops(bool special) {
    // The special form skips the seven ids inserted below, so its list is seven ids shorter than
    // the general one.
    std::vector<int> ids = {1048, 1000, 1001, 1002, 1041, 1042, 1046, 1043, 1044, 1047};
    if (!special)
        ids.insert(ids.end(), {1007, 1008, 1009, 1010, 1011, 1012, 1013});
    ids.insert(ids.end(), {1014, 1015, 1016, 1017, 1018, 1049, 1050, 1051, 1052, 1021, 1031, 1053,
                           1054, 1055, 1056, 1057, 1058, 1020, 1037, 1038, 1034, 1023, 1024, 1025,
                           1019, 1033, 1032, 1022, 1026, 1027, 1035, 1036, 1028, 1029, 1030, 1045});
    return ids;
}

struct ShownPage : PageFixture {
    explicit ShownPage(bool special = false)
        : PageFixture(special)
        , view(**this) {
        page->ShowWindow(true);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    template <typename W>
    W* widget(int id) {
        // Gives null when the id has no widget or its widget is not a W; the tests dereference the
        // result, so they rely on both holding.
        return qobject_cast<W*>(view.widget(id));
    }

    FormView view;
};

TEST(SchedulePageView, BuildsEveryControlInTabOrder) {
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "special" : "general");
        ShownPage page(special);
        const std::vector<int> expected = TabStops(special);
        std::vector<int> order;
        QWidget* w = page.view.widget(expected.front());
        ASSERT_NE(w, nullptr);
        // Walks the focus chain once round from the first expected widget and keeps the id of each
        // visited widget that takes Tab focus. Comparing with expected then checks both that every
        // stop is present and that the order is right; widgets outside the list are skipped.
        do {
            for (int id : expected) {
                if (page.view.widget(id) == w && (w->focusPolicy() & Qt::TabFocus))
                    order.push_back(id);
            }
            w = w->nextInFocusChain();
        } while (w != page.view.widget(expected.front()));
        EXPECT_EQ(order, expected);
        // The two storage radios exist but are not Tab stops, so they never enter the order
        // gathered above.
        for (int radio : {InternalMemory, ExternalCard}) {
            ASSERT_NE(page.view.widget(radio), nullptr);
            EXPECT_FALSE(page.view.widget(radio)->focusPolicy() & Qt::TabFocus);
        }
        EXPECT_EQ(page.view.widget(Sunday) != nullptr, !special);
    }
}

TEST(SchedulePageView, ClicksReachTheCommandsAndWidgetsFollow) {
    ShownPage page;
    // Queues the card path as the answer to the folder chooser that OpenFolder raises.
    page.prompts.folders << page.card();
    QTest::mouseClick(page.widget<QPushButton>(OpenFolder), Qt::LeftButton);
    EXPECT_EQ(page.widget<QLineEdit>(Folder)->text(), page.card());
    EXPECT_EQ(page.widget<QLineEdit>(TimerNumber)->text(), "1");
    EXPECT_EQ(page.widget<QComboBox>(Program)->currentText(), "第一组程序");
    EXPECT_FALSE(page.view.widget(Frequency)->isEnabled());

    // Emits the signal a user pick sends, so the mode change goes through the view's wiring and
    // not through a setter.
    emit page.widget<QComboBox>(Mode)->activated(1);
    EXPECT_EQ(page->m_timer.mode, 1);
    EXPECT_TRUE(page.view.widget(Frequency)->isEnabled());
    EXPECT_EQ(page.widget<QComboBox>(Frequency)->currentText(), "87.5MHz");
    EXPECT_FALSE(page.view.widget(MusicList)->isEnabled());

    // Saving moves on to the next timer number and resets the mode to 0, which enables the music
    // list again.
    QTest::mouseClick(page.widget<QPushButton>(SaveTimer), Qt::LeftButton);
    EXPECT_EQ(page.lastMessage(), "保存成功！");
    EXPECT_EQ(page.widget<QLineEdit>(TimerNumber)->text(), "2");
    EXPECT_EQ(page.widget<QComboBox>(Mode)->currentIndex(), 0);
    EXPECT_TRUE(page.view.widget(MusicList)->isEnabled());
}

TEST(SchedulePageView, EnterMovesTheFocusLikeTab) {
    ShownPage page;
    page.view.widget(Program)->setFocus();
    QTest::keyClick(page.view.widget(Program), Qt::Key_Return);
    EXPECT_TRUE(page.view.widget(TimerNumber)->hasFocus());
    page.view.widget(Exit)->setFocus();
    int closes = 0;
    page->setCloseRequest([&] { ++closes; });
    // Enter on Exit wraps focus round to Folder, the first stop, without running the close
    // request.
    QTest::keyClick(page.view.widget(Exit), Qt::Key_Enter);
    EXPECT_TRUE(page.view.widget(Folder)->hasFocus());
    EXPECT_EQ(closes, 0) << "Enter never presses a button";
}

} // namespace
