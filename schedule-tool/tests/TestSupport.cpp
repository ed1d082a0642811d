/*
 * Supplies the tests with a temporary folder that serves as the rebuild folder while it lives,
 * whole-file input and output, and builders of timers and program file bytes. It also offers a
 * checker that explains why bytes are no well-formed program file, and a runner that isolates a
 * body in a forked process. ProgramFileBytes and FindProgramFault work as a pair: the first lays
 * blocks back to back after the header, and the second accepts exactly that layout.
 */
#include "TestSupport.h"

#include "ByteOrderLE.h"
#include "RebuildFile.h"

#include <QDir>
#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

TestFolder::TestFolder() {
    // Points the rebuild code at this folder; the destructor sets an empty path again.
    SetRebuildFolder(dir_.path());
}

TestFolder::~TestFolder() {
    SetRebuildFolder({});
}

QString TestFolder::filePath(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

QString TestFolder::rebuildFile() const {
    return filePath(QStringLiteral("TemSch.DAT"));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate empties any earlier content before the new bytes go in.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

ProgramTimer MusicTimer(int fileCount, char storage, quint8 tag) {
    ProgramTimer timer;
    timer.timer.weekdays = 0x3E;
    // The tag is both the start hour and part of each name, so FindProgramFault can match entries
    // to their record; tag 3 with two files gives t3-0.mp3 and t3-1.mp3.
    timer.timer.startHour = tag;
    timer.timer.zones = 1;
    for (int i = 0; i < fileCount; ++i)
        timer.musicNames.append(QStringLiteral("t%1-%2.mp3").arg(tag).arg(i));
    timer.storageLetter = QLatin1Char(storage);
    return timer;
}

ProgramTimer RadioTimer(quint8 tag) {
    ProgramTimer timer;
    timer.timer.startHour = tag;
    timer.timer.mode = 1;
    timer.timer.frequency = 10000;
    return timer;
}

QByteArray ProgramFileBytes(quint16 program, const QList<QByteArray>& blocks) {
    PROGRAM_FILE_HEADER header;
    header.program = program;
    header.timerCount = quint16(blocks.size());
    QByteArray body;
    for (int n = 0; n < blocks.size(); ++n) {
        // A slot holds where its block begins, the header size plus all earlier blocks, and its
        // length; blocks of 40 and 60 bytes start at the header size and 40 bytes later.
        header.timerSlots[n] = {quint32(kProgramHeaderSize + body.size()),
                                quint32(blocks[n].size())};
        body += blocks[n];
    }
    return EncodeProgramFileHeaderLE(header) + body;
}

TIMER_SLOT SlotAt(const QByteArray& file, int n) {
    // Reads slot n raw as two little-endian 32-bit values, offset then size; n = 0 reads bytes 8
    // and 12.
    return {ReadU32LE(file, 8 + 8 * n), ReadU32LE(file, 12 + 8 * n)};
}

QString FindProgramFault(const QByteArray& bytes) {
    if (bytes.size() < kProgramHeaderSize)
        return QStringLiteral("short header");
    const PROGRAM_FILE_HEADER header = DecodeProgramFileHeaderLE(bytes);
    if (header.magic != kProgramMagic || header.timerCount > kTimerSlotCount)
        return QStringLiteral("bad magic or count");
    qint64 offset = kProgramHeaderSize;
    for (int n = 0; n < header.timerCount; ++n) {
        const TIMER_SLOT slot = header.timerSlots[n];
        // A slot must start exactly where the last block ended and fit in what remains; comparing
        // with bytes.size() - offset avoids an addition that could overflow.
        if (slot.offset != offset || slot.size > bytes.size() - offset)
            return QStringLiteral("slot %1 out of place").arg(n);
        const QByteArray block = bytes.mid(slot.offset, slot.size);
        const SCHEDULE_TIMER record = DecodeScheduleTimerLE(block);
        // The block's length must equal what its own record's music count implies.
        if (slot.size != TimerBlockSize(record.musicCount))
            return QStringLiteral("block %1 size does not match its record").arg(n);
        const QString prefix = QStringLiteral("t%1-").arg(record.startHour);
        for (int i = 0; i < record.musicCount; ++i) {
            const MUSIC_FILE_ENTRY entry = DecodeMusicFileEntryLE(
                block.mid(kScheduleTimerSize + i * kMusicFileEntrySize, kMusicFileEntrySize));
            if (!entry.name.startsWith(prefix))
                return QStringLiteral("block %1 holds a foreign entry").arg(n);
        }
        offset += slot.size;
    }
    // Bytes past the last counted block are a fault; an empty string means well-formed.
    return offset == bytes.size() ? QString() : QStringLiteral("bytes after the last block");
}

int RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    // In the child, _exit hands back body's result as the exit code without running atexit
    // handlers or static destructors.
    if (child == 0)
        _exit(body());
    int status = 0;
    // A failed fork or wait gives -1, and so does a child that did not exit normally.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
