#pragma once

#include <QDialog>

class CTarnwickDlg;
class FormView;

// The main window on screen: the view of form 102 with the three pages laid on its tab
// control, the program's icon, and the About entry in the tab bar's corner (most window
// managers give a program no way into the window's system menu).
class TarnwickWindow : public QDialog {
public:
    explicit TarnwickWindow(CTarnwickDlg& dialog, QWidget* parent = nullptr);

private:
    void placePages();

    CTarnwickDlg& m_dialog;
    FormView* m_view;
};
