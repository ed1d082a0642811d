#pragma once

#include <QByteArray>
#include <QtGlobal>

// One timer of a schedule program, 32 bytes on the card.
struct SCHEDULE_TIMER {
    quint32 weekdays = 0; // bit 0 Sunday ... bit 6 Saturday
    quint8 startHour = 0;
    quint8 startMinute = 0;
    quint8 startSecond = 0;
    quint8 endHour = 0;
    quint8 endMinute = 0;
    quint8 endSecond = 0;
    quint32 power = 0; // bit 0: keep the power output on
    quint32 zones = 0; // bit n-1: zone n
    quint16 mode = 0;  // 0 music, 1 radio, 2 power
    quint16 playMode = 0;
    quint16 repeatMode = 0;
    quint16 frequency = 0; // 10 kHz units
    quint16 musicCount = 0;

    bool operator==(const SCHEDULE_TIMER&) const = default;
};

inline constexpr qsizetype kScheduleTimerSize = 32;

QByteArray EncodeScheduleTimerLE(const SCHEDULE_TIMER& timer);
// Short input reads as zero; reserved bytes are ignored.
SCHEDULE_TIMER DecodeScheduleTimerLE(const QByteArray& bytes);

// The page's frequency list: entry k is 87.50 MHz + k * 0.1 MHz.
inline constexpr int kFrequencyListSize = 206;
int FrequencyFromListIndex(int index);
// -1 when the frequency has no entry in the list (as a music timer's 0).
int ListIndexFromFrequency(int frequency);
