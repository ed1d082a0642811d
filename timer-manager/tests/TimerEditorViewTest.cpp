/*
 * Builds the real main window: a CZellDlg created from its forms and shown on screen through a
 * FormDialog, with the editor page g_pBaseInfo and its music and radio panels as FormView
 * children. The tests find widgets by control id inside those views. They check the texts in both
 * languages, where the panels sit, that Return and Escape never close the window, and that the
 * overview button lists only timers already saved to the file.
 */
#include "BaseInfo.h"
#include "BaseInfoForm.h"
#include "CheckTimeDlg.h"
#include "Language.h"
#include "TimerFile.h"
#include "ZellDlg.h"
#include "qt/FormDialog.h"
#include "qt/FormView.h"
#include "testing/ScriptedPrompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

using namespace BaseInfoControl;

// The main window as the program shows it, with the editor page and its panels inside.
class TimerEditorView : public testing::Test {
protected:
    void SetUp() override {
        g_strFolder.clear();
        // TimerFilePath joins the folder with this file name, so every test uses the same file
        // name.
        g_strFileName = QStringLiteral("TIME1000.DAT");
    }

    void TearDown() override {
        // The window is built over *dialog, so it is destroyed before the dialog it refers to.
        window.reset();
        dialog.reset();
        g_strFolder.clear();
        g_nLanguage = 0;
    }

    void open(int language) {
        // The old window is dropped before the language changes, and the dialog is built again so
        // its texts follow the new flag.
        window.reset();
        g_nLanguage = language;
        dialog = std::make_unique<CZellDlg>(prompts);
        dialog->Create();
        window = std::make_unique<FormDialog>(*dialog);
        window->show();
        // Waiting until the window is exposed lets focus changes and key clicks reach its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The view of a page or panel inside the main window.
    FormView* viewOf(const DialogPage* page) const {
        for (FormView* v : window->findChildren<FormView*>()) {
            if (&v->page() == page)
                return v;
        }
        ADD_FAILURE() << "no view of form " << page->form().id;
        return nullptr;
    }

    template <typename W>
    W* control(int id) const {
        // qobject_cast gives null when the widget is missing or of another class, and the EXPECT
        // reports that control.
        auto* w = qobject_cast<W*>(viewOf(g_pBaseInfo)->widget(id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }

    ScriptedPrompts prompts;
    std::unique_ptr<CZellDlg> dialog;
    std::unique_ptr<FormDialog> window;
};

TEST_F(TimerEditorView, ShowsThePageInEitherLanguage) {
    const struct {
        int language;
        const char* title;
        QStringList texts; // 1001, 1061, 1089, 1069
        const char* frame;
        const char* firstProgram;
    } cases[] = {
        {0, "定时管理器", {"选择文件路径", "收音定时", "程序选择:", "删除"}, "定时类型", "程序一"},
        {1, "Timing Manager", {"File Path", "FM", "Schedule:", "Delete"}, "Timing type", "First"},
    };
    for (const auto& k : cases) {
        open(k.language);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(k.title));
        EXPECT_TRUE(viewOf(g_pBaseInfo)->isVisible());
        EXPECT_EQ(
            QStringList({control<QPushButton>(SelectPath)->text(),
                         control<QRadioButton>(RadioType)->text(), control<QLabel>(1089)->text(),
                         control<QPushButton>(DeleteSave)->text()}),
            k.texts);
        EXPECT_EQ(control<QComboBox>(Program)->itemText(0), QString::fromUtf8(k.firstProgram));
        // Minute items start at 0, so item 7 reads "7".
        EXPECT_EQ(control<QComboBox>(StartMinute)->itemText(7), "7");
        EXPECT_FALSE(control<QPushButton>(AddSave)->isEnabled());

        // Both panels lie in the timer-type frame, the music panel shown.
        auto* frame = control<QGroupBox>(1096);
        EXPECT_EQ(frame->title(), QString::fromUtf8(k.frame));
        for (const DialogPage* panel : std::array<DialogPage*, 2>{g_pMusicDlg, g_pFmDlg})
            EXPECT_TRUE(frame->geometry().contains(viewOf(panel)->geometry()));
        EXPECT_TRUE(viewOf(g_pMusicDlg)->isVisible());
        EXPECT_FALSE(viewOf(g_pFmDlg)->isVisible());
    }
}

TEST_F(TimerEditorView, ReturnAndEscapeDoNothingAnywhere) {
    open(0);
    QWidget* const targets[] = {
        control<QPushButton>(SelectPath), control<QLineEdit>(Path),
        viewOf(g_pMusicDlg)->widget(1055),
        window.get(), // no control has the focus
    };
    for (QWidget* target : targets) {
        if (target != window.get())
            target->setFocus();
        else if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
        EXPECT_TRUE(window->isVisible()) << target->metaObject()->className();
    }
    // An empty folder-prompt log shows that no key pressed the path button.
    EXPECT_TRUE(prompts.folderTitles.empty()) << "no button was pressed";
    // A result of 0 means nothing ended the dialog.
    EXPECT_EQ(window->result(), 0);
}

TEST_F(TimerEditorView, TheOverviewListsTheSavedTimersOnly) {
    QTemporaryDir card;
    ASSERT_TRUE(card.isValid());
    open(0);
    // The folder prompt opened by the path button takes this queued answer.
    prompts.folders << card.path();
    QTest::mouseClick(control<QPushButton>(SelectPath), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(AddSave), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(Current)->text(), "1");
    // Emitting activated changes the page's hour without saving it, so the overview must still
    // show the stored 00:00:00.
    emit control<QComboBox>(StartHour)->activated(5); // shown, not saved

    std::vector<QStringList> rows;
    // Replaces the modal run: it creates the overview and copies its rows before the dialog
    // returns.
    prompts.modal = [&rows](DialogPage& overview) {
        overview.Create();
        rows = g_dlgCheckTime.controls().rows(1085);
        return IDOK;
    };
    QTest::mouseClick(control<QPushButton>(ViewTimers), Qt::LeftButton);
    // Exactly one modal run took place, and it was the overview's.
    ASSERT_EQ(prompts.modalRuns, std::vector<DialogPage*>{&g_dlgCheckTime});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "00:00:00");
    EXPECT_EQ(control<QComboBox>(StartHour)->currentIndex(), 5) << "the page is not changed";
}

} // namespace
