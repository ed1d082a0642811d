#pragma once

#include "TimerBlock.h"

#include <QString>
#include <optional>

// The operations of a schedule program file. Each opens, works and closes; nothing is cached.
// Every write holds the lock beside TemSch.DAT (RebuildFile.h) for its whole run.
//
// Paths are QDir(folder).filePath(name); timer numbers count from 0.

struct ProgramFileResult {
    bool ok = false;
    // The count the file really holds afterwards; after a failure, the count it still holds
    // (0 when it cannot be read or is not a program file).
    int timerCount = 0;
    QString error; // file name and reason, empty on success
};

struct StoredProgramTimer : ProgramTimer {
    int timerCount = 0; // the header's count
};

// Reads timer n. Bytes beyond the end of the file read as zero, but no more music entries are
// read than the rest of the file can hold. nullopt when the file cannot be opened or read, or
// n is not a slot number (0..511). Writes nothing.
std::optional<StoredProgramTimer> ReadProgramTimer(const QString& path, int n);

// Writes a new file holding this one timer, replacing whatever was there.
ProgramFileResult CreateProgramFile(const QString& path, int program, const ProgramTimer& timer);

// Adds timer n at the end; n must be the file's count and below 512. The block is written
// before the header that points to it.
ProgramFileResult AppendProgramTimer(const QString& path, int n, const ProgramTimer& timer);

// Rewrites the file through TemSch.DAT with timer n (below the file's count) replaced.
ProgramFileResult ReplaceProgramTimer(const QString& path, int n, const ProgramTimer& timer);

// Rewrites the file through TemSch.DAT without timer n (below the file's count); later timers
// move down one number.
ProgramFileResult DeleteProgramTimer(const QString& path, int n);

// Writes timer n: creates the file when it is missing or not a program file, replaces when n
// is below the page's count, appends otherwise.
ProgramFileResult SaveProgramTimer(const QString& path, int n, const ProgramTimer& timer,
                                   int pageTimerCount, int program);

// Replaces the file at to with the whole of the file at from, unchanged: the copy's program
// field still names the source's program. Fails, leaving to as it was, when from cannot be
// read.
ProgramFileResult CopyProgramFile(const QString& from, const QString& to);
