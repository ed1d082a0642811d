#pragma once

#include "dialog/DialogPage.h"

// The radio sub-panel: the frequency of a radio timer, chosen from a fixed list. It holds the
// list index only; the editor page converts it with FrequencyFromIndex / IndexFromFrequency.
class CFmTimeEditDlg : public DialogPage {
public:
    explicit CFmTimeEditDlg(Prompts& prompts);

    int m_nFreqIndex = -1; // selected entry of the list, -1 for none

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
