#pragma once

#include <QByteArray>
#include <QFile>

// A timer file opened for one operation. Only the open may fail quietly; any read, write,
// seek or resize that fails afterwards throws TimerFileError, and the file closes when this
// object goes out of scope.
class CheckedFile {
public:
    explicit CheckedFile(const QString& path);

    bool open(QIODevice::OpenMode mode);
    qint64 size() const;
    void seek(qint64 offset);
    // Fewer bytes than asked for only at the end of the file.
    QByteArray read(qint64 maxSize);
    void write(const QByteArray& bytes);
    void resize(qint64 size);
    // After a failed write: cuts the file back to size, quietly, so that the write's own
    // error is the one reported.
    void cutBackTo(qint64 size);

private:
    [[noreturn]] void fail() const;

    QFile m_file;
};
