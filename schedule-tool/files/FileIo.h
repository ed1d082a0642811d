#pragma once

#include <QByteArray>
#include <QString>

class QFile;
class QFileDevice;

// "SCH01.DAT: <the system's reason>", for messages the user sees.
QString FileError(const QFileDevice& file);
QString FileFault(const QString& path, const QString& reason);

// length bytes from offset; whatever lies beyond the end of the file reads as zero. Callers
// pass record sizes only, never a length taken from the file.
QByteArray ReadZeroFilledAt(QFile& file, qint64 offset, qsizetype length);

// The writers below want devices opened Unbuffered: a buffered device takes every write and
// shows a short write only at flush, which QSaveFile::commit() does not check.

// Writes all bytes, going on after a short write so that the system names the reason when it
// stops. An error text, or an empty string.
QString WriteFully(QFileDevice& to, const char* data, qint64 size);
QString WriteFully(QFileDevice& to, const QByteArray& bytes);

// Copies length bytes from offset in chunks.
QString CopyBytes(QFile& from, qint64 offset, qint64 length, QFileDevice& to);

// Replaces the whole file through QSaveFile: an interruption leaves the old file or the new.
QString SaveWholeFile(const QString& path, const QByteArray& bytes);
