#pragma once

#include "ScheduleTimer.h"

#include <QStringList>

class Controls;

// How the schedule page's working copy sits on the controls of forms 129 and 130. The page's
// ShowTimer and CollectTimer are built from these.

// The texts, lists and storage choice the page sets when it starts.
void SetScheduleStartState(Controls& controls, const QStringList& programNames);

// Puts the timer's fields on their controls. A value without a list entry leaves its list
// without selection (a music timer's frequency 0, say).
void PutTimerOnControls(Controls& controls, const SCHEDULE_TIMER& timer, bool withWeekdays);

// The timer as the controls show it. A list without selection reads as -1, stored as all ones
// (frequency: 8750 + 10 * -1 = 8740). A music timer carries frequency 0 and the music list's
// length; the others no music.
SCHEDULE_TIMER TimerFromControls(const Controls& controls, bool withWeekdays);

// The frequency list is usable in radio mode, the music group in music mode only; leaving
// music mode empties the music list.
void EnableForMode(Controls& controls, int mode);
