/*
 * Tests the timer file layout and the functions that read and change it. The file is a header of
 * TIMER_HEADER_SIZE bytes, holding the magic at its start and a big-endian count at bytes 32 to
 * 35, followed by slots of TIMER_SLOT_SIZE bytes encoded by EncodeTimerRecord. Header, Slot, Timer
 * and Stored build the exact bytes and records expected. Each call is then checked against the raw
 * file. The functions return 1 on success and -1 on failure, and failing calls are checked to
 * leave the file unchanged.
 */
#include "TimerFile.h"

#include "TimerFileError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

QByteArray Header(quint32 count) {
    QByteArray header(TIMER_HEADER_SIZE, '\0');
    header.replace(0, TIMER_FILE_MAGIC.size(), QByteArrayView(TIMER_FILE_MAGIC));
    // The count is big-endian: 0x0102 becomes bytes 00 00 01 02 and reads back as 258.
    header[32] = static_cast<char>(count >> 24);
    header[33] = static_cast<char>(count >> 16);
    header[34] = static_cast<char>(count >> 8);
    header[35] = static_cast<char>(count);
    return header;
}

QByteArray Slot(const TIMER_RECORD& timer) {
    QByteArray slot(TIMER_SLOT_SIZE, '\0');
    EncodeTimerRecord(timer, slot.data());
    return slot;
}

// A recognisable timer: n shows in its start hour and its first chapter.
TIMER_RECORD Timer(int n) {
    TIMER_RECORD timer = g_DefaultTimer;
    timer.byStartHour = static_cast<quint8>(n);
    timer.wChapter1 = static_cast<quint16>(100 + n);
    return timer;
}

// Gives the index and total that a slot holds once the file has stored it.
TIMER_RECORD Stored(int n, quint32 index, quint32 total) {
    TIMER_RECORD timer = Timer(n);
    timer.dwIndex = index;
    timer.dwTotal = total;
    return timer;
}

class TimerFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // One test changes the global file name, so it is saved here and restored in TearDown.
        m_fileName = g_strFileName;
    }

    void TearDown() override { g_strFileName = m_fileName; }

    QString folder() const { return m_dir.path(); }
    QString path() const { return TimerFilePath(folder()); }

    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QByteArray& content) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    // Timers 1..count, appended the way the editor does it.
    void appendTimers(int count) const {
        for (int n = 1; n <= count; ++n) {
            TIMER_RECORD timer = Timer(n);
            ASSERT_EQ(AppendTimer(folder(), timer), 1);
        }
    }

    QTemporaryDir m_dir;
    QString m_fileName;
};

TEST_F(TimerFileTest, MissingFileIsUnreadableAndAppendStartsIt) {
    TIMER_RECORD read = Timer(9);
    EXPECT_EQ(ReadTimerCount(folder()), -1);
    EXPECT_EQ(ReadTimer(folder(), 1, read), -1);
    // A failed read still resets the caller's record to the default.
    EXPECT_EQ(read, g_DefaultTimer);
    EXPECT_EQ(ModifyTimer(folder(), 1, Timer(1)), -1);
    EXPECT_EQ(DeleteTimer(folder(), 1), -1);
    EXPECT_FALSE(QFile::exists(path()));

    TIMER_RECORD timer = Timer(1);
    ASSERT_EQ(AppendTimer(folder(), timer), 1);
    // AppendTimer writes the new index and the new count back into the caller's record, here both
    // 1.
    EXPECT_EQ(timer, Stored(1, 1, 1));
    EXPECT_EQ(bytes().toHex(' '), (Header(1) + Slot(timer)).toHex(' '));
    EXPECT_EQ(ReadTimerCount(folder()), 1);
    ASSERT_EQ(ReadTimer(folder(), 1, read), 1);
    EXPECT_EQ(read, timer);
}

TEST_F(TimerFileTest, AppendAddsSlotAfterSlotAndCountsThem) {
    appendTimers(3);
    EXPECT_EQ(bytes(),
              Header(3) + Slot(Stored(1, 1, 1)) + Slot(Stored(2, 2, 2)) + Slot(Stored(3, 3, 3)));
    TIMER_RECORD read;
    ASSERT_EQ(ReadTimer(folder(), 2, read), 1);
    // The slot was stored with total 2, but reading it gives the current count of 3.
    EXPECT_EQ(read, Stored(2, 2, 3));
}

TEST_F(TimerFileTest, CountComesFromAWholeHeaderOnly) {
    const QByteArray magic(TIMER_FILE_MAGIC.data(), TIMER_FILE_MAGIC.size());
    const struct {
        const char* name;
        QByteArray content;
        int count;
    } cases[] = {
        {"empty", QByteArray(), -1},
        {"9 bytes", magic.left(9), -1},
        {"magic alone", magic, -1},
        {"magic and 4 bytes", Header(5).left(35), -1},
        {"magic and count", Header(5).left(36), 5},
        {"big-endian count", Header(0x0102), 258},
        {"count beyond the slots", Header(4), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.content);
        EXPECT_EQ(ReadTimerCount(folder()), c.count);
    }
}

// The new slot goes at header + count × slot size and the file ends after it. Bytes past the
// counted slots, such as a torn slot or an uncounted one, are overwritten. Fewer slots than
// counted makes the append fail and leaves the file as it was.
TEST_F(TimerFileTest, AppendPutsTheSlotWhereTheCountSays) {
    const QByteArray two = Header(2) + Slot(Stored(1, 1, 0)) + Slot(Stored(2, 2, 0));
    // Earlier slots keep their stored total of 0; only the new slot gets index 3 and total 3.
    const QByteArray three = Header(3) + two.mid(TIMER_HEADER_SIZE) + Slot(Stored(7, 3, 3));
    const struct {
        const char* name;
        QByteArray content;
        int result;
        QByteArray after;
    } cases[] = {
        {"slots as counted", two, 1, three},
        {"part of a slot left by an interrupted append", two + Slot(Timer(9)).left(20), 1, three},
        {"a whole slot left uncounted", two + Slot(Stored(9, 3, 0)), 1, three},
        {"fewer slots than counted", Header(3) + two.mid(TIMER_HEADER_SIZE), -1,
         Header(3) + two.mid(TIMER_HEADER_SIZE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.content);
        TIMER_RECORD timer = Timer(7);
        EXPECT_EQ(AppendTimer(folder(), timer), c.result);
        EXPECT_EQ(bytes().toHex(' '), c.after.toHex(' '));
    }
}

TEST_F(TimerFileTest, WrongMagicInAnyByteIsForeignAndAppendReplacesTheFile) {
    for (int i = 0; i < static_cast<int>(TIMER_FILE_MAGIC.size()); ++i) {
        SCOPED_TRACE(i);
        QByteArray foreign = Header(3) + Slot(Timer(1)) + Slot(Timer(2)) + Slot(Timer(3));
        // Flipping one bit in any single byte of the magic is enough to make the file foreign.
        foreign[i] = static_cast<char>(foreign[i] ^ 0x20);
        write(foreign);
        EXPECT_EQ(ReadTimerCount(folder()), -1);

        TIMER_RECORD timer = Timer(7);
        ASSERT_EQ(AppendTimer(folder(), timer), 1);
        // The foreign file is replaced by a new file holding only the new timer.
        EXPECT_EQ(bytes(), Header(1) + Slot(Stored(7, 1, 1)));
    }
}

TEST_F(TimerFileTest, CreateEmptiesAFileOfTimers) {
    appendTimers(5);
    ASSERT_EQ(CreateTimerFile(folder()), 1);
    // Only a header counting zero timers remains; the five slots are gone.
    EXPECT_EQ(bytes(), Header(0));
    EXPECT_EQ(ReadTimerCount(folder()), 0);
}

TEST_F(TimerFileTest, ReadOutsideTheFileLeavesTheDefault) {
    const struct {
        const char* name;
        QByteArray content;
        int index;
        quint32 total;
        quint32 shownIndex;
    } cases[] = {
        {"index 0", Header(3) + Slot(Timer(1)).repeated(3), 0, 0, 0},
        {"beyond the count", Header(3) + Slot(Timer(1)).repeated(3), 4, 0, 0},
        {"negative index", Header(3) + Slot(Timer(1)).repeated(3), -1, 0, 0},
        {"count beyond the slots", Header(4) + Slot(Timer(1)).repeated(3), 4, 4, 4},
        {"torn last slot", Header(2) + Slot(Timer(1)) + Slot(Timer(1)).left(31), 2, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.content);
        TIMER_RECORD read = Timer(9);
        EXPECT_EQ(ReadTimer(folder(), c.index, read), -1);
        TIMER_RECORD expected = g_DefaultTimer;
        expected.dwTotal = c.total;
        expected.dwIndex = c.shownIndex;
        EXPECT_EQ(read, expected);
    }
}

TEST_F(TimerFileTest, ModifyOverwritesOneSlotAsGiven) {
    appendTimers(3);
    const QByteArray before = bytes();
    // The caller's index goes into the file unchanged.
    const TIMER_RECORD changed = Stored(8, 9, 0);
    ASSERT_EQ(ModifyTimer(folder(), 2, changed), 1);
    QByteArray expected = before;
    expected.replace(TIMER_HEADER_SIZE + TIMER_SLOT_SIZE, TIMER_SLOT_SIZE, Slot(changed));
    EXPECT_EQ(bytes(), expected);

    for (int index : {0, 4}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ModifyTimer(folder(), index, Timer(1)), -1);
        EXPECT_EQ(bytes(), expected);
    }
    // Count 4 with three slots: slot 4 lies past the end, so the modify fails.
    write(Header(4) + expected.mid(TIMER_HEADER_SIZE));
    EXPECT_EQ(ModifyTimer(folder(), 4, Timer(1)), -1);
}

TEST_F(TimerFileTest, DeleteMovesLaterTimersForwardRenumbered) {
    const struct {
        int index;
        std::vector<int> left;
    } cases[] = {
        {1, {2, 3}},
        {2, {1, 3}},
        {3, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        QFile::remove(path());
        appendTimers(3);
        // Header plus three slots take 224 bytes.
        ASSERT_EQ(bytes().size(), 224);

        ASSERT_EQ(DeleteTimer(folder(), c.index), 1);
        QByteArray expected = Header(2);
        for (quint32 k = 1; k <= c.left.size(); ++k)
            expected += Slot(Stored(c.left[k - 1], k, 0));
        EXPECT_EQ(bytes().toHex(' '), expected.toHex(' '));
    }
}

TEST_F(TimerFileTest, DeleteThatCannotCompleteLeavesTheFileAlone) {
    const QByteArray whole =
        Header(3) + Slot(Stored(1, 1, 0)) + Slot(Stored(2, 2, 0)) + Slot(Stored(3, 3, 0));
    const struct {
        const char* name;
        QByteArray content;
        int index;
    } cases[] = {
        {"index 0", whole, 0},
        {"beyond the count", whole, 4},
        {"count beyond the slots", Header(4) + whole.mid(TIMER_HEADER_SIZE), 4},
        {"torn last slot", whole + QByteArray(5, '\x11'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.content);
        EXPECT_EQ(DeleteTimer(folder(), c.index), -1);
        EXPECT_EQ(bytes(), c.content);
    }
}

TEST_F(TimerFileTest, PathIsFolderSeparatorAndCurrentFileName) {
    // The path is the folder, a slash and the current file name, without normalising: an empty
    // folder gives "/TIME1000.DAT" and "card/" gives a double slash.
    EXPECT_EQ(TimerFilePath(QString()), QStringLiteral("/TIME1000.DAT"));
    EXPECT_EQ(TimerFilePath(QStringLiteral("card/")), QStringLiteral("card//TIME1000.DAT"));

    // A folder that ends in a separator, as a card's root does, still reaches the file.
    const QString rootLike = folder() + u'/';
    g_strFileName = QStringLiteral("TIME3000.DAT");
    TIMER_RECORD timer = Timer(1);
    // Writing through the doubled separator still creates the file under the current name
    // TIME3000.DAT.
    ASSERT_EQ(AppendTimer(rootLike, timer), 1);
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("TIME3000.DAT"))));
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("TIME1000.DAT"))));
    EXPECT_EQ(ReadTimerCount(rootLike), 1);
}

} // namespace
