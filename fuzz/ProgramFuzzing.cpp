#include "ProgramFuzzing.h"

#include "FuzzInput.h"
#include "ProgramFileHeader.h"
#include "RebuildFile.h"

#include <QDir>

namespace {

// What every write leaves: the header counts timerCount timers, each block lies after the
// header and inside the file, and the blocks fit side by side. An append puts its block at the
// end of the file, so whatever an earlier interrupted append left there stays before it.
bool HoldsItsBlocks(const QByteArray& bytes, int timerCount) {
    if (bytes.size() < kProgramHeaderSize)
        return false;
    const PROGRAM_FILE_HEADER header = DecodeProgramFileHeaderLE(bytes);
    for (int n = 0; n < qMin(timerCount, kTimerSlotCount); ++n) {
        if (header.timerSlots[n].offset < kProgramHeaderSize)
            return false;
    }
    return header.timerCount == timerCount && FindSlotFault(header, bytes.size()).isEmpty();
}

// The count a failed write reports: the header's, when the file starts like a program file.
int CountHeld(const QByteArray& bytes) {
    const PROGRAM_FILE_HEADER header = DecodeProgramFileHeaderLE(bytes.left(6));
    return header.magic == kProgramMagic ? header.timerCount : 0;
}

} // namespace

QString PlaceProgramFile(const QByteArray& bytes) {
    SetRebuildFolder(FuzzFolder());
    const QString path = QDir(FuzzFolder()).filePath(QStringLiteral("SCH01.DAT"));
    WriteFuzzFile(path, bytes);
    return path;
}

ProgramTimer TakeProgramTimer(FuzzInput& input) {
    ProgramTimer timer;
    const int files = input.takeByte() % 8;
    timer.timer.startHour = quint8(files);
    for (int i = 0; i < files; ++i)
        timer.musicNames.append(QStringLiteral("fuzz-%1.mp3").arg(i));
    timer.storageLetter = QLatin1Char(files % 2 ? 'E' : 'D');
    return timer;
}

void CheckRewrite(const QByteArray& before, const QString& path, const ProgramFileResult& result) {
    const QByteArray after = ReadFuzzFile(path);
    if (result.ok) {
        FUZZ_CHECK(result.error.isEmpty());
        FUZZ_CHECK(HoldsItsBlocks(after, result.timerCount));
    } else {
        FUZZ_CHECK(!result.error.isEmpty());
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(result.timerCount == CountHeld(before));
    }
}

// Only the save looks at the magic; replace and delete take any file whose slots hold up.
bool IsLaidOut(const QByteArray& bytes, int timerCount) {
    if (bytes.size() < kProgramHeaderSize)
        return false;
    const PROGRAM_FILE_HEADER header = DecodeProgramFileHeaderLE(bytes);
    if (header.timerCount != timerCount)
        return false;
    qint64 offset = kProgramHeaderSize;
    for (int n = 0; n < timerCount; ++n) {
        if (header.timerSlots[n].offset != offset)
            return false;
        offset += header.timerSlots[n].size;
    }
    return offset == bytes.size();
}
