#include "BaseInfo.h"
#include "BaseInfoForm.h"
#include "TimerFile.h"
#include "testing/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using namespace BaseInfoControl;

// Runs in the death-test child: with the file size capped at its present length, adding a
// timer fails in its write, as on a full card.
[[noreturn]] void AddOnAFullCard(const QString& folder) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t full = TIMER_HEADER_SIZE + TIMER_SLOT_SIZE;
    const rlimit cap{full, full};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0)
        std::_Exit(2);

    ScriptedPrompts prompts;
    CBaseInfo page(prompts);
    g_pBaseInfo = &page;
    page.Create();
    prompts.folders << folder;
    page.Click(SelectPath);
    page.Click(AddSave);
    if (prompts.messages.size() != 1)
        std::_Exit(3);
    const ScriptedPrompts::Message& m = prompts.messages[0];
    std::fprintf(stderr, "%s\n", qPrintable(m.text));
    const QString prefix = TimerFilePath(folder) + QStringLiteral(": ");
    const bool reported = m.caption == QCoreApplication::applicationName() &&
                          m.icon == MessageIcon::Exclamation && m.text.startsWith(prefix) &&
                          m.text.size() > prefix.size();
    // The page goes on: the screen still shows the timer, and the next command works.
    const bool goesOn = page.controls().text(Current) == "1" && page.Click(LastTimer) &&
                        page.controls().text(Total) == "1";
    std::_Exit(reported && goesOn ? 0 : 4);
}

TEST(BaseInfoIoErrorDeathTest, AFailedWriteIsReportedWithFileAndReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TIMER_RECORD timer = g_DefaultTimer;
    ASSERT_EQ(AppendTimer(dir.path(), timer), 1);

    EXPECT_EXIT(AddOnAFullCard(dir.path()), testing::ExitedWithCode(0), "TIME1000\\.DAT: .+");
    EXPECT_EQ(QFileInfo(TimerFilePath(dir.path())).size(), TIMER_HEADER_SIZE + TIMER_SLOT_SIZE);
    EXPECT_EQ(ReadTimerCount(dir.path()), 1);
}

} // namespace
