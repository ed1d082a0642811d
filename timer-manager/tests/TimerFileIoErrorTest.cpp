#include "TimerFile.h"
#include "TimerFileError.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Runs in the death-test child. A file size limit makes the append's write fail the way a
// full card does, after the file was opened; permissions would not stop a test run as root.
[[noreturn]] void AppendUnderSizeLimit(const QString& folder, rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0)
        std::_Exit(2);
    TIMER_RECORD timer = g_DefaultTimer;
    try {
        AppendTimer(folder, timer);
    } catch (const TimerFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        const bool named = error.fileName() == TimerFilePath(folder);
        std::_Exit(named && !error.reason().isEmpty() ? 0 : 3);
    }
    std::_Exit(1);
}

TEST(TimerFileIoErrorDeathTest, FailedWriteThrowsAndKeepsWhatWasWritten) {
    const struct {
        const char* name;
        rlim_t limit;
        qint64 lengthAfter;
    } cases[] = {
        {"no room at all", TIMER_HEADER_SIZE, TIMER_HEADER_SIZE},
        {"short write", TIMER_HEADER_SIZE + 12, TIMER_HEADER_SIZE + 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(CreateTimerFile(dir.path()), 1);

        EXPECT_EXIT(AppendUnderSizeLimit(dir.path(), c.limit), testing::ExitedWithCode(0),
                    "TIME1000\\.DAT");
        // The slot failed before the count was written, so the header still says 0.
        EXPECT_EQ(QFileInfo(TimerFilePath(dir.path())).size(), c.lengthAfter);
        EXPECT_EQ(ReadTimerCount(dir.path()), 0);
    }
}

} // namespace
