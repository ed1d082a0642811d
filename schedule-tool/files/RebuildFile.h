#pragma once

#include <QString>

class QLockFile;

// Replace and delete rebuild a program file in one fixed file, TemSch.DAT, and copy it back.
// It stays after each rewrite and holds a copy of the last rebuilt program.

// Where TemSch.DAT lies; an empty folder (the default) means QDir::tempPath(). Tests point
// it at their own folder.
void SetRebuildFolder(const QString& folder);
QString RebuildFilePath();

// Every write to a program file holds this lock, beside TemSch.DAT, so no two rewrites run at
// once, in this process or in another copy of the program. An error text, or an empty string.
QString LockProgramWrites(QLockFile& lock);
QString RebuildLockPath();
