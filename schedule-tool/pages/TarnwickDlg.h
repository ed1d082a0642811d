#pragma once

#include "Para1.h"
#include "Para2.h"
#include "Para3.h"
#include "dialog/DialogPage.h"

// The main window: a tab control that carries the general schedule page, the special
// schedule page and the special date page. The pages are created once and only shown or
// hidden, so a hidden page keeps everything it holds.
class CTarnwickDlg : public DialogPage {
public:
    static constexpr int IDM_ABOUTBOX = 0x10;

    explicit CTarnwickDlg(Prompts& prompts);

    void OnSelchangeTab();
    void OnSysCommand(int command);

    CPara1 m_pageGeneral;
    CPara2 m_pageSpecial;
    CPara3 m_pageDates;

protected:
    bool OnInitDialog() override;

private:
    void showPage(int index);
};
