#pragma once

#include <QtGlobal>

// One timer of the player. In the file it is 31 bytes, big-endian, in a 32-byte slot.
inline constexpr int TIMER_CODE_SIZE = 31;
inline constexpr int TIMER_SLOT_SIZE = 32;

inline constexpr quint8 TIMER_TYPE_MUSIC = 0;
inline constexpr quint8 TIMER_TYPE_RADIO = 1;
inline constexpr quint8 TIMER_TYPE_EXTERNAL = 2;

inline constexpr quint8 REPEAT_ALL_ONCE = 0;
inline constexpr quint8 REPEAT_ALL_REPEAT = 1;
inline constexpr quint8 REPEAT_RANDOM = 2;

struct TIMER_RECORD {
    quint32 dwTotal = 0;   // count of the file it was read from; shown only, never encoded
    quint32 dwIndex = 0;   // 1-based slot; 0 means no timer is loaded
    quint8 byWeekDays = 0; // bit 0 Sunday ... bit 6 Saturday
    quint8 byStartHour = 0;
    quint8 byStartMinute = 0;
    quint8 byStartSecond = 0;
    quint8 byEndHour = 0;
    quint8 byEndMinute = 0;
    quint8 byEndSecond = 0;
    quint8 byPower = 0; // bits 0-1: power outputs 1-2
    quint8 byZones = 0; // bits 0-5: zones 1-6
    quint8 byType = TIMER_TYPE_MUSIC;
    quint16 wChapter1 = 0;
    quint16 wChapter2 = 0;
    quint16 wChapter3 = 0;
    quint16 wOrder1 = 0;
    quint16 wOrder2 = 0;
    quint8 byRepeatMode = REPEAT_ALL_ONCE;
    quint32 dwFrequency = 0; // 10 kHz units; the file keeps the low 16 bits
    quint16 wChapter4 = 0;
    quint16 wChapter5 = 0;

    bool operator==(const TIMER_RECORD&) const = default;
};

// Shown when no timer is loaded and left behind by a failed read.
inline constexpr TIMER_RECORD g_DefaultTimer{
    .byWeekDays = 0x3E,
    .byEndHour = 23,
    .byEndMinute = 59,
    .byEndSecond = 59,
    .byPower = 0x03,
    .byZones = 0x3F,
    .wChapter1 = 1,
};

// Writes bytes 0-30 of out and nothing else; no checks, no I/O.
void EncodeTimerRecord(const TIMER_RECORD& record, char* out);

// Reads bytes 0-30 of in into every field but dwTotal.
void DecodeTimerRecord(TIMER_RECORD& record, const char* in);
