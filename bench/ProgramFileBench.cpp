/*
 * Benchmarks reading, appending, replacing and deleting timers in a program file built in a
 * temporary folder, and sets these costs beside a plain double copy of the file, with and without
 * a disk flush. ProgramFolder writes one header and then the same encoded timer block once per
 * timer, and points the rebuild folder at the same temporary directory. The append and delete
 * benchmarks put the file back while timing is paused, so every timed iteration starts from the
 * same bytes. The replace and copy benchmarks do not restore the file between iterations. The
 * rewrites and copies report bytes processed as the whole file per iteration, so their rates
 * compare directly.
 */
#include "ProgramFile.h"
#include "ProgramFileHeader.h"
#include "RebuildFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

// A program of range(0) music timers with 64 files each: 512 timers make about 20 MB.
namespace {

constexpr int kFiles = 64;

// Builds the one timer that every slot holds. The names carry their index, so 64 files give 64
// different names.
ProgramTimer Timer(int files) {
    ProgramTimer timer;
    timer.timer.weekdays = 0x3E;
    for (int i = 0; i < files; ++i)
        timer.musicNames.append(QStringLiteral("music file %1 with a longer name.mp3").arg(i));
    return timer;
}

class ProgramFolder {
public:
    // m_path is built from m_dir, which is declared first and so is constructed first. Moving
    // m_path above m_dir would read the path of a folder that does not exist yet.
    ProgramFolder(int timers, int files)
        : m_path(QDir(m_dir.path()).filePath(QStringLiteral("SCH01.DAT"))) {
        // Sends the rebuild's own files into the same temporary directory as the program file.
        SetRebuildFolder(m_dir.path());
        const QByteArray block = EncodeTimerBlockLE(Timer(files));
        PROGRAM_FILE_HEADER header;
        header.timerCount = quint16(timers);
        // Blocks lie back to back after the header. With a block of B bytes, slot 2 starts at
        // kProgramHeaderSize + 2B and is B bytes long.
        for (int n = 0; n < timers; ++n)
            header.timerSlots[n] = {quint32(kProgramHeaderSize + n * block.size()),
                                    quint32(block.size())};
        QFile file(m_path);
        file.open(QIODevice::WriteOnly);
        file.write(EncodeProgramFileHeaderLE(header));
        for (int n = 0; n < timers; ++n)
            file.write(block);
        // The header plus timers × block size. The append benchmark truncates back to this size,
        // and the rewrites use it for their byte rate.
        m_bytes = file.size();
    }

    QString path() const { return m_path; }
    qint64 bytes() const { return m_bytes; }
    QString copyPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("copy.DAT")); }

    // Puts the file back as it was, outside the timed part.
    void restore(const QByteArray& saved) const {
        QFile file(m_path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(saved);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    qint64 m_bytes = 0;
};

// Reads the first and the last timer, to see whether a read's cost depends on where the timer lies
// in the file.
void ReadProgramTimerFirst(benchmark::State& state) {
    const ProgramFolder folder(int(state.range(0)), kFiles);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadProgramTimer(folder.path(), 0));
}

void ReadProgramTimerLast(benchmark::State& state) {
    const ProgramFolder folder(int(state.range(0)), kFiles);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadProgramTimer(folder.path(), int(state.range(0)) - 1));
}

void AppendProgramTimerAsLast(benchmark::State& state) {
    // One timer fewer than the argument, so the file holds range(0) timers after the append.
    const int timers = int(state.range(0)) - 1;
    const ProgramFolder folder(timers, kFiles);
    const ProgramTimer timer = Timer(kFiles);
    QFile file(folder.path());
    file.open(QIODevice::ReadOnly);
    // Only the header changes in place during an append, so saving it and the old size is enough
    // to undo the append.
    const QByteArray header = file.read(kProgramHeaderSize);
    file.close();
    for (auto _ : state) {
        if (!AppendProgramTimer(folder.path(), timers, timer).ok)
            state.SkipWithError("append failed");
        state.PauseTiming();
        QFile back(folder.path());
        back.open(QIODevice::ReadWrite);
        back.write(header);
        // Cuts off the block the append added, leaving the file at its built size.
        back.resize(folder.bytes());
        back.close();
        state.ResumeTiming();
    }
}

void ReplaceProgramTimer0(benchmark::State& state) {
    const ProgramFolder folder(int(state.range(0)), kFiles);
    const ProgramTimer timer = Timer(kFiles);
    for (auto _ : state) {
        if (!ReplaceProgramTimer(folder.path(), 0, timer).ok)
            state.SkipWithError("replace failed");
    }
    // Counts the whole file per iteration, so the rate reads as rewrite throughput.
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}

void DeleteProgramTimer0(benchmark::State& state) {
    const ProgramFolder folder(int(state.range(0)), kFiles);
    QFile file(folder.path());
    file.open(QIODevice::ReadOnly);
    const QByteArray saved = file.readAll();
    file.close();
    for (auto _ : state) {
        if (!DeleteProgramTimer(folder.path(), 0).ok)
            state.SkipWithError("delete failed");
        state.PauseTiming();
        // Writes the full saved copy back, because a delete removes a block and rewrites the file.
        folder.restore(saved);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}

// The floor of a rebuild: the file copied twice, into a second file and back, with a plain
// buffered copy and nothing else.
void CopyBuffered(const QString& from, const QString& to) {
    // Copies in 64 KB chunks. The loop ends when fread returns 0 at the end of the file.
    FILE* in = std::fopen(QFile::encodeName(from).constData(), "rb");
    FILE* out = std::fopen(QFile::encodeName(to).constData(), "wb");
    char buffer[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        std::fwrite(buffer, 1, got, out);
    std::fclose(in);
    std::fclose(out);
}

void CopyTwiceFloor(benchmark::State& state) {
    const ProgramFolder folder(int(state.range(0)), kFiles);
    for (auto _ : state) {
        // Two passes, into copy.DAT and back, to match the rebuild's copy out and copy back.
        CopyBuffered(folder.path(), folder.copyPath());
        CopyBuffered(folder.copyPath(), folder.path());
    }
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}

// The same with the one flush to the disk that the rebuild's all-or-nothing copy-back makes.
void CopyTwiceSyncedFloor(benchmark::State& state) {
    const ProgramFolder folder(int(state.range(0)), kFiles);
    for (auto _ : state) {
        CopyBuffered(folder.path(), folder.copyPath());
        CopyBuffered(folder.copyPath(), folder.path());
        QFile file(folder.path());
        file.open(QIODevice::ReadWrite);
        // Flushes Qt's buffer first, then fdatasync forces the data to disk. DoNotOptimize keeps
        // the call's result from being dropped.
        file.flush();
        benchmark::DoNotOptimize(fdatasync(file.handle()));
    }
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}

} // namespace

// 512 timers make the 20 MB file; 128 make one a quarter of that, to see how each cost grows
// with the file. The append goes onto 511 (or 127) timers.
BENCHMARK(ReadProgramTimerFirst)->Arg(512)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadProgramTimerLast)->Arg(512)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppendProgramTimerAsLast)->Arg(512)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplaceProgramTimer0)->Arg(512)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteProgramTimer0)->Arg(512)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyTwiceFloor)->Arg(512)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyTwiceSyncedFloor)->Arg(512)->Arg(128)->Unit(benchmark::kMillisecond);
