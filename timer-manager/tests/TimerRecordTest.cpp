/*
 * Checks the codec that writes a TIMER_RECORD into a fixed byte slot and reads it back.
 * Parameterised cases build records from g_DefaultTimer, encode them, and compare the bytes at a
 * given offset against big-endian values. The round-trip test then shows which fields the encoding
 * keeps and which it drops.
 */
#include "TimerRecord.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Copies g_DefaultTimer, so each case differs from the default only in the fields it sets.
TIMER_RECORD WithIndex(quint32 index) {
    TIMER_RECORD record = g_DefaultTimer;
    record.dwIndex = index;
    return record;
}

TIMER_RECORD Radio(quint32 frequency) {
    TIMER_RECORD record = WithIndex(1);
    record.byType = TIMER_TYPE_RADIO;
    record.dwFrequency = frequency;
    return record;
}

struct EncodingCase {
    const char* name;
    TIMER_RECORD record;
    int offset;
    QByteArray expected;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class TimerRecordEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(TimerRecordEncoding, PutsBigEndianBytesAtTheirOffsets) {
    const EncodingCase& c = GetParam();
    // Byte 31 must stay untouched: the codec owns only 31 bytes of the slot.
    QByteArray slot(TIMER_SLOT_SIZE, '\xAA');
    EncodeTimerRecord(c.record, slot.data());
    EXPECT_EQ(slot.mid(c.offset, c.expected.size()).toHex(' '), c.expected.toHex(' '));
    EXPECT_EQ(slot.at(TIMER_CODE_SIZE), '\xAA');
}

// Frequencies land at offset 25 as two big-endian bytes: 8750 is 0x222E and 10800 is 0x2A30. Index
// 258 appears at offset 0 as 0x00000102.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerRecordEncoding,
    testing::Values(EncodingCase{"DefaultTimer", WithIndex(1), 0,
                                 QByteArray::fromHex("000000013E000000173B3B033F000001") +
                                     QByteArray(15, '\0')},
                    EncodingCase{"Radio8750", Radio(8750), 25, QByteArray::fromHex("222E")},
                    EncodingCase{"Radio10800", Radio(10800), 25, QByteArray::fromHex("2A30")},
                    EncodingCase{"Index258", WithIndex(258), 0, QByteArray::fromHex("00000102")}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST(TimerRecordCodec, RoundTripKeepsEveryFieldButTotalAndHighFrequencyBits) {
    const TIMER_RECORD source{
        .dwTotal = 99,
        .dwIndex = 0x01020304,
        .byWeekDays = 0x55,
        .byStartHour = 1,
        .byStartMinute = 2,
        .byStartSecond = 3,
        .byEndHour = 4,
        .byEndMinute = 5,
        .byEndSecond = 6,
        .byPower = 0x02,
        .byZones = 0x21,
        .byType = 2,
        .wChapter1 = 0x0102,
        .wChapter2 = 0x0304,
        .wChapter3 = 0x0506,
        .wOrder1 = 0x0708,
        .wOrder2 = 0x090A,
        .byRepeatMode = 2,
        .dwFrequency = 0x1234ABCD,
        .wChapter4 = 0xFEDC,
        .wChapter5 = 0x8001,
    };
    QByteArray code(TIMER_CODE_SIZE, '\0');
    EncodeTimerRecord(source, code.data());

    TIMER_RECORD decoded{};
    // A dwTotal already in the target must survive decoding, because the code bytes carry no
    // total.
    decoded.dwTotal = 7;
    DecodeTimerRecord(decoded, code.constData());

    TIMER_RECORD expected = source;
    expected.dwTotal = 7;
    // Only the low 16 bits of the frequency survive, so 0x1234ABCD comes back as 0xABCD.
    expected.dwFrequency = 0xABCD;
    EXPECT_EQ(decoded, expected);
}

} // namespace
