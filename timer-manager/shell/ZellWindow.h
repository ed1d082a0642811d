#pragma once

#include <QDialog>

class CZellDlg;
class FormView;

// The main window on screen: the view of form 102 with the editor page inside it. Return and
// Escape do nothing here either, so only the close box ends the program.
class ZellWindow : public QDialog {
public:
    explicit ZellWindow(CZellDlg& dialog, QWidget* parent = nullptr);

    FormView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormView* m_view;
};
