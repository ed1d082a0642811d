#pragma once

#include "dialog/Prompts.h"

#include <deque>
#include <functional>
#include <vector>

// Answers a page's conversations from a script and records what was shown. When a script runs
// out the user cancels: no folder, no files, the default button of a message.
class ScriptedPrompts : public Prompts {
public:
    struct Message {
        QString caption;
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    QStringList folders; // an empty entry cancels the chooser
    std::deque<QStringList> files;
    std::deque<MessageAnswer> answers;
    // Runs a modal dialog; by default it is created and ends with IDOK.
    std::function<int(DialogPage&)> modal;

    std::vector<QString> folderTitles;
    std::vector<std::pair<QString, FileFilter>> fileRequests;
    std::vector<Message> messages;
    std::vector<DialogPage*> modalRuns;

    std::optional<QString> chooseFolder(const QString& title) override;
    QStringList chooseFilesToOpen(const QString& title, const FileFilter& filter) override;
    MessageAnswer showMessage(const QString& caption, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    int runModal(DialogPage& dialog) override;

    // The texts of the messages shown so far, in order.
    QStringList messageTexts() const;
};
