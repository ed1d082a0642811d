/*
 * Encodes and decodes the 32-byte timer record at fixed byte positions, and maps radio frequencies
 * to and from positions in the page's frequency list.
 */
#include "ScheduleTimer.h"

#include "ByteOrderLE.h"

namespace {
constexpr int kLowestFrequency = 8750;
constexpr int kFrequencyStep = 10;
} // namespace

QByteArray EncodeScheduleTimerLE(const SCHEDULE_TIMER& timer) {
    // Bytes 10, 11, 30 and 31 are never written, so they stay zero; the decoder skips them as
    // well.
    QByteArray bytes(kScheduleTimerSize, '\0');
    PutU32LE(bytes, 0, timer.weekdays);
    bytes[4] = char(timer.startHour);
    bytes[5] = char(timer.startMinute);
    bytes[6] = char(timer.startSecond);
    bytes[7] = char(timer.endHour);
    bytes[8] = char(timer.endMinute);
    bytes[9] = char(timer.endSecond);
    PutU32LE(bytes, 12, timer.power);
    PutU32LE(bytes, 16, timer.zones);
    PutU16LE(bytes, 20, timer.mode);
    PutU16LE(bytes, 22, timer.playMode);
    PutU16LE(bytes, 24, timer.repeatMode);
    PutU16LE(bytes, 26, timer.frequency);
    PutU16LE(bytes, 28, timer.musicCount);
    return bytes;
}

SCHEDULE_TIMER DecodeScheduleTimerLE(const QByteArray& input) {
    const QByteArray bytes = FitToSize(input, kScheduleTimerSize);
    SCHEDULE_TIMER timer;
    timer.weekdays = ReadU32LE(bytes, 0);
    timer.startHour = quint8(bytes[4]);
    timer.startMinute = quint8(bytes[5]);
    timer.startSecond = quint8(bytes[6]);
    timer.endHour = quint8(bytes[7]);
    timer.endMinute = quint8(bytes[8]);
    timer.endSecond = quint8(bytes[9]);
    timer.power = ReadU32LE(bytes, 12);
    timer.zones = ReadU32LE(bytes, 16);
    timer.mode = ReadU16LE(bytes, 20);
    timer.playMode = ReadU16LE(bytes, 22);
    timer.repeatMode = ReadU16LE(bytes, 24);
    timer.frequency = ReadU16LE(bytes, 26);
    timer.musicCount = ReadU16LE(bytes, 28);
    return timer;
}

int FrequencyFromListIndex(int index) {
    // Index 0 gives 8750 and index 205, the last of 206, gives 10800. The index is not
    // range-checked here.
    return kLowestFrequency + kFrequencyStep * index;
}

int ListIndexFromFrequency(int frequency) {
    // Truncated toward zero, so 8741..8759 all land on the first entry.
    const int index = (frequency - kLowestFrequency) / kFrequencyStep;
    return index >= 0 && index < kFrequencyListSize ? index : -1;
}
