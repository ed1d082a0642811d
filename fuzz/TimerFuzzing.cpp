/*
 * Writes fuzz inputs as the timer file and decodes count and slots straight from raw bytes. The
 * timer fuzz targets use these independent readings to check the library's results.
 */
#include "TimerFuzzing.h"

#include "FuzzInput.h"
#include "TimerFile.h"

QString PlaceTimerFile(const QByteArray& bytes) {
    WriteFuzzFile(TimerFilePath(FuzzFolder()), bytes);
    return FuzzFolder();
}

int CountIn(const QByteArray& bytes) {
    // Gives -1 when the bytes are too short to hold the count or do not start with the magic.
    if (bytes.size() < 36 || !bytes.startsWith(QByteArrayView(TIMER_FILE_MAGIC)))
        return -1;
    const auto byteAt = [&](int i) { return quint32(quint8(bytes[i])); };
    // A big-endian count in bytes 32–35: 00 00 01 02 gives 258.
    return int(byteAt(32) << 24 | byteAt(33) << 16 | byteAt(34) << 8 | byteAt(35));
}

QByteArray SlotIn(const QByteArray& bytes, qint64 k) {
    // k = 1 starts right after the header. k < 1, or a slot running past the end, gives an empty
    // array.
    const qint64 offset = TIMER_HEADER_SIZE + TIMER_SLOT_SIZE * (k - 1);
    if (k < 1 || offset + TIMER_SLOT_SIZE > bytes.size())
        return {};
    return bytes.mid(offset, TIMER_SLOT_SIZE);
}

QByteArray EncodedSlot(const TIMER_RECORD& timer) {
    QByteArray slot(TIMER_SLOT_SIZE, '\0');
    EncodeTimerRecord(timer, slot.data());
    return slot;
}

TIMER_RECORD TakeTimer(FuzzInput& input) {
    TIMER_RECORD timer = g_DefaultTimer;
    const quint8 tag = input.takeByte();
    timer.byStartHour = tag;
    timer.wChapter1 = tag;
    return timer;
}
