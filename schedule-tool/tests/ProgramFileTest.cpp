/*
 * Exercises the program-file functions against the layout they share. Each file has an 8-byte
 * header: 0xAA 0x55, then the program index and the timer count as 16-bit little-endian words,
 * then two zero bytes. 512 eight-byte slots of offset and size follow, and the timer blocks are
 * packed from byte 4104 on. Create, append, replace, delete, save, read and copy are each checked
 * by reading the whole file back and comparing bytes. Rewrites must leave the same bytes in the
 * folder's rebuild file, and a failed copy must name its source and leave the target unchanged.
 */
#include "ProgramFile.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using Slots = QList<TIMER_SLOT>;

// Checks only as many slots as `expected` lists; any slots after those are not compared.
void ExpectSlots(const QByteArray& file, const Slots& expected) {
    for (int n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(SlotAt(file, n).offset, expected[n].offset) << "slot " << n;
        EXPECT_EQ(SlotAt(file, n).size, expected[n].size) << "slot " << n;
    }
}

TEST(ProgramFile, CreateWritesHeaderAndOneBlock) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("SCH02.DAT"));
    const ProgramTimer timer = MusicTimer(3, 'E');

    const ProgramFileResult result = CreateProgramFile(path, 1, timer);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.timerCount, 1);

    const QByteArray file = ReadAll(path);
    // 8 header bytes plus 512 slots of 8 bytes give 4104 bytes before the data. Adding the
    // 1904-byte block of a three-file music timer gives 6008.
    ASSERT_EQ(file.size(), 6008);
    // The header holds the 0xAA 0x55 marker, program 1 and count 1 as little-endian words, then
    // two zero bytes.
    EXPECT_EQ(file.left(8), QByteArray::fromHex("aa55010001000000"));
    ExpectSlots(file, {{4104, 1904}});
    // Bytes 8 to 15 hold slot 0, and every later slot up to the data start must still be zero.
    EXPECT_EQ(file.mid(16, 4104 - 16), QByteArray(4104 - 16, '\0'));
    EXPECT_EQ(file.mid(4104), EncodeTimerBlockLE(timer));

    // Reading back gives the decoded timer together with its file names, storage letter and the
    // file's timer count.
    const auto read = ReadProgramTimer(path, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->timer.musicCount, 3);
    EXPECT_EQ(read->musicNames, timer.musicNames);
    EXPECT_EQ(read->storageLetter, QLatin1Char('E'));
    EXPECT_EQ(read->timerCount, 1);
}

TEST(ProgramFile, AppendAddsBlockAtTheEnd) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("SCH02.DAT"));
    ASSERT_TRUE(CreateProgramFile(path, 1, MusicTimer(3)).ok);

    // Appending moves nothing: the 32-byte radio block goes at the old end, 6008, and the count
    // word becomes 2.
    const ProgramFileResult result = AppendProgramTimer(path, 1, RadioTimer());
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.timerCount, 2);

    const QByteArray file = ReadAll(path);
    EXPECT_EQ(file.left(6), QByteArray::fromHex("aa5501000200"));
    ExpectSlots(file, {{4104, 1904}, {6008, 32}});
    EXPECT_EQ(file.size(), 6040);
    EXPECT_EQ(ReadProgramTimer(path, 1)->timer.frequency, 10000);
}

// Rewrites of a program-3 file holding blocks of 1904, 32 and 656 bytes.
TEST(ProgramFile, RewritesMoveLaterBlocks) {
    // Laid out in order, these blocks sit at 4104 (1904 bytes), 6008 (32 bytes) and 6040 (656
    // bytes).
    const QList<QByteArray> old = {EncodeTimerBlockLE(MusicTimer(3, 'D', 0)),
                                   EncodeTimerBlockLE(RadioTimer(1)),
                                   EncodeTimerBlockLE(MusicTimer(1, 'E', 2))};
    const ProgramTimer replacement = RadioTimer(9);
    const QByteArray fresh = EncodeTimerBlockLE(replacement);
    // `n` is the timer index acted on, `replace` picks ReplaceProgramTimer over
    // DeleteProgramTimer, and `count` is the timer count expected afterwards.
    const struct {
        const char* name;
        int n;
        bool replace;
        int count;
        Slots expectedSlots;
        QList<QByteArray> blocks;
    } cases[] = {
        {"replace first",
         0,
         true,
         3,
         {{4104, 32}, {4136, 32}, {4168, 656}},
         {fresh, old[1], old[2]}},
        {"replace last",
         2,
         true,
         3,
         {{4104, 1904}, {6008, 32}, {6040, 32}},
         {old[0], old[1], fresh}},
        {"delete first", 0, false, 2, {{4104, 32}, {4136, 656}, {0, 0}}, {old[1], old[2]}},
        {"delete middle", 1, false, 2, {{4104, 1904}, {6008, 656}, {0, 0}}, {old[0], old[2]}},
        {"delete last", 2, false, 2, {{4104, 1904}, {6008, 32}, {0, 0}}, {old[0], old[1]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("SPSCH04.DAT"));
        WriteAll(path, ProgramFileBytes(3, old));

        // Replacing block 0 (1904 bytes) with a 32-byte one shifts the later blocks down by 1872,
        // so 6008 becomes 4136 and 6040 becomes 4168. A deletion zeroes the freed last slot, so
        // the table lists exactly `count` entries.
        const ProgramFileResult result =
            c.replace ? ReplaceProgramTimer(path, c.n, replacement) : DeleteProgramTimer(path, c.n);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.timerCount, c.count);

        const QByteArray file = ReadAll(path);
        // Program 3 stays in bytes 2–3, and the new count follows with its high byte zero.
        EXPECT_EQ(file.left(6), QByteArray::fromHex("aa550300") + char(c.count) + '\0');
        ExpectSlots(file, c.expectedSlots);
        // The blocks are packed with no gaps, in slot order.
        EXPECT_EQ(file.mid(4104), c.blocks.join());
        // Each rewrite leaves a copy of the new file in the folder's rebuild file.
        EXPECT_EQ(ReadAll(folder.rebuildFile()), file);
    }
}

TEST(ProgramFile, DeletingTheOnlyTimerLeavesTheHeader) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("SCH01.DAT"));
    ASSERT_TRUE(CreateProgramFile(path, 2, MusicTimer(2)).ok);

    const ProgramFileResult result = DeleteProgramTimer(path, 0);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.timerCount, 0);

    const QByteArray file = ReadAll(path);
    ASSERT_EQ(file.size(), 4104);
    EXPECT_EQ(file.left(8), QByteArray::fromHex("aa55020000000000"));
    // With no timers left, slot 0 still records the data start 4104 with size 0, and the file is
    // cut back to the header area.
    ExpectSlots(file, {{4104, 0}, {0, 0}});
    EXPECT_EQ(ReadAll(folder.rebuildFile()), file);
}

TEST(ProgramFile, SaveChoosesCreateAppendOrReplace) {
    const QByteArray twoTimers =
        ProgramFileBytes(1, {EncodeTimerBlockLE(RadioTimer(1)), EncodeTimerBlockLE(RadioTimer(2))});
    // `pageCount` is the timer count the caller believes the file holds, and `program` is the
    // program field expected after the save.
    const struct {
        const char* name;
        QByteArray existing; // empty: no file
        int n;
        int pageCount;
        int count;
        quint16 program;
    } cases[] = {
        {"missing file is created", {}, 0, 0, 1, 3},
        {"foreign file is replaced by a new one", QByteArray(5000, 'x'), 4, 7, 1, 3},
        {"n below the page count replaces", twoTimers, 1, 2, 2, 1},
        {"n at the page count appends", twoTimers, 2, 2, 3, 1},
        {"a page count of 0 appends", twoTimers, 2, 0, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("SCH04.DAT"));
        if (!c.existing.isEmpty())
            WriteAll(path, c.existing);
        const ProgramTimer timer = MusicTimer(2, 'E', 7);

        // A missing or foreign file is replaced by a fresh one with program 3, the last argument.
        // Otherwise an n below pageCount replaces timer n, and an n equal to pageCount, or any n
        // when pageCount is 0, appends; the existing file keeps its own program 1.
        const ProgramFileResult result = SaveProgramTimer(path, c.n, timer, c.pageCount, 3);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.timerCount, c.count);

        const QByteArray file = ReadAll(path);
        // An empty string from FindProgramFault is expected for every file written here.
        EXPECT_EQ(FindProgramFault(file), QString());
        EXPECT_EQ(file.mid(2, 2), QByteArray(1, char(c.program)) + '\0');
        // A fresh file holds the timer at index 0; in the other cases it sits at n.
        const auto read = ReadProgramTimer(path, c.count == 1 ? 0 : c.n);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->musicNames, timer.musicNames);
    }
}

TEST(ProgramFile, ReadGivesNothingWithoutFileOrSlot) {
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("SCH01.DAT"));
    EXPECT_FALSE(ReadProgramTimer(path, 0));
    ASSERT_TRUE(CreateProgramFile(path, 0, RadioTimer()).ok);
    // Index 512 is one past the last slot of the table, and a negative index is refused as well.
    EXPECT_FALSE(ReadProgramTimer(path, 512));
    EXPECT_FALSE(ReadProgramTimer(path, -1));
}

TEST(ProgramFile, FolderEndingInSeparatorWorks) {
    TestFolder folder;
    const QString path =
        QDir(folder.path() + QLatin1Char('/')).filePath(QStringLiteral("SCH01.DAT"));
    EXPECT_TRUE(CreateProgramFile(path, 0, RadioTimer()).ok);
    // 4104 bytes of header area plus one 32-byte radio block.
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("SCH01.DAT"))).size(), 4136);
}

TEST(ProgramFile, CopyReplacesTheTargetWholeOrNotAtAll) {
    TestFolder folder;
    const QString source = folder.filePath(QStringLiteral("SCH01.DAT"));
    const QString target = folder.filePath(QStringLiteral("SCH02.DAT"));
    const QByteArray sourceBytes =
        ProgramFileBytes(0, {EncodeTimerBlockLE(MusicTimer(2)), EncodeTimerBlockLE(RadioTimer())});
    const QByteArray targetBytes = ProgramFileBytes(1, {EncodeTimerBlockLE(RadioTimer(4))});
    WriteAll(target, targetBytes);

    // With no source, the copy fails and names the source file in its error. It also reports the
    // target's existing count of 1 and leaves the target's bytes untouched.
    ProgramFileResult result = CopyProgramFile(source, target);
    EXPECT_FALSE(result.ok) << "no source yet";
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("SCH01.DAT: ")))
        << result.error.toStdString();
    EXPECT_EQ(result.timerCount, 1);
    EXPECT_EQ(ReadAll(target), targetBytes);

    WriteAll(source, sourceBytes);
    result = CopyProgramFile(source, target);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.timerCount, 2);
    // Copying takes the bytes as they are, so the target's program field is the source's.
    EXPECT_EQ(ReadAll(target), sourceBytes) << "the program field still names program 1";

    // A directory standing where the target file should be makes the copy fail with a non-empty
    // error.
    QDir(folder.path()).mkdir(QStringLiteral("SCH03.DAT"));
    result = CopyProgramFile(source, folder.filePath(QStringLiteral("SCH03.DAT")));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
