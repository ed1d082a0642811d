#pragma once

#include "TimerRecord.h"

#include <QStringList>

// The seven cells of a timer's row in the overview, in the given display language (0 Chinese,
// 1 English): number, start time, type, content, weekdays, zones, power outputs.
QStringList TimerRowTexts(const TIMER_RECORD& timer, int language);
