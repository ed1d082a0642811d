/*
 * Checks the little-endian record coders byte by byte. A timer block is a 32-byte header followed
 * by one 624-byte entry per music name, and each entry holds the storage letter and a UTF-16 name
 * starting at byte 102. Decoding must give back what was encoded. The tests also cover the map
 * between frequencies and list indexes, the cut of long names, and the storage letter drawn from a
 * list of entries.
 */
#include "MusicFileEntry.h"
#include "ScheduleTimer.h"
#include "TimerBlock.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

TEST(ScheduleRecord, MusicTimerBytes) {
    ProgramTimer timer;
    timer.timer.weekdays = 0x3E; // Monday to Friday
    timer.timer.startHour = 7;
    timer.timer.startMinute = 30;
    timer.timer.endHour = 8;
    timer.timer.power = 1;
    timer.timer.zones = 0x8001; // zones 1 and 16
    timer.timer.playMode = 1;
    timer.timer.repeatMode = 1;
    timer.musicNames = {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")};
    timer.storageLetter = QLatin1Char('E');

    const QByteArray block = EncodeTimerBlockLE(timer);
    ASSERT_EQ(block.size(), 32 + 2 * 624);
    EXPECT_EQ(block.left(32), Hex("3e000000 071e00080000 0000 01000000 01800000"
                                  "0000 0100 0100 0000 0200 0000"));
    for (int i = 0; i < 2; ++i) {
        const QByteArray entry = block.mid(32 + 624 * i, 624);
        EXPECT_EQ(entry.left(4), Hex("453a5c00"));
        EXPECT_EQ(entry.mid(4, 98), QByteArray(98, '\0'));
        EXPECT_EQ(
            entry.mid(102, 12),
            Hex(i == 0 ? "61002e006d0070003300" : "62002e006d0070003300").leftJustified(12, '\0'));
    }
    // The encoder fills the header's music count from musicNames, so the expected decode differs
    // from the input only in that field.
    SCHEDULE_TIMER expected = timer.timer;
    expected.musicCount = 2;
    EXPECT_EQ(DecodeScheduleTimerLE(block.left(32)), expected);
}

TEST(ScheduleRecord, RadioTimerAndFrequencyList) {
    SCHEDULE_TIMER radio;
    radio.mode = 1;
    // Index 125 gives frequency 10000 (see the first case below), and its four bytes sit at header
    // offset 26.
    radio.frequency = quint16(FrequencyFromListIndex(125));
    EXPECT_EQ(EncodeScheduleTimerLE(radio).mid(26, 4), Hex("10270000"));

    // The cases fit a step of 10 from 8750: (10000 - 8750) / 10 = 125 and (10800 - 8750) / 10 =
    // 205. 8755 still maps to 0, while values outside 8750..10800 give -1.
    const struct {
        int frequency;
        int index;
    } cases[] = {{10000, 125}, {8750, 0},  {10800, 205}, {10810, -1},
                 {0, -1},      {8740, -1}, {8755, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ListIndexFromFrequency(c.frequency), c.index) << c.frequency;
}

TEST(ScheduleRecord, NamesFillTheirField) {
    const QString twoFiftyFive(255, QLatin1Char('n'));
    // This is 254 units plus a two-unit surrogate pair. Keeping 255 units would split the pair, so
    // the name is cut to 254.
    const QString pairAtCut = QString(254, QLatin1Char('n')) + QString::fromUcs4(U"\U0001F3B5");
    const struct {
        QString given;
        QString stored;
    } cases[] = {
        {twoFiftyFive, twoFiftyFive},
        {twoFiftyFive + QStringLiteral("xyz"), twoFiftyFive},
        {pairAtCut, pairAtCut.left(254)}, // a surrogate pair is not split
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MusicNameForCard(c.given), c.stored);
        const QByteArray entry = EncodeMusicFileEntryLE({'D', c.given});
        ASSERT_EQ(entry.size(), 624);
        // Names start at byte 102 with two bytes per UTF-16 unit; everything after the stored
        // name, terminator included, must be zero.
        const qsizetype end = 102 + 2 * c.stored.size();
        EXPECT_EQ(entry.mid(end), QByteArray(624 - end, '\0')) << c.stored.size();
        EXPECT_EQ(DecodeMusicFileEntryLE(entry), (MUSIC_FILE_ENTRY{'D', c.stored}));
    }

    // A field without a terminating zero ends with the entry.
    QByteArray full = EncodeMusicFileEntryLE({'E', {}});
    // The 522 bytes from 102 to 624 hold 261 UTF-16 units, so a name with no zero takes the whole
    // field.
    full.replace(102, 522, QByteArray(522, 'a'));
    EXPECT_EQ(DecodeMusicFileEntryLE(full).name.size(), 261);
}

TEST(ScheduleRecord, StorageFromEntries) {
    const struct {
        QList<char> letters;
        QChar storage;
    } cases[] = {
        {{}, QLatin1Char('D')},          {{'e'}, QLatin1Char('E')},
        {{'E', 'X'}, QLatin1Char('E')},  {{'E', 'd'}, QLatin1Char('D')},
        {{'\0', 'C'}, QLatin1Char('D')},
    };
    // An empty list falls back to 'D' and a lowercase letter comes back upper-cased. The other
    // rows fix which letter wins when entries differ or hold no letter.
    for (const auto& c : cases) {
        QList<MUSIC_FILE_ENTRY> entries;
        for (char letter : c.letters)
            entries.append(DecodeMusicFileEntryLE(EncodeMusicFileEntryLE({letter, {}})));
        EXPECT_EQ(StorageLetterOf(entries), c.storage)
            << QByteArray(c.letters.data(), c.letters.size()).toStdString();
    }
}

} // namespace
