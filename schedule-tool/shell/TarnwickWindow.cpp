#include "TarnwickWindow.h"

#include "MainWindowForms.h"
#include "PageRectangle.h"
#include "TarnwickDlg.h"
#include "qt/FormView.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TarnwickWindow::TarnwickWindow(CTarnwickDlg& dialog, QWidget* parent)
    : QDialog(parent)
    , m_dialog(dialog)
    , m_view(new FormView(dialog, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedSize(m_view->size());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_view, &FormView::ended, this, &QDialog::done);
    placePages();
}

void TarnwickWindow::placePages() {
    auto* tabs = qobject_cast<QTabWidget*>(m_view->widget(MainWindowControl::Tabs));
    auto* about = new QToolButton(tabs);
    about->setText(QStringLiteral("关于 Tarnwick(&A)..."));
    about->setAutoRaise(true);
    about->setFocusPolicy(Qt::NoFocus);
    tabs->setCornerWidget(about, Qt::TopRightCorner);
    connect(about, &QToolButton::clicked, this,
            [this] { m_dialog.OnSysCommand(CTarnwickDlg::IDM_ABOUTBOX); });

    const QRect pages = PageRectangle(tabs->rect(), tabs->tabBar()->sizeHint().height());
    for (FormView* page : m_view->findChildren<FormView*>(Qt::FindDirectChildrenOnly)) {
        page->setParent(tabs);
        page->setFixedSize(pages.size());
        page->move(pages.topLeft());
        page->setVisible(page->page().IsWindowVisible());
    }
}
