/*
 * Supplies the file layer's primitives: error texts that name the file and the reason, zero-filled
 * reads at an offset, writes that go on until every byte is out, chunked copies and whole-file
 * replacement through QSaveFile. Failures come back as a non-empty text rather than a code.
 * CopyBytes and SaveWholeFile both write through WriteFully.
 */
#include "FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr qint64 kCopyChunkSize = 64 * 1024;
} // namespace

QString FileError(const QFileDevice& file) {
    return FileFault(file.fileName(), file.errorString());
}

QString FileFault(const QString& path, const QString& reason) {
    return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
}

QByteArray ReadZeroFilledAt(QFile& file, qint64 offset, qsizetype length) {
    QByteArray bytes(length, '\0');
    // Example: reading 8 bytes at offset 6 of a 10-byte file fills the first 4 bytes from the file
    // and leaves the last four zero. A negative offset, or one at or past the end, returns all
    // zeros.
    const qint64 available = file.size() - offset;
    if (offset < 0 || available <= 0 || !file.seek(offset))
        return bytes;
    file.read(bytes.data(), qMin<qint64>(length, available));
    return bytes;
}

QString WriteFully(QFileDevice& to, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 written = to.write(data, size);
        // A count of zero or less means the device took nothing, so looping again would never end;
        // the device's own error text is returned instead.
        if (written <= 0)
            return FileError(to);
        data += written;
        size -= written;
    }
    return {};
}

QString WriteFully(QFileDevice& to, const QByteArray& bytes) {
    return WriteFully(to, bytes.constData(), bytes.size());
}

QString CopyBytes(QFile& from, qint64 offset, qint64 length, QFileDevice& to) {
    if (!from.seek(offset))
        return FileError(from);
    while (length > 0) {
        const QByteArray chunk = from.read(qMin(length, kCopyChunkSize));
        // An empty chunk before length is used up is either a read error or an early end of file,
        // and both stop the copy instead of looping.
        if (chunk.isEmpty())
            return from.error() != QFileDevice::NoError
                       ? FileError(from)
                       : FileFault(from.fileName(), QStringLiteral("文件提前结束"));
        if (QString error = WriteFully(to, chunk); !error.isEmpty())
            return error;
        length -= chunk.size();
    }
    return {};
}

QString SaveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileError(file);
    if (QString error = WriteFully(file, bytes); !error.isEmpty())
        return error;
    // Only commit() replaces the file on disk; an early return destroys the QSaveFile uncommitted,
    // which leaves the old file in place.
    return file.commit() ? QString() : FileError(file);
}
