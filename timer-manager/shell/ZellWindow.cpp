#include "ZellWindow.h"

#include "ZellDlg.h"
#include "qt/FormView.h"

#include <QKeyEvent>
#include <QVBoxLayout>

ZellWindow::ZellWindow(CZellDlg& dialog, QWidget* parent)
    : QDialog(parent)
    , m_view(new FormView(dialog, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedSize(m_view->size());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void ZellWindow::keyPressEvent(QKeyEvent* event) {
    // The form's key rule covers the controls; a key that reaches the window itself would
    // otherwise reject the dialog (Escape) or look for a default button (Return).
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
