/*
 * Tests the special-date file, a flat run of two-byte dates with the month first, against the
 * global g_specialDates table. Writing replaces the whole file with the first n entries. Reading
 * fills entries from the file and returns how many whole dates it took. Failures come back as text
 * naming the file, a missing file reads as zero dates with no error, and a refused write leaves
 * the old file as it was.
 */
#include "SpecialDateFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kDates = QStringLiteral("SDATE01.DAT");

TEST(SpecialDateFile, WritesMonthThenDay) {
    TestFolder folder;
    const QString path = folder.filePath(kDates);
    // Twenty bytes written beforehand show that a write truncates the file rather than overwriting
    // it in place.
    WriteAll(path, QByteArray(20, '\x07'));
    g_specialDates[0] = {1, 1};
    g_specialDates[1] = {5, 1};
    g_specialDates[2] = {10, 1};

    const SpecialDateWriteResult three = WriteSpecialDates(path, 3);
    EXPECT_TRUE(three.ok) << three.error.toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray::fromHex("010105010a01"));

    // Zero dates leave an existing empty file, not a missing one.
    EXPECT_TRUE(WriteSpecialDates(path, 0).ok);
    EXPECT_EQ(ReadAll(path), QByteArray());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(SpecialDateFile, ReadsWholeDatesUpToCapacity) {
    QByteArray eightHundred;
    for (int i = 0; i < 800; ++i)
        eightHundred.append(char(i % 251));
    // Seven bytes give 3 dates, with the odd byte dropped. 800 bytes hold 400 dates, but the read
    // stops at the 365-entry capacity.
    const struct {
        const char* name;
        QByteArray bytes;
        int count;
    } cases[] = {
        {"odd byte dropped", QByteArray::fromHex("0101050108020c"), 3},
        {"single byte", QByteArray(1, '\x03'), 0},
        {"longer than 365 dates", eightHundred, 365},
        {"values taken as stored", QByteArray::fromHex("001f"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(kDates);
        WriteAll(path, c.bytes);
        // 0xEE marks entries the read did not touch, so the check past count proves nothing beyond
        // it was written.
        g_specialDates.fill({0xEE, 0xEE});

        ASSERT_EQ(ReadSpecialDates(path), c.count);
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(g_specialDates[k],
                      (SPECIAL_DATE{quint8(c.bytes[2 * k]), quint8(c.bytes[2 * k + 1])}));
        if (c.count < SPECIAL_DATE_CAPACITY) {
            EXPECT_EQ(g_specialDates[c.count], (SPECIAL_DATE{0xEE, 0xEE}));
        }
    }
}

TEST(SpecialDateFile, MissingFileReadsAsNoDate) {
    TestFolder folder;
    QString error = QStringLiteral("stale");
    EXPECT_EQ(ReadSpecialDates(folder.filePath(kDates), &error), 0);
    EXPECT_TRUE(error.isEmpty()) << "a missing file is not an error";
}

TEST(SpecialDateFile, ReadErrorAfterOpenIsNamed) {
    // The start of a process's own memory is never mapped: it opens, and reading it fails.
    TestFolder folder;
    const QString path = folder.filePath(kDates);
    // A link to /proc/self/mem opens but fails on read, which yields an error after a successful
    // open.
    if (!QFile::link(QStringLiteral("/proc/self/mem"), path))
        GTEST_SKIP() << "no /proc/self/mem here";
    QString error;
    EXPECT_EQ(ReadSpecialDates(path, &error), 0);
    EXPECT_TRUE(error.startsWith(kDates + ": ")) << error.toStdString();
}

TEST(SpecialDateFile, RefusedWritesLeaveTheFile) {
    TestFolder folder;
    const QString path = folder.filePath(kDates);
    WriteAll(path, QByteArray::fromHex("0101"));
    // A folder bearing a file's name makes opening it for writing fail.
    QDir(folder.path()).mkdir(QStringLiteral("SDATE02.DAT"));
    const struct {
        const char* name;
        QString path;
        int n;
    } cases[] = {
        {"366 dates", path, 366},
        {"negative count", path, -1},
        {"path is a folder", folder.filePath(QStringLiteral("SDATE02.DAT")), 0},
        {"folder missing", folder.filePath(QStringLiteral("gone/SDATE03.DAT")), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SpecialDateWriteResult result = WriteSpecialDates(c.path, c.n);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
    }
    // The first two cases target the real file and its bytes are unchanged, so refusing a count of
    // 366 or -1 does not truncate it first.
    EXPECT_EQ(ReadAll(path), QByteArray::fromHex("0101"));
}

} // namespace
