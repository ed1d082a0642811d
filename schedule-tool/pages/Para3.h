#pragma once

#include "dialog/DialogPage.h"
#include "dialog/Prompts.h"

#include <QString>
#include <functional>

// The special date page: one of the six special date lists of the chosen folder at a time.
// The dates are the first m_nDateCount entries of g_specialDates; the date list on screen
// always has exactly that many lines, line k showing date k.
class CPara3 : public DialogPage {
public:
    explicit CPara3(Prompts& prompts);

    // Exit asks the main window to close through this; without it Exit does nothing.
    void setCloseRequest(std::function<void()> request) { m_closeRequest = std::move(request); }

    // Shows the dates of the table, the last one selected, and the folder.
    void ShowDates();

    void OnOpenFolder();
    void OnSelchangeProgram();
    void OnAddDate();
    void OnDeleteDate();
    void OnSaveDates(); // writes the shown list's file
    void OnExit();

    QString m_strPath;  // the chosen folder, empty until one is chosen
    int m_nProgram = 0; // the list being edited, 0 ... 5
    int m_nDateCount = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    QString datePath(int program) const;
    // Reads the list of m_nProgram into the table and shows it.
    void loadDates();
    void message(const QString& text, MessageIcon icon = MessageIcon::None);

    std::function<void()> m_closeRequest;
};
