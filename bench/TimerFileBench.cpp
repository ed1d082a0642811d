#include "TimerFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A timer file of range(0) timers: 10,000 make about 320 KB.
namespace {

class TimerFolder {
public:
    explicit TimerFolder(int timers) {
        CreateTimerFile(path());
        for (int k = 1; k <= timers; ++k) {
            TIMER_RECORD timer = g_DefaultTimer;
            timer.wChapter1 = quint16(k % 1000);
            AppendTimer(path(), timer);
        }
        QFile file(TimerFilePath(path()));
        file.open(QIODevice::ReadOnly);
        m_saved = file.readAll();
    }

    QString path() const { return m_dir.path(); }

    // Puts the file back as it was, outside the timed part.
    void restore() const {
        QFile file(TimerFilePath(path()));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(m_saved);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

void AppendTimerBench(benchmark::State& state) {
    const TimerFolder folder(int(state.range(0)));
    for (auto _ : state) {
        TIMER_RECORD timer = g_DefaultTimer;
        if (AppendTimer(folder.path(), timer) != 1)
            state.SkipWithError("append failed");
        state.PauseTiming();
        folder.restore();
        state.ResumeTiming();
    }
}

void DeleteTimer1(benchmark::State& state) {
    const TimerFolder folder(int(state.range(0)));
    for (auto _ : state) {
        if (DeleteTimer(folder.path(), 1) != 1)
            state.SkipWithError("delete failed");
        state.PauseTiming();
        folder.restore();
        state.ResumeTiming();
    }
}

// What the overview does: every timer through ReadTimer, which opens the file twice per
// timer (once for the count, once for the slot).
void ReadAllTimers(benchmark::State& state) {
    const TimerFolder folder(int(state.range(0)));
    for (auto _ : state) {
        const int count = ReadTimerCount(folder.path());
        for (int k = 1; k <= count; ++k) {
            TIMER_RECORD timer;
            if (ReadTimer(folder.path(), k, timer) != 1)
                state.SkipWithError("read failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(AppendTimerBench)->Name("AppendTimer")->Arg(10000)->Arg(2500);
BENCHMARK(DeleteTimer1)->Arg(10000)->Arg(2500)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadAllTimers)->Arg(10000)->Arg(2500)->Unit(benchmark::kMillisecond);
