/*
 * Moves each page view onto the tab control's page area and adds an About button in the tab bar's
 * corner that sends the About command to the dialog.
 */
#include "TarnwickWindow.h"

#include "MainWindowForms.h"
#include "PageRectangle.h"
#include "TarnwickDlg.h"
#include "qt/FormView.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

TarnwickWindow::TarnwickWindow(CTarnwickDlg& dialog, QWidget* parent)
    : FormDialog(dialog, parent)
    , m_dialog(dialog) {
    placePages();
    addAboutEntry();
}

void TarnwickWindow::placePages() {
    auto* tabs = qobject_cast<QTabWidget*>(view()->widget(MainWindowControl::Tabs));
    // The page area is the tab control's rectangle less one pixel on the left and, on top, the tab
    // bar's actual height instead of the default 20.
    const QRect pages = PageRectangle(tabs->rect(), tabs->tabBar()->sizeHint().height());
    for (FormView* page : view()->findChildren<FormView*>(Qt::FindDirectChildrenOnly)) {
        page->setParent(tabs);
        page->setFixedSize(pages.size());
        page->move(pages.topLeft());
        // Each view's visibility follows its page's own state, as the dialog last set it.
        page->setVisible(page->page().IsWindowVisible());
    }
}

void TarnwickWindow::addAboutEntry() {
    auto* tabs = qobject_cast<QTabWidget*>(view()->widget(MainWindowControl::Tabs));
    auto* about = new QToolButton(tabs);
    about->setText(QStringLiteral("关于 Tarnwick(&A)..."));
    about->setAutoRaise(true);
    about->setFocusPolicy(Qt::NoFocus);
    tabs->setCornerWidget(about, Qt::TopRightCorner);
    connect(about, &QToolButton::clicked, this,
            [this] { m_dialog.OnSysCommand(CTarnwickDlg::IDM_ABOUTBOX); });
}
