/*
 * Talks to the user through Qt. It offers a folder chooser that starts at the desktop, a dialog
 * for opening several files with a name filter covering both letter cases, message boxes whose
 * icons and buttons are mapped to Qt's, and modal runs of a dialog page inside a FormDialog. Every
 * dialog takes m_owner as its parent, and m_owner may be null.
 */
#include "QtPrompts.h"

#include "FormDialog.h"
#include "dialog/DialogPage.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

std::optional<QString> QtPrompts::chooseFolder(const QString& title) {
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The desktop location may not exist, so the home folder is the fallback starting point.
    if (!QDir(start).exists())
        start = QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(m_owner, title, start);
    // A cancelled chooser gives an empty string, which becomes no folder.
    if (folder.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(folder);
}

QString NameFilterText(const FileFilter& filter) {
    QStringList patterns;
    // Each extension gives two patterns, so {"MP3", "wma"} gives *.mp3 *.MP3 *.wma *.WMA. An
    // extension without letters, such as "001", gives the same pattern twice, which is why
    // duplicates are removed.
    for (const QString& extension : filter.extensions)
        patterns << QStringLiteral("*.") + extension.toLower()
                 << QStringLiteral("*.") + extension.toUpper();
    patterns.removeDuplicates();
    return QStringLiteral("%1 (%2)").arg(filter.name, patterns.join(u' '));
}

QStringList QtPrompts::chooseFilesToOpen(const QString& title, const FileFilter& filter) {
    QFileDialog dialog(m_owner, title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(NameFilterText(filter));
    // Qt's own dialog matches the patterns without regard to letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Anything but acceptance, including cancel or closing the window, returns an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

MessageAnswer QtPrompts::showMessage(const QString& caption, const QString& text, MessageIcon icon,
                                     MessageButtons buttons) {
    // An icon missing from this map falls back to QMessageBox::NoIcon, the default value that
    // value() returns.
    static const QMap<MessageIcon, QMessageBox::Icon> icons = {
        {MessageIcon::None, QMessageBox::NoIcon},
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::Question, QMessageBox::Question}};
    QMessageBox box(icons.value(icon), caption, text, QMessageBox::NoButton, m_owner);
    // An Ok message always answers Ok, however the box is closed.
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // With No as the default, any result other than Yes answers No, including pressing Enter.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

int QtPrompts::runModal(DialogPage& dialog) {
    // Create() must run before the window builds its view. The page outlives the view because the
    // window is local to this call.
    dialog.Create();
    FormDialog window(dialog, m_owner);
    return window.run();
}
