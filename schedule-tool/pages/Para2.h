#pragma once

#include "SchedulePage.h"

// The special schedule page, form 130: six programs SPSCH01..06.DAT, timers without weekdays.
class CPara2 : public CSchedulePage {
public:
    explicit CPara2(Prompts& prompts);
};
