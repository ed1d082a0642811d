#pragma once

#include "BaseInfo.h"
#include "dialog/DialogPage.h"

// The main window: no controls of its own, a title by language, and the editor page inside.
class CZellDlg : public DialogPage {
public:
    explicit CZellDlg(Prompts& prompts);
    ~CZellDlg() override;

protected:
    bool OnInitDialog() override;

private:
    CBaseInfo m_baseInfo;
};
