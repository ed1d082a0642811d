/*
 * Hosts one FormView in a fixed-size top-level dialog. The view's ended signal closes the dialog
 * with the page's result, and run() turns Qt's Rejected into IDCANCEL.
 */
#include "FormDialog.h"

#include "FormView.h"
#include "dialog/Prompts.h"

#include <QKeyEvent>
#include <QVBoxLayout>

FormDialog::FormDialog(DialogPage& page, QWidget* parent)
    : QDialog(parent)
    , m_view(new FormView(page, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The view has already sized itself from the form's size, so the dialog follows the form
    // exactly.
    setFixedSize(m_view->size());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_view, &FormView::ended, this, &QDialog::done);
}

int FormDialog::run() {
    const int result = exec();
    // Rejected comes from the close box or QDialog's own Escape; a result passed to done by the
    // page, such as IDOK, is returned unchanged.
    return result == QDialog::Rejected ? IDCANCEL : result;
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // Only keys that no control's filter took arrive here. Under DialogDefault, ending goes
    // through the page, whose ended signal then calls done. Keys the rule leaves alone go to
    // QDialog.
    switch (m_view->page().form().keys) {
    case KeyRule::SwallowReturnAndEscape:
        if (enter || escape)
            return event->accept();
        break;
    case KeyRule::EnterAsTab:
        if (enter) {
            focusNextChild();
            return event->accept();
        }
        break;
    case KeyRule::DialogDefault:
        if (enter || escape) {
            m_view->page().EndDialog(enter ? IDOK : IDCANCEL);
            return event->accept();
        }
        break;
    }
    QDialog::keyPressEvent(event);
}
