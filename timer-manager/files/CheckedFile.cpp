#include "CheckedFile.h"

#include "TimerFileError.h"

CheckedFile::CheckedFile(const QString& path)
    : m_file(path) {}

bool CheckedFile::open(QIODevice::OpenMode mode) {
    // Unbuffered, so a failed write shows up at the write and not later at close.
    return m_file.open(mode | QIODevice::Unbuffered);
}

qint64 CheckedFile::size() const {
    return m_file.size();
}

void CheckedFile::seek(qint64 offset) {
    if (!m_file.seek(offset))
        fail();
}

QByteArray CheckedFile::read(qint64 maxSize) {
    QByteArray bytes(maxSize, '\0');
    const qint64 got = m_file.read(bytes.data(), maxSize);
    if (got < 0)
        fail();
    bytes.truncate(got);
    return bytes;
}

void CheckedFile::write(const QByteArray& bytes) {
    // A short write is retried for the rest, so that a full card or a size limit reports
    // its own reason instead of passing unnoticed.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 wrote = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0)
            fail();
        done += wrote;
    }
}

void CheckedFile::resize(qint64 size) {
    if (!m_file.resize(size))
        fail();
}

void CheckedFile::cutBackTo(qint64 size) {
    m_file.resize(size);
}

void CheckedFile::fail() const {
    throw TimerFileError(m_file);
}
