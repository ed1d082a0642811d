/*
 * Splits a fuzz input into argument bytes and file bytes. It also provides the process's temporary
 * folder, whole-file read and write helpers, and the report-and-abort behind FUZZ_CHECK.
 */
#include "FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

FuzzInput::FuzzInput(const uint8_t* data, size_t size)
    : m_data(data)
    , m_size(size) {}

quint8 FuzzInput::takeByte() {
    // Stops at kArgumentBytes so arguments never reach into the file bytes, and at m_size for
    // short inputs. Both cases give 0.
    if (m_taken == kArgumentBytes || m_taken == m_size)
        return 0;
    return m_data[m_taken++];
}

int FuzzInput::takeInt16() {
    const quint8 low = takeByte();
    const quint8 high = takeByte();
    // Low byte first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1 after the qint16 cast.
    return qint16(quint16(low | high << 8));
}

QByteArray FuzzInput::file() const {
    // An input of 8 bytes or fewer has no file, so the target works on an empty one.
    if (m_size <= kArgumentBytes)
        return {};
    return QByteArray(reinterpret_cast<const char*>(m_data + kArgumentBytes),
                      qsizetype(m_size - kArgumentBytes));
}

QString FuzzFolder() {
    // A function-local static, created on the first call, so every target and call share one
    // folder.
    static const QTemporaryDir folder;
    return folder.path();
}

QByteArray ReadFuzzFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

void FuzzFailure(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}
