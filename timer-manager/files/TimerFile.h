#pragma once

#include "TimerRecord.h"

#include <QString>
#include <string_view>

// A timer file is a 128-byte header, then one 32-byte slot per timer; slot k holds index k.
// Header: the magic text at 0 (31 bytes), the big-endian count at 32, zeros elsewhere.
inline constexpr int TIMER_HEADER_SIZE = 128;
inline constexpr std::string_view TIMER_FILE_MAGIC = "The File Is Use For Time Player";

// The chosen folder (empty until the user picks one) and the current program's file.
extern QString g_strFolder;
extern QString g_strFileName;

// The folder, one separator and g_strFileName, unchecked: an empty folder gives a path at
// the root, and a folder that ends in a separator doubles it, which file systems accept.
QString TimerFilePath(const QString& folder);

// Every operation opens the file, works and closes it. Failures the caller expects (missing
// or foreign file, index out of range, file shorter than its count) give -1; an input/output
// error after the file was opened throws TimerFileError.

// The header's count, or -1 for a missing, unreadable or foreign file.
int ReadTimerCount(const QString& folder);
// Writes: replaces the file by an empty one (header only). 1, or -1 if it cannot be created.
int CreateTimerFile(const QString& folder);
// Reads slot index into timer. On -1 timer is g_DefaultTimer, with dwTotal and dwIndex set
// when only the file itself let the read down.
int ReadTimer(const QString& folder, int index, TIMER_RECORD& timer);
// Writes: adds timer as the slot after the counted ones and sets its dwIndex and dwTotal to
// the new count. A missing or foreign file is first replaced by an empty one; a file shorter
// than its count gives -1. A write that fails takes back what it wrote before it throws.
int AppendTimer(const QString& folder, TIMER_RECORD& timer);
// Writes: overwrites slot index with timer as it is, its dwIndex included.
int ModifyTimer(const QString& folder, int index, const TIMER_RECORD& timer);
// Writes: removes slot index and moves the later slots forward, renumbered.
int DeleteTimer(const QString& folder, int index);
