#pragma once

#include "ProgramFile.h"
#include "ScheduleTimer.h"
#include "ScheduleVariant.h"
#include "StartTimes.h"
#include "dialog/DialogPage.h"
#include "dialog/Prompts.h"

#include <QString>
#include <functional>

// The schedule page: edits the timers of one program of a card folder at a time. The general
// and the special page are this page with their variant (CPara1, CPara2).
//
// The controls hold the working copy; ShowTimer and CollectTimer move a timer between it and
// m_timer. Timers and programs count from 0 here and from 1 on screen.
class CSchedulePage : public DialogPage {
public:
    CSchedulePage(const ScheduleVariant& variant, Prompts& prompts);

    // Exit asks the application's main window to close; the window hosting the page says how.
    void setCloseRequest(std::function<void()> request) { m_closeRequest = std::move(request); }

    // Commands, by the control that gives them.
    void OnOpenFolder();
    void OnSelchangeProgram();
    void OnSelchangeMode();
    void OnNewTimer();
    void OnNextTimer();
    void OnPrevTimer();
    void OnSaveTimer();
    void OnDeleteTimer();
    void OnCancelTimer();
    void OnCopyProgram();
    void OnExit();
    void OnAddFiles();
    void OnDeleteFile();
    void OnMoveUp();
    void OnMoveDown();

    QString m_strPath;     // the chosen card folder, empty until one is chosen
    int m_nProgram = 0;    // the current program
    int m_nTimer = 0;      // the timer edited; m_nTimerCount while it is a new one
    int m_nTimerCount = 0; // as the file operations last reported it
    int m_nTimerNumber = 0;
    SCHEDULE_TIMER m_timer;
    StartTimes m_startTimes;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

    void ShowTimer();
    void CollectTimer();
    void NewTimer();
    void LoadTimer(int n);
    ProgramFileResult WriteTimer();

private:
    QString ProgramPath(int program) const;
    QString CurrentFile() const { return ProgramPath(m_nProgram); }
    bool RequireFolder();
    void TakeProgramChoice();
    void StepTimer(int delta);
    void MoveSelectedFile(int delta);
    void ShowMessage(const QString& text, MessageIcon icon = MessageIcon::None);
    void KeepAfterFailure(const QString& what, const ProgramFileResult& result);

    const ScheduleVariant& m_variant;
    std::function<void()> m_closeRequest = [] {};
};
