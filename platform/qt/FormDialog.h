#pragma once

#include <QDialog>

class DialogPage;
class FormView;

// A top-level window around a pop-up form: sized to the form, ended when its page ends, and
// keeping the form's key rule for keys that reach the window itself, where no control has
// the focus.
class FormDialog : public QDialog {
public:
    explicit FormDialog(DialogPage& page, QWidget* parent = nullptr);

    FormView* view() const { return m_view; }
    // Runs the window modally; IDOK or IDCANCEL as the page ended it, IDCANCEL for the close
    // box.
    int run();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormView* m_view;
};
