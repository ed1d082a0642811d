/*
 * Packs a timer record into its 31-byte big-endian form and unpacks it again, field by field at
 * fixed offsets. Single bytes are copied directly, and wider fields go through the BigEndian
 * helpers.
 */
#include "TimerRecord.h"

#include "BigEndian.h"

// Chapters 4 and 5 came later and sit at the end, after the frequency.
void EncodeTimerRecord(const TIMER_RECORD& record, char* out) {
    PutU32BE(out + 0, record.dwIndex);
    out[4] = static_cast<char>(record.byWeekDays);
    out[5] = static_cast<char>(record.byStartHour);
    out[6] = static_cast<char>(record.byStartMinute);
    out[7] = static_cast<char>(record.byStartSecond);
    out[8] = static_cast<char>(record.byEndHour);
    out[9] = static_cast<char>(record.byEndMinute);
    out[10] = static_cast<char>(record.byEndSecond);
    out[11] = static_cast<char>(record.byPower);
    out[12] = static_cast<char>(record.byZones);
    out[13] = static_cast<char>(record.byType);
    PutU16BE(out + 14, record.wChapter1);
    PutU16BE(out + 16, record.wChapter2);
    PutU16BE(out + 18, record.wChapter3);
    PutU16BE(out + 20, record.wOrder1);
    PutU16BE(out + 22, record.wOrder2);
    out[24] = static_cast<char>(record.byRepeatMode);
    // Only the low 16 bits of the frequency are kept, so 70000 would be written as 4464. From
    // offset 25 on, the two-byte fields start at odd offsets, which the byte-wise helpers allow.
    PutU16BE(out + 25, static_cast<quint16>(record.dwFrequency));
    PutU16BE(out + 27, record.wChapter4);
    PutU16BE(out + 29, record.wChapter5);
}

void DecodeTimerRecord(TIMER_RECORD& record, const char* in) {
    // Each byte is read as unsigned, so values above 127 are not sign-extended into the fields.
    const auto byteAt = [in](int offset) { return static_cast<quint8>(in[offset]); };
    // dwTotal is left alone, so a count the caller set before the decode survives it.
    record.dwIndex = GetU32BE(in + 0);
    record.byWeekDays = byteAt(4);
    record.byStartHour = byteAt(5);
    record.byStartMinute = byteAt(6);
    record.byStartSecond = byteAt(7);
    record.byEndHour = byteAt(8);
    record.byEndMinute = byteAt(9);
    record.byEndSecond = byteAt(10);
    record.byPower = byteAt(11);
    record.byZones = byteAt(12);
    record.byType = byteAt(13);
    record.wChapter1 = GetU16BE(in + 14);
    record.wChapter2 = GetU16BE(in + 16);
    record.wChapter3 = GetU16BE(in + 18);
    record.wOrder1 = GetU16BE(in + 20);
    record.wOrder2 = GetU16BE(in + 22);
    record.byRepeatMode = byteAt(24);
    // Only 16 bits come back, so a frequency above 65535 that was encoded reads back smaller.
    record.dwFrequency = GetU16BE(in + 25);
    record.wChapter4 = GetU16BE(in + 27);
    record.wChapter5 = GetU16BE(in + 29);
}
