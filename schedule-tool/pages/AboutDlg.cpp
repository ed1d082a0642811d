/*
 * The About dialog on form 100. At init it fills the form's three empty labels with name, version
 * and purpose, and clicking OK ends it with IDOK.
 */
#include "AboutDlg.h"

#include "MainWindowForms.h"
#include "TarnwickVersion.h"
#include "dialog/Prompts.h"

CAboutDlg::CAboutDlg(Prompts& prompts)
    : DialogPage(AboutForm(), prompts) {
    onClicked(IDOK, [this] { EndDialog(IDOK); });
}

bool CAboutDlg::OnInitDialog() {
    DialogPage::OnInitDialog();
    controls().setText(AboutControl::Title, QStringLiteral("Tarnwick 时程播放器使用工具"));
    // The version text comes from the version macro as a string literal fixed at build time.
    controls().setText(AboutControl::Version,
                       QStringLiteral("版本 %1").arg(QStringLiteral(TARNWICK_VERSION)));
    controls().setText(AboutControl::Purpose,
                       QStringLiteral("编辑存储卡上的一般时程、特殊时程和特殊日期文件。"));
    return true;
}
