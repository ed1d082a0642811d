#pragma once

#include "MusicFileEntry.h"
#include "ScheduleTimer.h"

#include <QByteArray>
#include <QChar>
#include <QStringList>

// A timer as the page hands it over for writing: its record, its play list in order and the
// storage of all its files (kInternalStorage 'D' or kExternalStorage 'E').
//
// The writer sets the record's musicCount from musicNames.size(), so a block always holds
// exactly the entries its record announces.
struct ProgramTimer {
    SCHEDULE_TIMER timer;
    QStringList musicNames;
    QChar storageLetter = QLatin1Char(kInternalStorage);
};

// 32 + 624 * musicCount.
quint32 TimerBlockSize(qsizetype musicCount);

// The record followed by one entry per music name.
QByteArray EncodeTimerBlockLE(const ProgramTimer& timer);
