#pragma once

#include "TimerRecord.h"

#include <QByteArray>
#include <QString>

class FuzzInput;

// Writes the input's file as the current timer file in the fuzz folder and gives the folder.
QString PlaceTimerFile(const QByteArray& bytes);

// What ReadTimerCount gives for these bytes, worked out from them directly.
int CountIn(const QByteArray& bytes);

// The slot k holds in these bytes, or an empty array when the file has no whole slot k.
QByteArray SlotIn(const QByteArray& bytes, qint64 k);
QByteArray EncodedSlot(const TIMER_RECORD& timer);

// A recognisable timer: its start hour and first chapter come from the next input byte.
TIMER_RECORD TakeTimer(FuzzInput& input);
