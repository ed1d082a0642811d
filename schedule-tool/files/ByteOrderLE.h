#pragma once

#include <QByteArray>
#include <QtEndian>

// The schedule player reads every multi-byte field little-endian. The helpers copy bytes and
// never cast a struct over them; callers hand in buffers already sized to the record.

inline quint16 ReadU16LE(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

inline quint32 ReadU32LE(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

inline void PutU16LE(QByteArray& bytes, qsizetype offset, quint16 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

inline void PutU32LE(QByteArray& bytes, qsizetype offset, quint32 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

// A record read short is zero-filled; a longer one is cut to the record.
inline QByteArray FitToSize(const QByteArray& bytes, qsizetype size) {
    return bytes.leftJustified(size, '\0', true);
}
