#pragma once

#include "dialog/DialogPage.h"

// The music sub-panel: five chapter numbers, two order numbers (each 0-999) and the repeat
// mode. The editor page reads and writes the members directly; typing and clicking change
// only the controls until the next read-back.
class CMusicTimeEditDlg : public DialogPage {
public:
    explicit CMusicTimeEditDlg(Prompts& prompts);

    quint32 m_nChapter1 = 0;
    quint32 m_nChapter2 = 0;
    quint32 m_nChapter3 = 0;
    quint32 m_nOrder1 = 0;
    quint32 m_nOrder2 = 0;
    int m_nRepeatMode = -1; // checked button of the repeat-mode group, -1 for none
    quint32 m_nChapter4 = 0;
    quint32 m_nChapter5 = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // An arrow beside number's box: -1 (up) adds one, +1 (down) takes one away, both wrapping
    // within 0-999. The whole panel is read back before and written out after.
    void OnDeltaPos(quint32& number, int delta);
};
