#pragma once

#include "dialog/Prompts.h"

class QWidget;

// The running program's conversations: Qt's folder and file dialogs and message boxes, owned
// by the window given as owner.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* owner = nullptr)
        : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    std::optional<QString> chooseFolder(const QString& title) override;
    QStringList chooseFilesToOpen(const QString& title, const FileFilter& filter) override;
    MessageAnswer showMessage(const QString& caption, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    int runModal(DialogPage& dialog) override;

private:
    QWidget* m_owner;
};

// The name filter a file dialog shows for a filter: every extension in lower and upper case,
// since card folders hold both.
QString NameFilterText(const FileFilter& filter);
