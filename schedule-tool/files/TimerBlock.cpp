/*
 * Sizes and encodes a timer block: the little-endian timer record, with its music count set from
 * the play list, then one music entry per name, all sharing the timer's storage letter.
 */
#include "TimerBlock.h"

quint32 TimerBlockSize(qsizetype musicCount) {
    return quint32(kScheduleTimerSize + kMusicFileEntrySize * musicCount);
}

QByteArray EncodeTimerBlockLE(const ProgramTimer& timer) {
    SCHEDULE_TIMER record = timer.timer;
    record.musicCount = quint16(timer.musicNames.size());
    QByteArray block = EncodeScheduleTimerLE(record);
    for (const QString& name : timer.musicNames)
        block += EncodeMusicFileEntryLE({timer.storageLetter.toLatin1(), name});
    return block;
}
