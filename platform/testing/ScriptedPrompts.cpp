/*
 * Each call first records its request, then takes the next scripted answer from the front of its
 * queue. When the queue is empty it answers as a cancel.
 */
#include "ScriptedPrompts.h"

#include "dialog/DialogPage.h"

std::optional<QString> ScriptedPrompts::chooseFolder(const QString& title) {
    folderTitles.push_back(title);
    // An empty entry is used up like any other, and it still cancels.
    const QString answer = folders.isEmpty() ? QString() : folders.takeFirst();
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

QStringList ScriptedPrompts::chooseFilesToOpen(const QString& title, const FileFilter& filter) {
    fileRequests.emplace_back(title, filter);
    if (files.empty())
        return {};
    QStringList answer = files.front();
    files.pop_front();
    return answer;
}

MessageAnswer ScriptedPrompts::showMessage(const QString& caption, const QString& text,
                                           MessageIcon icon, MessageButtons buttons) {
    messages.push_back({caption, text, icon, buttons});
    const MessageAnswer byDefault =
        buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    // An Ok message never uses up a scripted answer. A Yes/No message with no answers left answers
    // No.
    if (buttons == MessageButtons::Ok || answers.empty())
        return byDefault;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedPrompts::runModal(DialogPage& dialog) {
    modalRuns.push_back(&dialog);
    // Without a scripted modal, the dialog is created so its controls initialise, and then it ends
    // as if accepted.
    if (modal)
        return modal(dialog);
    dialog.Create();
    return IDOK;
}

QStringList ScriptedPrompts::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages)
        texts << m.text;
    return texts;
}
