#include "ZellDlg.h"

#include "Language.h"
#include "ZellForm.h"

CZellDlg::CZellDlg(Prompts& prompts)
    : DialogPage(ZellForm(), prompts)
    , m_baseInfo(prompts) {}

CZellDlg::~CZellDlg() {
    if (g_pBaseInfo == &m_baseInfo)
        g_pBaseInfo = nullptr;
}

bool CZellDlg::OnInitDialog() {
    DialogPage::OnInitDialog();
    SetWindowText(
        LanguageText(g_nLanguage, QStringLiteral("定时管理器"), QStringLiteral("Timing Manager")));
    // The page's record routines reach it through g_pBaseInfo from its initialisation on.
    g_pBaseInfo = &m_baseInfo;
    CreateChild(m_baseInfo);
    m_baseInfo.ShowWindow(true);
    return true;
}
