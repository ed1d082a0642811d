#pragma once

#include "ProgramFile.h"

#include <QByteArray>
#include <QString>

class FuzzInput;

// Writes the input's file as SCH01.DAT in the fuzz folder, with TemSch.DAT beside it, and
// gives its path.
QString PlaceProgramFile(const QByteArray& bytes);

// A timer to write, with as many music files as the next input byte chooses (up to 7).
ProgramTimer TakeProgramTimer(FuzzInput& input);

// The promise of every write: on success the header counts result.timerCount timers whose
// blocks all lie in the file after it, side by side; on failure the file is byte for byte
// what it was, and the count reported is the one it still holds.
void CheckRewrite(const QByteArray& before, const QString& path, const ProgramFileResult& result);

// A rebuild promises more: the blocks back to back after the header, up to the end.
bool IsLaidOut(const QByteArray& bytes, int timerCount);
