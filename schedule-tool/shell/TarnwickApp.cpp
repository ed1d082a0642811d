/*
 * Gives the application its name, version, desktop file name and icons, then builds the main
 * dialog and its window and runs the window until it closes.
 */
#include "TarnwickApp.h"

#include "TarnwickDlg.h"
#include "TarnwickVersion.h"
#include "TarnwickWindow.h"
#include "qt/QtPrompts.h"

#include <QIcon>

CTarnwickApp::CTarnwickApp(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("tarnwick"));
    setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    setDesktopFileName(QStringLiteral("org.cardtimertools.Tarnwick"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tarnwick-16.xpm"), {16, 16});
    icon.addFile(QStringLiteral(":/icons/tarnwick-32.xpm"), {32, 32});
    setWindowIcon(icon);
}

int CTarnwickApp::InitInstance() {
    QtPrompts prompts;
    CTarnwickDlg dialog(prompts);
    // The dialog is created before the window wraps it, and the prompts take the window as owner
    // only once it exists.
    dialog.Create();
    TarnwickWindow window(dialog);
    prompts.setOwner(&window);
    window.run();
    return 0;
}
