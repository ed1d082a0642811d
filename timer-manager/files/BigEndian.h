#pragma once

#include <QtGlobal>

// The player reads every multi-byte number most significant byte first.
// These copy bytes one by one, so the host's own byte order never matters.

inline void PutU16BE(char* out, quint16 value) {
    out[0] = static_cast<char>(value >> 8);
    out[1] = static_cast<char>(value);
}

inline void PutU32BE(char* out, quint32 value) {
    PutU16BE(out, static_cast<quint16>(value >> 16));
    PutU16BE(out + 2, static_cast<quint16>(value));
}

inline quint16 GetU16BE(const char* in) {
    const auto high = static_cast<unsigned char>(in[0]);
    const auto low = static_cast<unsigned char>(in[1]);
    return static_cast<quint16>((high << 8) | low);
}

inline quint32 GetU32BE(const char* in) {
    return (quint32{GetU16BE(in)} << 16) | GetU16BE(in + 2);
}
