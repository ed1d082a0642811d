#include "ByteOrderLE.h"
#include "ProgramFile.h"
#include "RebuildFile.h"
#include "SpecialDateFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral("SCH01.DAT");

QByteArray ThreeTimerFile() {
    return ProgramFileBytes(0, {EncodeTimerBlockLE(MusicTimer(3, 'D', 0)),
                                EncodeTimerBlockLE(RadioTimer(1)),
                                EncodeTimerBlockLE(MusicTimer(1, 'E', 2))});
}

// The writing operations, as table rows; each is given the path of a program file.
struct Write {
    const char* name;
    std::function<ProgramFileResult(const QString&)> run;
};

const QList<Write>& Writes() {
    static const QList<Write> writes = {
        {"create", [](const QString& p) { return CreateProgramFile(p, 0, MusicTimer(1)); }},
        {"append", [](const QString& p) { return AppendProgramTimer(p, 3, MusicTimer(1)); }},
        {"replace", [](const QString& p) { return ReplaceProgramTimer(p, 0, MusicTimer(2)); }},
        {"delete", [](const QString& p) { return DeleteProgramTimer(p, 0); }},
        {"save", [](const QString& p) { return SaveProgramTimer(p, 1, RadioTimer(), 3, 0); }},
    };
    return writes;
}

TEST(ProgramFileFault, UnwritablePlacesFailWithTheirReason) {
    const struct {
        const char* name;
        std::function<QString(TestFolder&)> prepare; // gives the program path
    } places[] = {
        {"folder missing", [](TestFolder& f) { return f.filePath("gone/" + kProgram); }},
        {"program path is a folder",
         [](TestFolder& f) {
             QDir(f.path()).mkdir(kProgram);
             return f.filePath(kProgram);
         }},
        {"rebuild folder missing",
         [](TestFolder& f) {
             SetRebuildFolder(f.filePath(QStringLiteral("gone")));
             WriteAll(f.filePath(kProgram), ThreeTimerFile());
             return f.filePath(kProgram);
         }},
    };
    for (const auto& place : places) {
        for (const Write& write : Writes()) {
            SCOPED_TRACE(std::string(place.name) + ", " + write.name);
            TestFolder folder;
            const QString path = place.prepare(folder);
            const QByteArray before = ReadAll(path);

            const ProgramFileResult result = write.run(path);
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.error.isEmpty());
            EXPECT_EQ(result.timerCount, before.isEmpty() ? 0 : 3);
            EXPECT_EQ(ReadAll(path), before);
        }
    }
}

// A card whose folder and file are read-only: every write fails with the system's reason and
// leaves the file. Root writes through permissions, so as root the writes run in a child that
// has first become an ordinary user.
TEST(ProgramFileFault, ReadOnlyCardFailsWithItsReason) {
    TestFolder folder;
    const QDir top(folder.path());
    top.mkdir(QStringLiteral("card"));
    top.mkdir(QStringLiteral("rebuild"));
    const QString card = folder.filePath(QStringLiteral("card"));
    const QString cardProgram = QDir(card).filePath(kProgram);
    const QString cardDates = QDir(card).filePath(QStringLiteral("SDATE01.DAT"));
    WriteAll(cardProgram, ThreeTimerFile());
    WriteAll(cardDates, QByteArray::fromHex("0101"));
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(folder.path(), readable | enterable | QFile::WriteOwner);
    // TemSch.DAT and its lock lie elsewhere and stay writable: only the card is read-only.
    QFile::setPermissions(folder.filePath(QStringLiteral("rebuild")),
                          readable | enterable | writable);
    QFile::setPermissions(cardProgram, readable);
    QFile::setPermissions(cardDates, readable);
    QFile::setPermissions(card, readable | enterable);

    const int failed = RunInChild([&] {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return 100;
        SetRebuildFolder(folder.filePath(QStringLiteral("rebuild")));
        int failed = 0;
        for (const Write& write : Writes()) {
            const ProgramFileResult result = write.run(cardProgram);
            const bool named = result.error.startsWith(kProgram + QStringLiteral(": "));
            if (result.ok || !named || result.timerCount != 3) {
                std::fprintf(stderr, "%s: %s\n", write.name, qPrintable(result.error));
                ++failed;
            }
        }
        const SpecialDateWriteResult dates = WriteSpecialDates(cardDates, 3);
        failed += dates.ok || !dates.error.startsWith(QStringLiteral("SDATE01.DAT: "));
        return failed;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ReadAll(cardProgram), ThreeTimerFile());
    EXPECT_EQ(ReadAll(cardDates), QByteArray::fromHex("0101"));
    EXPECT_EQ(QDir(card).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QFile::setPermissions(card, readable | enterable | QFile::WriteOwner);
}

QByteArray Patched(QByteArray bytes, qsizetype offset, const char* hex) {
    const QByteArray patch = QByteArray::fromHex(hex);
    return bytes.replace(offset, patch.size(), patch);
}

TEST(ProgramFileFault, DamagedFilesAreLeftAsTheyAre) {
    const QByteArray good = ThreeTimerFile();
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"cut inside the header", good.left(100)},
        {"cut inside the last block", good.left(good.size() - 10)},
        {"slot one byte too long", Patched(good, 28, "91020000")},
        {"offset that overflows", Patched(good, 16, "f0ffffff20000000")},
        {"size that overflows", Patched(good, 12, "ffffffff")},
        {"count above 512", Patched(good, 4, "ffff")},
        {"blocks that overlap", Patched(good, 16, "08100000b8070000")},
    };
    for (const auto& file : damaged) {
        for (const Write& write : Writes()) {
            if (QByteArrayView(write.name) == "create")
                continue;
            SCOPED_TRACE(std::string(file.name) + ", " + write.name);
            TestFolder folder;
            const QString path = folder.filePath(kProgram);
            WriteAll(path, file.bytes);

            const ProgramFileResult result = write.run(path);
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.error.isEmpty());
            EXPECT_EQ(ReadAll(path), file.bytes);
            for (int n = 0; n < 3; ++n) {
                const auto read = ReadProgramTimer(path, n);
                ASSERT_TRUE(read);
                EXPECT_LE(read->musicNames.size(), file.bytes.size() / 624 + 1);
            }
        }
    }
}

TEST(ProgramFileFault, ReadStopsWhereTheFileEnds) {
    // One timer that claims 65535 music files but has 100 bytes of them.
    QByteArray claims = ProgramFileBytes(0, {EncodeTimerBlockLE(MusicTimer(1, 'E'))});
    claims = Patched(claims, 4104 + 28, "ffff").left(4104 + 32 + 100);
    const struct {
        const char* name;
        QByteArray bytes;
        int names;
    } cases[] = {
        {"entries past the end", claims, 1},
        {"block past the end", Patched(claims, 8, "00000100"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(kProgram);
        WriteAll(path, c.bytes);
        const auto read = ReadProgramTimer(path, 0);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->musicNames.size(), c.names);
        EXPECT_EQ(read->timerCount, 1);
    }
}

TEST(ProgramFileFault, LimitsAreRefused) {
    QList<QByteArray> full(512, EncodeTimerBlockLE(RadioTimer()));
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<ProgramFileResult(const QString&)> run;
    } cases[] = {
        {"a 513th timer", ProgramFileBytes(0, full),
         [](const QString& p) { return AppendProgramTimer(p, 512, RadioTimer()); }},
        {"a 513th timer saved", ProgramFileBytes(0, full),
         [](const QString& p) { return SaveProgramTimer(p, 512, RadioTimer(), 512, 0); }},
        {"append not at the end", ThreeTimerFile(),
         [](const QString& p) { return AppendProgramTimer(p, 1, RadioTimer()); }},
        {"replace past the count", ThreeTimerFile(),
         [](const QString& p) { return ReplaceProgramTimer(p, 3, RadioTimer()); }},
        {"delete at the count", ThreeTimerFile(),
         [](const QString& p) { return DeleteProgramTimer(p, 3); }},
        {"delete below 0", ThreeTimerFile(),
         [](const QString& p) { return DeleteProgramTimer(p, -1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(kProgram);
        WriteAll(path, c.bytes);

        const ProgramFileResult result = c.run(path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(result.timerCount, ReadU16LE(c.bytes, 4));
        EXPECT_EQ(ReadAll(path), c.bytes);
    }
}

// A write that the file system stops part-way (as on a full card) leaves the old file.
TEST(ProgramFileFault, WriteStoppedPartWayLeavesTheOldFile) {
    const struct {
        const char* name;
        rlim_t limit;
        std::function<bool(const QString&)> failsWithReason;
    } cases[] = {
        {"create", 5000,
         [](const QString& p) {
             const auto r = CreateProgramFile(p, 0, MusicTimer(5));
             return !r.ok && r.timerCount == 3 && !r.error.isEmpty();
         }},
        {"append", 6800,
         [](const QString& p) {
             const auto r = AppendProgramTimer(p, 3, MusicTimer(3));
             return !r.ok && r.timerCount == 3 && !r.error.isEmpty();
         }},
        {"replace", 7000,
         [](const QString& p) {
             const auto r = ReplaceProgramTimer(p, 1, MusicTimer(3));
             return !r.ok && r.timerCount == 3 && !r.error.isEmpty();
         }},
        {"delete", 4150,
         [](const QString& p) {
             const auto r = DeleteProgramTimer(p, 0);
             return !r.ok && r.timerCount == 3 && !r.error.isEmpty();
         }},
        {"save", 5000,
         [](const QString& p) {
             const auto r = SaveProgramTimer(p, 1, MusicTimer(3), 3, 0);
             return !r.ok && r.timerCount == 3 && !r.error.isEmpty();
         }},
        {"special dates", 100,
         [](const QString& p) {
             const auto r = WriteSpecialDates(p, SPECIAL_DATE_CAPACITY);
             return !r.ok && !r.error.isEmpty();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(kProgram);
        WriteAll(path, ThreeTimerFile());

        const int exitCode = RunInChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            return c.failsWithReason(path) ? 0 : 1;
        });
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(ReadAll(path), ThreeTimerFile());
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        left.removeAll(QStringLiteral("TemSch.DAT"));
        EXPECT_EQ(left, QStringList{kProgram}); // no half-written file stays behind
        EXPECT_TRUE(ReplaceProgramTimer(path, 1, RadioTimer(1)).ok);
    }
}

// Writes that a kill interrupts, as table rows: the file they start from, the steps they
// take in turn and an operation that must work after any of them was cut short.
struct KilledWrites {
    const char* name;
    QString fileName;
    QByteArray start;
    QList<std::function<bool(const QString&)>> steps;
    std::function<bool(const QString&)> next;
    int rounds;
};

// A program of 48 timers with 8 music files each, about 250 KB.
QByteArray LargeProgramFile() {
    QList<QByteArray> blocks;
    for (int n = 0; n < 48; ++n)
        blocks.append(EncodeTimerBlockLE(MusicTimer(8, 'D', quint8(n))));
    return ProgramFileBytes(0, blocks);
}

bool SaveDates(const QString& path, quint8 month, int count) {
    for (int k = 0; k < count; ++k)
        g_specialDates[k] = {month, quint8(k % 31 + 1)};
    return WriteSpecialDates(path, count).ok;
}

bool FileIsWhole(const QString& path) {
    return FindProgramFault(ReadAll(path)).isEmpty();
}

// Killing a writer at any moment, the copy-back included, leaves the file as it was before or
// after the step it was in, and the next write works.
TEST(ProgramFileFault, KilledWritesLeaveTheFileBeforeOrAfter) {
    const KilledWrites cases[] = {
        {"replace and delete",
         kProgram,
         LargeProgramFile(),
         {[](const QString& p) { return ReplaceProgramTimer(p, 0, MusicTimer(20, 'E', 100)).ok; },
          [](const QString& p) { return DeleteProgramTimer(p, 20).ok; }},
         [](const QString& p) {
             return ReplaceProgramTimer(p, 1, RadioTimer(102)).ok && FileIsWhole(p);
         },
         200},
        {"whole-file save",
         kProgram,
         LargeProgramFile(),
         {[](const QString& p) { return CreateProgramFile(p, 1, MusicTimer(300, 'E', 1)).ok; },
          [](const QString& p) { return CreateProgramFile(p, 2, RadioTimer(2)).ok; }},
         [](const QString& p) {
             return CreateProgramFile(p, 0, RadioTimer(4)).ok && FileIsWhole(p);
         },
         60},
        {"special dates",
         QStringLiteral("SDATE01.DAT"),
         QByteArray(100, '\x01'),
         {[](const QString& p) { return SaveDates(p, 2, SPECIAL_DATE_CAPACITY); },
          [](const QString& p) { return SaveDates(p, 3, 0); }},
         [](const QString& p) { return SaveDates(p, 5, 7) && ReadAll(p).size() == 14; },
         60},
    };
    std::mt19937 random(7);
    for (const KilledWrites& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.filePath(c.fileName);

        // Every state the file passes through, and how long the steps take at the quickest
        // (a cold first run would make the kills come late).
        QList<QByteArray> states = {c.start};
        qint64 stepsUs = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            WriteAll(path, c.start);
            QElapsedTimer clock;
            clock.start();
            for (const auto& step : c.steps) {
                ASSERT_TRUE(step(path));
                if (run == 0)
                    states.append(ReadAll(path));
            }
            stepsUs = std::min(stepsUs, clock.nsecsElapsed() / 1000);
        }

        int cutShort = 0;
        for (int round = 0; round < c.rounds; ++round) {
            WriteAll(path, c.start);
            const pid_t writer = fork();
            if (writer == 0) {
                for (const auto& step : c.steps)
                    step(path);
                _exit(0);
            }
            usleep(useconds_t(random() % (stepsUs + 1)));
            kill(writer, SIGKILL);
            int status = 0;
            waitpid(writer, &status, 0);
            cutShort += WIFSIGNALED(status);
            // A writer killed while it made its lock leaves one that turns stale only after
            // QLockFile's stale time, and one killed inside QSaveFile leaves its temporary file;
            // clear both as a user would, to keep the test quick.
            QDir dir(folder.path());
            for (const QString& left : dir.entryList(QDir::Files)) {
                if (left != c.fileName && left != QStringLiteral("TemSch.DAT"))
                    dir.remove(left);
            }
            const QByteArray now = ReadAll(path);
            ASSERT_TRUE(states.contains(now)) << "round " << round;
            ASSERT_TRUE(c.next(path)) << "round " << round;
        }
        // Enough kills landed while the steps ran; how many depends on the machine's load.
        EXPECT_GT(cutShort, c.rounds / 4);
    }
}

QByteArray Blocks(const QList<ProgramTimer>& timers) {
    QList<QByteArray> blocks;
    for (const ProgramTimer& timer : timers)
        blocks.append(EncodeTimerBlockLE(timer));
    return ProgramFileBytes(0, blocks);
}

// One copy of the program, as writer k of two: it saves, replaces and deletes in files of
// its own, one beside the shared file and one in a folder of its own, and replaces its own
// timer k of the shared file. Gives the number of writes that failed or files that do not
// hold what it wrote.
int WriteAsCopy(int k, const QString& shared, const QStringList& own) {
    constexpr int kRounds = 25;
    const quint8 tag = quint8(10 + k);
    int failures = 0;
    QList<ProgramTimer> held[2];
    for (int round = 0; round < kRounds; ++round) {
        failures += !ReplaceProgramTimer(shared, k, MusicTimer(round % 3, 'E', tag)).ok;
        for (int f = 0; f < 2; ++f) {
            const QString& path = own[f];
            QList<ProgramTimer>& timers = held[f];
            const ProgramTimer added = MusicTimer(round % 4, 'D', tag);
            failures +=
                !SaveProgramTimer(path, int(timers.size()), added, int(timers.size()), 0).ok;
            timers.append(added);
            const ProgramTimer first = MusicTimer(round % 2, 'E', tag);
            failures += !ReplaceProgramTimer(path, 0, first).ok;
            timers[0] = first;
            if (timers.size() > 3) {
                failures += !DeleteProgramTimer(path, 1).ok;
                timers.removeAt(1);
            }
        }
    }
    for (int f = 0; f < 2; ++f)
        failures += ReadAll(own[f]) != Blocks(held[f]);
    return failures;
}

// Two copies of the program write at once, in one file, in two files of one folder and in
// two folders, all through the one TemSch.DAT: every file stays whole and holds exactly what
// each writer left in it.
TEST(ProgramFileFault, TwoCopiesWritingAtOnceKeepEveryFileWhole) {
    TestFolder folder;
    const QString shared = folder.filePath(kProgram);
    WriteAll(shared, Blocks({RadioTimer(10), RadioTimer(11)}));
    pid_t copies[2];
    for (int k = 0; k < 2; ++k) {
        const QString own = folder.filePath(QStringLiteral("copy%1").arg(k));
        QDir(folder.path()).mkdir(own);
        const QStringList files = {folder.filePath(QStringLiteral("SCH0%1.DAT").arg(2 + k)),
                                   QDir(own).filePath(kProgram)};
        copies[k] = fork();
        if (copies[k] == 0)
            _exit(WriteAsCopy(k, shared, files));
    }
    for (pid_t copy : copies) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failures: " << status;
    }
    const QByteArray file = ReadAll(shared);
    EXPECT_EQ(FindProgramFault(file), QString());
    EXPECT_EQ(file, Blocks({MusicTimer(24 % 3, 'E', 10), MusicTimer(24 % 3, 'E', 11)}));
}

} // namespace
