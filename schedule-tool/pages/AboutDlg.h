#pragma once

#include "dialog/DialogPage.h"

// The About box: the program's name, version and purpose, and one button that closes it.
class CAboutDlg : public DialogPage {
public:
    explicit CAboutDlg(Prompts& prompts);

protected:
    bool OnInitDialog() override;
};
