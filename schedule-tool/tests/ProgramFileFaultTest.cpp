#include "ByteOrderLE.h"
#include "ProgramFile.h"
#include "RebuildFile.h"
#include "SpecialDateFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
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

TEST(ProgramFileFault, ReadOnlyCardFailsWithItsReason) {
    TestFolder folder;
    const QString card = folder.filePath(QStringLiteral("card"));
    QDir(folder.path()).mkdir(QStringLiteral("card"));
    const QString cardProgram = QDir(card).filePath(kProgram);
    WriteAll(cardProgram, ThreeTimerFile());
    QFile::setPermissions(cardProgram, QFile::ReadOwner);
    QFile::setPermissions(card, QFile::ReadOwner | QFile::ExeOwner);

    QFile probe(QDir(card).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(card, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes through read-only permissions (root); the "
                        "missing-folder and folder-as-file cases cover the failure path";
    }
    for (const Write& write : Writes()) {
        SCOPED_TRACE(write.name);
        const ProgramFileResult result = write.run(cardProgram);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.startsWith(kProgram)) << result.error.toStdString();
        EXPECT_EQ(result.timerCount, 3);
        EXPECT_EQ(ReadAll(cardProgram), ThreeTimerFile());
    }
    QFile::setPermissions(card, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    }
}

// Killing a writer at any moment, the copy-back included, leaves the old or the new file.
TEST(ProgramFileFault, KilledRewriteLeavesOldOrNewFile) {
    TestFolder folder;
    const QString path = folder.filePath(kProgram);
    const QByteArray second = EncodeTimerBlockLE(RadioTimer(5));
    const ProgramTimer versions[] = {MusicTimer(40, 'D', 1), RadioTimer(2)};
    const QByteArray outcomes[] = {ProgramFileBytes(0, {EncodeTimerBlockLE(versions[0]), second}),
                                   ProgramFileBytes(0, {EncodeTimerBlockLE(versions[1]), second})};
    WriteAll(path, outcomes[0]);

    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0)
            for (int i = 1;; ++i)
                ReplaceProgramTimer(path, 0, versions[i % 2]);
        usleep(1000 + random() % 20000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // A writer killed while it made its lock leaves a lock that turns stale only after
        // QLockFile's stale time; clear it as that wait would, to keep the test quick.
        QDir dir(folder.path());
        for (const QString& lock : dir.entryList({QStringLiteral("TemSch.DAT.lock*")}))
            dir.remove(lock);
        const QByteArray now = ReadAll(path);
        EXPECT_TRUE(now == outcomes[0] || now == outcomes[1]) << "round " << round;
    }
    // Whatever the killed writers left in TemSch.DAT does not disturb the next rewrite.
    EXPECT_TRUE(ReplaceProgramTimer(path, 0, versions[0]).ok);
    EXPECT_EQ(ReadAll(path), outcomes[0]);
}

TEST(ProgramFileFault, ConcurrentWritersKeepTheFileWhole) {
    TestFolder folder;
    const QString path = folder.filePath(kProgram);
    WriteAll(path, ThreeTimerFile());

    const auto writer = [&](quint8 tag) {
        int failures = 0;
        for (int i = 0; i < 30; ++i) {
            // Replacing timers 0 and 1 always works; the last timer comes and goes.
            failures += !ReplaceProgramTimer(path, i % 2, MusicTimer(i % 4, 'E', tag)).ok;
            DeleteProgramTimer(path, 2);
            AppendProgramTimer(path, 2, MusicTimer(i % 3, 'D', tag));
        }
        return failures;
    };
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = fork();
        if (children[k] == 0)
            _exit(writer(quint8(10 + k)));
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QByteArray file = ReadAll(path);
    EXPECT_EQ(FindProgramFault(file), QString());
    EXPECT_GE(ReadU16LE(file, 4), 2);
}

} // namespace
