#pragma once

#include "TimerRecord.h"
#include "dialog/DialogPage.h"

// The overview: every timer of the current program's file, one row each, read from the file
// each time the dialog opens. It only reads and never converses.
class CCheckTimeDlg : public DialogPage {
public:
    CCheckTimeDlg();

    // "返回": ends the dialog with IDOK.
    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    void AddTimerRow(const TIMER_RECORD& timer);
};

// The one overview of the program; the editor page runs it modally.
extern CCheckTimeDlg g_dlgCheckTime;
