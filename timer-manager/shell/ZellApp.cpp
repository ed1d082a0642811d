#include "ZellApp.h"

#include "ZellDlg.h"
#include "qt/FormDialog.h"
#include "qt/QtPrompts.h"

#include <QIcon>

CZellApp::CZellApp(int& argc, char** argv)
    : QApplication(argc, argv) {
    // Also the caption of the dialog machinery's own messages, such as a rejected number.
    setApplicationName(QStringLiteral("brisola"));
    setDesktopFileName(QStringLiteral("org.cardtimertools.Brisola"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/brisola-16.xpm"), {16, 16});
    icon.addFile(QStringLiteral(":/icons/brisola-32.xpm"), {32, 32});
    setWindowIcon(icon);
}

int CZellApp::InitInstance() {
    // Closing the window ends the program; nothing unsaved is asked about.
    QtPrompts prompts;
    CZellDlg dialog(prompts);
    dialog.Create();
    FormDialog window(dialog);
    prompts.setOwner(&window);
    window.run();
    return 0;
}
