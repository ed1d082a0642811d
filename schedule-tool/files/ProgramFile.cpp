/*
 * Carries out every read and write of a schedule program file: a 4104-byte slot header followed by
 * each timer's block. Each public writer runs its work inside WhileLocked, which takes the rebuild
 * lock first. The Locked helpers then check the timer and, for existing files, check the header
 * against the file's length with LoadForRewrite. After that they either create the file whole,
 * append in place, or rebuild it in TemSch.DAT and copy it back. Failed re-reads the header, so a
 * failure reports the count the file still holds.
 */
#include "ProgramFile.h"

#include "ByteOrderLE.h"
#include "FileIo.h"
#include "ProgramFileHeader.h"
#include "RebuildFile.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <limits>

namespace {

// These six bytes cover magic, program and timerCount, enough to recognise a program file and read
// its count without reading the slots.
constexpr qsizetype kMagicAndCountSize = 6;
// Slot offsets are 32-bit fields, so no block may start past this value.
constexpr qint64 kLargestOffset = std::numeric_limits<quint32>::max();

// What a failed write reports as the count: the file was left as it was.
int StoredTimerCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const auto header = DecodeProgramFileHeaderLE(ReadZeroFilledAt(file, 0, kMagicAndCountSize));
    // A missing, unreadable or foreign file reports 0 timers.
    return header.magic == kProgramMagic ? header.timerCount : 0;
}

ProgramFileResult Succeeded(int timerCount) {
    return {true, timerCount, {}};
}

ProgramFileResult Failed(const QString& path, const QString& error) {
    return {false, StoredTimerCount(path), error};
}

QString FindTimerFault(const QString& path, const ProgramTimer& timer) {
    // The names are bounded by the largest 16-bit value, the width of the record's musicCount
    // field.
    if (timer.musicNames.size() > std::numeric_limits<quint16>::max())
        return FileFault(path,
                         QStringLiteral("一个定时不能有%1个音乐文件").arg(timer.musicNames.size()));
    return {};
}

// Reads the header of a file opened for a rewrite and checks it against the file's length,
// so a damaged file makes the rewrite fail instead of copying or allocating past its end.
QString LoadForRewrite(QFile& file, PROGRAM_FILE_HEADER& header) {
    const qint64 size = file.size();
    if (size < kProgramHeaderSize)
        return FileFault(file.fileName(), QStringLiteral("文件比它的文件头还短"));
    // This reads from the current position, which is 0 because both callers have only just opened
    // the file.
    const QByteArray bytes = file.read(kProgramHeaderSize);
    if (bytes.size() != kProgramHeaderSize)
        return FileError(file);
    header = DecodeProgramFileHeaderLE(bytes);
    const QString fault = FindSlotFault(header, size);
    return fault.isEmpty() ? QString() : FileFault(file.fileName(), fault);
}

// Replaces path with the whole of another file in one piece.
QString CopyWhole(const QString& fromPath, const QString& path) {
    QFile from(fromPath);
    if (!from.open(QIODevice::ReadOnly))
        return FileError(from);
    QSaveFile to(path);
    if (!to.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileError(to);
    if (QString error = CopyBytes(from, 0, from.size(), to); !error.isEmpty())
        return error;
    return to.commit() ? QString() : FileError(to);
}

ProgramFileResult CreateLocked(const QString& path, int program, const ProgramTimer& timer) {
    if (QString fault = FindTimerFault(path, timer); !fault.isEmpty())
        return Failed(path, fault);
    const QByteArray block = EncodeTimerBlockLE(timer);
    PROGRAM_FILE_HEADER header;
    header.program = quint16(program);
    header.timerCount = 1;
    // The single block follows the header directly, at offset 4104.
    header.timerSlots[0] = {kProgramHeaderSize, quint32(block.size())};
    if (QString error = SaveWholeFile(path, EncodeProgramFileHeaderLE(header) + block);
        !error.isEmpty())
        return Failed(path, error);
    return Succeeded(1);
}

ProgramFileResult AppendLocked(const QString& path, int n, const ProgramTimer& timer) {
    if (QString fault = FindTimerFault(path, timer); !fault.isEmpty())
        return Failed(path, fault);
    QFile file(path);
    // ExistingOnly means a missing file fails here instead of being created; creating a file is
    // left to CreateLocked.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return Failed(path, FileError(file));
    PROGRAM_FILE_HEADER header;
    if (QString error = LoadForRewrite(file, header); !error.isEmpty())
        return Failed(path, error);
    if (header.timerCount >= kTimerSlotCount)
        return Failed(path,
                      FileFault(path, QStringLiteral("这组程序已有%1个定时").arg(kTimerSlotCount)));
    // A timer can only be appended as the next number: with 3 timers, n must be 3, and the block
    // fills slot 3.
    if (n != header.timerCount)
        return Failed(path, FileFault(path, QStringLiteral("第%1个定时不能接在%2个定时之后")
                                                .arg(n + 1)
                                                .arg(header.timerCount)));

    const QByteArray block = EncodeTimerBlockLE(timer);
    const qint64 end = file.size();
    // Subtracting instead of adding keeps the check from overflowing; with a 1000-byte block, end
    // may be at most 4294966295.
    if (end > kLargestOffset - block.size())
        return Failed(path, FileFault(path, QStringLiteral("文件不能再增大")));
    // The new block starts at the current end of the file, wherever the earlier blocks lie.
    header.timerSlots[n] = {quint32(end), quint32(block.size())};
    header.timerCount += 1;

    // The block goes first: a header must never point at a block that is not there.
    QString error = file.seek(end) ? WriteFully(file, block) : FileError(file);
    if (error.isEmpty())
        error =
            file.seek(0) ? WriteFully(file, EncodeProgramFileHeaderLE(header)) : FileError(file);
    if (!error.isEmpty()) {
        // Truncating to end drops the block just written, so the file returns to its old length.
        file.resize(end);
        return Failed(path, error);
    }
    return Succeeded(header.timerCount);
}

// Rebuilds the file in TemSch.DAT with timer n replaced by the given block or, without one,
// deleted; then copies it back in one piece.
ProgramFileResult RebuildLocked(const QString& path, int n, const QByteArray* replacement) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(path, FileError(file));
    PROGRAM_FILE_HEADER old;
    if (QString error = LoadForRewrite(file, old); !error.isEmpty())
        return Failed(path, error);
    // Only live timers can be replaced or deleted: with 3 timers, n must be 0..2.
    if (n < 0 || n >= old.timerCount)
        return Failed(path, FileFault(path, QStringLiteral("文件里没有第%1个定时").arg(n + 1)));

    PROGRAM_FILE_HEADER rebuilt = old;
    if (replacement)
        rebuilt.timerSlots[n].size = quint32(replacement->size());
    else
        RemoveSlot(rebuilt, n);
    // Offsets are recomputed from the sizes, so the rebuilt file holds its blocks packed in timer
    // order even where the old file had gaps.
    if (!LayOutBlocks(rebuilt))
        return Failed(path, FileFault(path, QStringLiteral("文件会变得过大")));

    QFile temp(RebuildFilePath());
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Failed(path, FileError(temp));
    QString error = WriteFully(temp, EncodeProgramFileHeaderLE(rebuilt));
    // Blocks are written in the same order LayOutBlocks used for the offsets: kept timers are
    // copied from their old offsets, the replaced timer comes from the new block, and a deleted
    // one is skipped.
    for (int m = 0; m < old.timerCount && error.isEmpty(); ++m) {
        if (m != n)
            error = CopyBytes(file, old.timerSlots[m].offset, old.timerSlots[m].size, temp);
        else if (replacement)
            error = WriteFully(temp, *replacement);
    }
    if (!error.isEmpty())
        return Failed(path, error);
    // Both files are closed before the copy back, so TemSch.DAT is complete on disk and reopened
    // from its start by CopyWhole.
    temp.close();
    file.close();

    // The copy back goes through QSaveFile, so the program file ends up either unchanged or fully
    // rebuilt.
    error = CopyWhole(temp.fileName(), path);
    if (!error.isEmpty())
        return Failed(path, error);
    return Succeeded(rebuilt.timerCount);
}

ProgramFileResult ReplaceLocked(const QString& path, int n, const ProgramTimer& timer) {
    if (QString fault = FindTimerFault(path, timer); !fault.isEmpty())
        return Failed(path, fault);
    const QByteArray block = EncodeTimerBlockLE(timer);
    return RebuildLocked(path, n, &block);
}

template <typename Work>
ProgramFileResult WhileLocked(const QString& path, Work work) {
    // The lock path does not depend on path, so every writer in any process waits on the same
    // lock, whichever program file it touches.
    QLockFile lock(RebuildLockPath());
    if (QString error = LockProgramWrites(lock); !error.isEmpty())
        return Failed(path, error);
    // The lock is released when it goes out of scope, after work has returned.
    return work();
}

} // namespace

std::optional<StoredProgramTimer> ReadProgramTimer(const QString& path, int n) {
    if (n < 0 || n >= kTimerSlotCount)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto header = DecodeProgramFileHeaderLE(ReadZeroFilledAt(file, 0, kProgramHeaderSize));
    // The offset is used as the header gives it; a slot past the end of the file, or a slot at or
    // above the count, decodes from zeros or from whatever the slot holds.
    const qint64 offset = header.timerSlots[n].offset;
    const SCHEDULE_TIMER record =
        DecodeScheduleTimerLE(ReadZeroFilledAt(file, offset, kScheduleTimerSize));

    // musicCount comes from the file: entries wholly past its end are not read.
    const qint64 entriesStart = offset + kScheduleTimerSize;
    const qint64 rest = qMax<qint64>(0, file.size() - entriesStart);
    // An entry that is only partly present still counts: with 700 bytes left, (700 + 623) / 624 =
    // 2, and the second entry is zero-filled after its first 76 bytes.
    const qint64 readable = (rest + kMusicFileEntrySize - 1) / kMusicFileEntrySize;
    const qint64 entryCount = qMin<qint64>(record.musicCount, readable);
    QList<MUSIC_FILE_ENTRY> entries;
    for (qint64 i = 0; i < entryCount; ++i)
        entries.append(DecodeMusicFileEntryLE(
            ReadZeroFilledAt(file, entriesStart + i * kMusicFileEntrySize, kMusicFileEntrySize)));
    // A read error in any of the reads above turns the whole result into nullopt.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    StoredProgramTimer stored;
    stored.timer = record;
    for (const MUSIC_FILE_ENTRY& entry : entries)
        stored.musicNames.append(entry.name);
    stored.storageLetter = StorageLetterOf(entries);
    stored.timerCount = header.timerCount;
    return stored;
}

ProgramFileResult CreateProgramFile(const QString& path, int program, const ProgramTimer& timer) {
    return WhileLocked(path, [&] { return CreateLocked(path, program, timer); });
}

ProgramFileResult AppendProgramTimer(const QString& path, int n, const ProgramTimer& timer) {
    return WhileLocked(path, [&] { return AppendLocked(path, n, timer); });
}

ProgramFileResult ReplaceProgramTimer(const QString& path, int n, const ProgramTimer& timer) {
    return WhileLocked(path, [&] { return ReplaceLocked(path, n, timer); });
}

ProgramFileResult DeleteProgramTimer(const QString& path, int n) {
    return WhileLocked(path, [&] { return RebuildLocked(path, n, nullptr); });
}

ProgramFileResult SaveProgramTimer(const QString& path, int n, const ProgramTimer& timer,
                                   int pageTimerCount, int program) {
    return WhileLocked(path, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return CreateLocked(path, program, timer);
        const QByteArray start = ReadZeroFilledAt(file, 0, kMagicAndCountSize);
        file.close();
        if (ReadU16LE(start, 0) != kProgramMagic)
            return CreateLocked(path, program, timer);
        // The page's own count decides, not the header's: the page numbers what it shows.
        if (pageTimerCount > 0 && n < pageTimerCount)
            return ReplaceLocked(path, n, timer);
        return AppendLocked(path, n, timer);
    });
}

ProgramFileResult CopyProgramFile(const QString& from, const QString& to) {
    return WhileLocked(to, [&] {
        const QString error = CopyWhole(from, to);
        // The count is read back from the destination, so it is the copied file's own header
        // count.
        return error.isEmpty() ? Succeeded(StoredTimerCount(to)) : Failed(to, error);
    });
}
