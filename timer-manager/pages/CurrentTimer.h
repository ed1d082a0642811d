#pragma once

#include "TimerRecord.h"

// The timer the editor page shows; dwIndex 0 means no timer of the file is shown.
extern TIMER_RECORD g_CurTimer;

// Fills g_CurTimer from the page and both sub-panels, every field whatever the type. A value a
// sub-panel rejects has been reported by it; the record takes what its members hold.
void CollectTimer();

// Puts g_CurTimer on the page and on the sub-panel of its type, and shows only that panel.
// The other panel keeps its values.
void ShowTimer();

// Reads timer g_CurTimer.dwIndex into g_CurTimer and shows it; a failed read shows the
// default record with the count and index the read left.
void LoadAndShowTimer();
