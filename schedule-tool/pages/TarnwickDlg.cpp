/*
 * Holds the three pages and shows one at a time to follow the tab selection. Exit on any page ends
 * this dialog, and a system command opens the About box.
 */
#include "TarnwickDlg.h"

#include "AboutDlg.h"
#include "MainWindowForms.h"
#include "dialog/Prompts.h"

CTarnwickDlg::CTarnwickDlg(Prompts& prompts)
    : DialogPage(MainWindowForm(), prompts)
    , m_pageGeneral(prompts)
    , m_pageSpecial(prompts)
    , m_pageDates(prompts) {
    onSelectionChanged(MainWindowControl::Tabs, [this] { OnSelchangeTab(); });
    // Exit on any page closes the whole program; closing saves nothing.
    const auto close = [this] { EndDialog(IDCANCEL); };
    m_pageGeneral.setCloseRequest(close);
    m_pageSpecial.setCloseRequest(close);
    m_pageDates.setCloseRequest(close);
}

bool CTarnwickDlg::OnInitDialog() {
    DialogPage::OnInitDialog();
    SetWindowText(QStringLiteral("时程播放器使用工具"));
    controls().setItems(MainWindowControl::Tabs,
                        {QStringLiteral("一般时程设置"), QStringLiteral("特殊时程设置"),
                         QStringLiteral("特殊日期设置")});
    controls().setSelection(MainWindowControl::Tabs, 0);
    CreateChild(m_pageGeneral);
    CreateChild(m_pageSpecial);
    CreateChild(m_pageDates);
    // Page 0 is shown to match the tab selected just above.
    showPage(0);
    return true;
}

void CTarnwickDlg::OnSelchangeTab() {
    showPage(controls().selection(MainWindowControl::Tabs));
}

void CTarnwickDlg::showPage(int index) {
    // An index outside the three tabs, such as a negative one, changes nothing, so the page
    // already shown stays visible.
    if (index < 0 || index > 2)
        return;
    m_pageGeneral.ShowWindow(index == 0);
    m_pageSpecial.ShowWindow(index == 1);
    m_pageDates.ShowWindow(index == 2);
}

void CTarnwickDlg::OnSysCommand(int command) {
    // The low four bits are masked off before the comparison, so 0x13 still counts as the About
    // command 0x10.
    if ((command & 0xFFF0) != IDM_ABOUTBOX)
        return;
    CAboutDlg about(prompts());
    prompts().runModal(about);
}
