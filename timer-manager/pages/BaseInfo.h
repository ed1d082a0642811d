#pragma once

#include "FmTimeEditDlg.h"
#include "MusicTimeEditDlg.h"
#include "dialog/DialogPage.h"

#include <QString>
#include <functional>

// The timer editor page: one timer of the current program's file at a time. Its commands write
// the file at once and read the timer to show back from it. The screen and the current timer
// meet only in CollectTimer and ShowTimer (CurrentTimer.h), which reach this page and its two
// sub-panels through the globals below.
class CBaseInfo : public DialogPage {
public:
    explicit CBaseInfo(Prompts& prompts);
    ~CBaseInfo() override;

    QString m_strPath;
    int m_nType = 0; // checked button of the type group, -1 for none
    int m_nProgram = 0;
    int m_nStartHour = 0;
    int m_nStartMinute = 0;
    int m_nStartSecond = 0;
    int m_nEndHour = 0;
    int m_nEndMinute = 0;
    int m_nEndSecond = 0;
    bool m_bSunday = false;
    bool m_bMonday = true;
    bool m_bTuesday = true;
    bool m_bWednesday = true;
    bool m_bThursday = true;
    bool m_bFriday = true;
    bool m_bSaturday = false;
    bool m_bZone1 = true;
    bool m_bZone2 = true;
    bool m_bZone3 = true;
    bool m_bZone4 = true;
    bool m_bZone5 = true;
    bool m_bZone6 = true;
    bool m_bPower1 = true;
    bool m_bPower2 = true;
    int m_nCurrent = 0;
    int m_nTotal = 0;

    void OnMusicTimer();
    void OnRadioTimer();
    void OnExternalTimer();
    // Asks for the card folder and shows its first timer.
    void OnSelectPath();
    // Writes: the screen as a new last timer.
    void OnAddSave();
    // Writes: the screen over the shown timer.
    void OnModifySave();
    // Writes: removes the shown timer, without asking.
    void OnDeleteSave();
    void OnFirstTimer();
    void OnLastTimer();
    void OnPrevTimer();
    void OnNextTimer();
    void OnSelchangeProgram();
    // Writes: empties the file after a Yes.
    void OnClearAll();
    void OnViewTimers();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void FillTexts();
    void FillTimeLists();
    void EnableFileCommands(bool enable);
    // Moves to the index newIndex gives for the shown index and the file's count, or to no
    // timer when the file holds none.
    void MoveTo(const std::function<quint32(quint32 index, quint32 count)>& newIndex);

    CMusicTimeEditDlg m_musicDlg;
    CFmTimeEditDlg m_fmDlg;
};

// The page, set by the main window; the sub-panels, set by the page's initialisation.
extern CBaseInfo* g_pBaseInfo;
extern CMusicTimeEditDlg* g_pMusicDlg;
extern CFmTimeEditDlg* g_pFmDlg;
