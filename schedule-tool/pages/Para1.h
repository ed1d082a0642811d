#pragma once

#include "SchedulePage.h"

// The general schedule page, form 129: four programs SCH01..04.DAT, timers with weekdays.
class CPara1 : public CSchedulePage {
public:
    explicit CPara1(Prompts& prompts);
};
