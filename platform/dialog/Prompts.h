#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class DialogPage;

// The modal conversations of a page. The running program answers them with Qt dialogs; tests
// answer them from a script.

enum class MessageIcon { None, Information, Exclamation, Question };
enum class MessageButtons { Ok, YesNoDefaultNo };
enum class MessageAnswer { Ok, Yes, No };

// Results a modal dialog ends with.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

struct FileFilter {
    QString name;           // shown to the user, e.g. "音乐文件"
    QStringList extensions; // without dot; matched in any letter case
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A file-system folder, or nothing when the user cancels.
    virtual std::optional<QString> chooseFolder(const QString& title) = 0;
    // Full paths in the dialog's order; empty when the user cancels.
    virtual QStringList chooseFilesToOpen(const QString& title, const FileFilter& filter) = 0;
    virtual MessageAnswer showMessage(const QString& caption, const QString& text, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    // Creates the dialog, runs it until it ends and returns its result.
    virtual int runModal(DialogPage& dialog) = 0;
};
