#include "TimerFile.h"

#include "BigEndian.h"
#include "CheckedFile.h"
#include "TimerFileError.h"

#include <QSaveFile>

QString g_strFolder;
QString g_strFileName = QStringLiteral("TIME1000.DAT");

namespace {

constexpr qint64 COUNT_OFFSET = 32;
constexpr qint64 COUNT_END = COUNT_OFFSET + 4;

// Never opens with truncation: plain WriteOnly would empty the file in Qt.
constexpr QIODevice::OpenMode UPDATE_MODE = QIODevice::ReadWrite | QIODevice::ExistingOnly;

qint64 SlotOffset(qint64 index) {
    return TIMER_HEADER_SIZE + qint64{TIMER_SLOT_SIZE} * (index - 1);
}

qint64 SlotEnd(qint64 index) {
    return SlotOffset(index) + TIMER_SLOT_SIZE;
}

bool HoldsIndex(int count, int index) {
    return index >= 1 && index <= count;
}

QByteArray EncodeSlot(const TIMER_RECORD& timer) {
    QByteArray slot(TIMER_SLOT_SIZE, '\0');
    EncodeTimerRecord(timer, slot.data());
    return slot;
}

QByteArray EncodeCount(quint32 count) {
    QByteArray bytes(COUNT_END - COUNT_OFFSET, '\0');
    PutU32BE(bytes.data(), count);
    return bytes;
}

void RenumberDown(char* slot) {
    TIMER_RECORD timer;
    DecodeTimerRecord(timer, slot);
    --timer.dwIndex;
    EncodeTimerRecord(timer, slot);
}

} // namespace

QString TimerFilePath(const QString& folder) {
    // Qt takes '/' on every platform.
    return folder + u'/' + g_strFileName;
}

int ReadTimerCount(const QString& folder) {
    CheckedFile file(TimerFilePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(TIMER_HEADER_SIZE);
    // Too short to hold a whole count is as foreign as a wrong magic text.
    if (header.size() < COUNT_END || !header.startsWith(QByteArrayView(TIMER_FILE_MAGIC)))
        return -1;
    return static_cast<int>(GetU32BE(header.constData() + COUNT_OFFSET));
}

int CreateTimerFile(const QString& folder) {
    // All or nothing: an interrupted clear leaves the old file, not a stub.
    QSaveFile file(TimerFilePath(folder));
    // Unbuffered: commit() does not see a write that fails only when a buffer is flushed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return -1;
    QByteArray header(TIMER_HEADER_SIZE, '\0');
    header.replace(0, TIMER_FILE_MAGIC.size(), QByteArrayView(TIMER_FILE_MAGIC));
    if (file.write(header) != header.size() || !file.commit())
        throw TimerFileError(file);
    return 1;
}

int ReadTimer(const QString& folder, int index, TIMER_RECORD& timer) {
    timer = g_DefaultTimer;
    const int count = ReadTimerCount(folder);
    if (!HoldsIndex(count, index))
        return -1;
    timer.dwTotal = static_cast<quint32>(count);
    timer.dwIndex = static_cast<quint32>(index);

    CheckedFile file(TimerFilePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    file.seek(SlotOffset(index));
    const QByteArray slot = file.read(TIMER_SLOT_SIZE);
    // The header promised more slots than the file holds.
    if (slot.size() < TIMER_SLOT_SIZE)
        return -1;
    DecodeTimerRecord(timer, slot.constData());
    return 1;
}

int AppendTimer(const QString& folder, TIMER_RECORD& timer) {
    int count = ReadTimerCount(folder);
    if (count == -1) {
        // Players count on a missing or foreign file being started afresh here.
        CreateTimerFile(folder);
        count = 0;
    }
    CheckedFile file(TimerFilePath(folder));
    if (!file.open(UPDATE_MODE))
        return -1;
    // The slot goes where the count says, not at the end: bytes past the counted slots are
    // what an interrupted append left, and a slot placed after them would never be read.
    const quint32 newCount = static_cast<quint32>(count) + 1;
    const qint64 length = file.size();
    if (length < SlotOffset(newCount)) // shorter than its count: damaged, left alone
        return -1;
    timer.dwIndex = newCount;
    timer.dwTotal = newCount;
    try {
        // Slot before count: an interrupted append never counts a slot that is not there.
        file.seek(SlotOffset(newCount));
        file.write(EncodeSlot(timer));
        file.seek(COUNT_OFFSET);
        file.write(EncodeCount(newCount));
    } catch (const TimerFileError&) {
        // A full card: the part of the slot that got written goes again.
        file.cutBackTo(length);
        throw;
    }
    if (length > SlotEnd(newCount))
        file.resize(SlotEnd(newCount));
    return 1;
}

int ModifyTimer(const QString& folder, int index, const TIMER_RECORD& timer) {
    if (!HoldsIndex(ReadTimerCount(folder), index))
        return -1;
    CheckedFile file(TimerFilePath(folder));
    if (!file.open(UPDATE_MODE) || file.size() < SlotEnd(index))
        return -1;
    file.seek(SlotOffset(index));
    file.write(EncodeSlot(timer));
    return 1;
}

int DeleteTimer(const QString& folder, int index) {
    const int count = ReadTimerCount(folder);
    if (!HoldsIndex(count, index))
        return -1;
    CheckedFile file(TimerFilePath(folder));
    if (!file.open(UPDATE_MODE) || file.size() < SlotEnd(index))
        return -1;
    const qint64 length = file.size();

    // Gather every later slot, in one read, before writing any, so a torn last slot leaves
    // the file as it was. The loop runs while another slot begins after the one at p.
    file.seek(SlotEnd(index));
    QByteArray moved = file.read(length - SlotEnd(index));
    qint64 movedSize = 0;
    for (qint64 p = SlotOffset(index); p + TIMER_SLOT_SIZE + 1 < length; p += TIMER_SLOT_SIZE) {
        if (moved.size() - movedSize < TIMER_SLOT_SIZE)
            return -1;
        RenumberDown(moved.data() + movedSize);
        movedSize += TIMER_SLOT_SIZE;
    }
    moved.truncate(movedSize);
    file.seek(SlotOffset(index));
    file.write(moved);
    file.resize(length - TIMER_SLOT_SIZE);
    file.seek(COUNT_OFFSET);
    file.write(EncodeCount(static_cast<quint32>(count - 1)));
    return 1;
}
