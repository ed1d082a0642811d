#pragma once

#include "qt/FormDialog.h"

class CTarnwickDlg;

// The main window on screen: form 102 with the three pages laid on its tab control, and the
// About entry in the tab bar's corner (most window managers give a program no way into the
// window's system menu).
class TarnwickWindow : public FormDialog {
public:
    explicit TarnwickWindow(CTarnwickDlg& dialog, QWidget* parent = nullptr);

private:
    void placePages();
    void addAboutEntry();

    CTarnwickDlg& m_dialog;
};
