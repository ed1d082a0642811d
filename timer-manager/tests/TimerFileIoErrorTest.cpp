#include "TimerFile.h"
#include "TimerFileError.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs in the death-test child. A file size limit makes a write fail the way a full card does,
// after the file was opened; permissions would not stop a test run as root.
[[noreturn]] void WriteUnderSizeLimit(const QString& folder, rlim_t limit,
                                      const std::function<void()>& write) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0)
        std::_Exit(2);
    try {
        write();
    } catch (const TimerFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        const bool named = error.fileName() == TimerFilePath(folder);
        std::_Exit(named && !error.reason().isEmpty() ? 0 : 3);
    }
    std::_Exit(1);
}

// The size limits cut where each write begins or, for the append, in the middle of its slot.
// An in-place overwrite cut in its middle would stay half-written; a full card never does
// that, as an overwrite needs no new room.
TEST(TimerFileIoErrorDeathTest, FailedWriteThrowsAndLeavesTheFileAsItWas) {
    const struct {
        const char* name;
        bool foreign;
        rlim_t limit;
        std::function<void(const QString&)> write;
    } cases[] = {
        {"append, no room at all", false, TIMER_HEADER_SIZE + 3 * TIMER_SLOT_SIZE,
         [](const QString& folder) {
             TIMER_RECORD timer = g_DefaultTimer;
             AppendTimer(folder, timer);
         }},
        {"append, short write", false, TIMER_HEADER_SIZE + 3 * TIMER_SLOT_SIZE + 12,
         [](const QString& folder) {
             TIMER_RECORD timer = g_DefaultTimer;
             AppendTimer(folder, timer);
         }},
        {"append to a foreign file", true, 100,
         [](const QString& folder) {
             TIMER_RECORD timer = g_DefaultTimer;
             AppendTimer(folder, timer);
         }},
        {"modify", false, TIMER_HEADER_SIZE + 2 * TIMER_SLOT_SIZE,
         [](const QString& folder) { ModifyTimer(folder, 3, g_DefaultTimer); }},
        {"delete", false, TIMER_HEADER_SIZE + TIMER_SLOT_SIZE,
         [](const QString& folder) { DeleteTimer(folder, 2); }},
        {"clear", false, 100, [](const QString& folder) { CreateTimerFile(folder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (int n = 0; n < 3; ++n) {
            TIMER_RECORD timer = g_DefaultTimer;
            ASSERT_EQ(AppendTimer(dir.path(), timer), 1);
        }
        const QString path = TimerFilePath(dir.path());
        if (c.foreign) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write("the");
        }
        const QByteArray before = ReadAll(path);

        EXPECT_EXIT(WriteUnderSizeLimit(dir.path(), c.limit, [&] { c.write(dir.path()); }),
                    testing::ExitedWithCode(0), "TIME1000\\.DAT");
        EXPECT_EQ(ReadAll(path).toHex(' '), before.toHex(' '));
        // Nothing of the failed write gets in the way of the next one.
        TIMER_RECORD timer = g_DefaultTimer;
        ASSERT_EQ(AppendTimer(dir.path(), timer), 1);
        EXPECT_EQ(ReadTimerCount(dir.path()), c.foreign ? 1 : 4);
    }
}

} // namespace
