/*
 * Encodes and decodes the fixed program header and keeps its slot table consistent. FindSlotFault
 * checks a header read from disk against the file's length. RemoveSlot takes one timer's size out
 * of the table, and LayOutBlocks recomputes the offsets so the blocks sit back to back. A rebuild
 * uses them in that order: check, edit sizes, lay out.
 */
#include "ProgramFileHeader.h"

#include "ByteOrderLE.h"

#include <limits>

QByteArray EncodeProgramFileHeaderLE(const PROGRAM_FILE_HEADER& header) {
    QByteArray bytes(kProgramHeaderSize, '\0');
    PutU16LE(bytes, 0, header.magic);
    PutU16LE(bytes, 2, header.program);
    PutU16LE(bytes, 4, header.timerCount);
    for (int n = 0; n < kTimerSlotCount; ++n) {
        // Slot n takes bytes 8+8n through 15+8n, offset first, then size; slot 2, for example,
        // lies at bytes 24 and 28. Bytes 6 and 7 are left zero.
        PutU32LE(bytes, 8 + 8 * n, header.timerSlots[n].offset);
        PutU32LE(bytes, 12 + 8 * n, header.timerSlots[n].size);
    }
    return bytes;
}

PROGRAM_FILE_HEADER DecodeProgramFileHeaderLE(const QByteArray& input) {
    const QByteArray bytes = FitToSize(input, kProgramHeaderSize);
    PROGRAM_FILE_HEADER header;
    header.magic = ReadU16LE(bytes, 0);
    header.program = ReadU16LE(bytes, 2);
    header.timerCount = ReadU16LE(bytes, 4);
    for (int n = 0; n < kTimerSlotCount; ++n) {
        header.timerSlots[n].offset = ReadU32LE(bytes, 8 + 8 * n);
        header.timerSlots[n].size = ReadU32LE(bytes, 12 + 8 * n);
    }
    return header;
}

QString FindSlotFault(const PROGRAM_FILE_HEADER& header, qint64 fileSize) {
    if (header.timerCount > kTimerSlotCount)
        return QStringLiteral("文件头记有%1个定时，多于%2个")
            .arg(header.timerCount)
            .arg(kTimerSlotCount);
    // Blocks lie side by side after the header, so together they fit in what follows it;
    // slots that overlap would make a rebuild write the same bytes many times over.
    qint64 room = fileSize - kProgramHeaderSize;
    // Example: a 5000-byte file leaves 896 bytes of room. Two valid 500-byte slots pass the bounds
    // check, but the second then fails on room, since 500 > 396.
    for (int n = 0; n < header.timerCount; ++n) {
        const TIMER_SLOT& slot = header.timerSlots[n];
        // Compared by subtraction so that no hostile offset or size can overflow.
        if (slot.offset > fileSize || slot.size > fileSize - slot.offset)
            return QStringLiteral("第%1个定时超出了文件末尾").arg(n + 1);
        if (slot.size > room)
            return QStringLiteral("第%1个定时与其他定时重叠").arg(n + 1);
        room -= slot.size;
    }
    return {};
}

bool LayOutBlocks(PROGRAM_FILE_HEADER& header) {
    qint64 offset = kProgramHeaderSize;
    // The count is clamped so that a count above 512 cannot index past the array.
    const int live = qMin<int>(header.timerCount, kTimerSlotCount);
    for (int n = 0; n < live; ++n) {
        // Each offset is checked before it is stored, so the last block may end beyond 32 bits as
        // long as it starts within them.
        if (offset > std::numeric_limits<quint32>::max())
            return false;
        header.timerSlots[n].offset = quint32(offset);
        offset += header.timerSlots[n].size;
    }
    return true;
}

void RemoveSlot(PROGRAM_FILE_HEADER& header, int n) {
    const int last = header.timerCount - 1;
    for (int m = n; m < last; ++m)
        header.timerSlots[m].size = header.timerSlots[m + 1].size;
    // Example: with 3 timers, removing 0 moves the sizes of slots 1 and 2 into 0 and 1, clears
    // slot 2, and sets the count to 2. Removing the only timer instead leaves slot 0 at 4104 with
    // slot 1's size.
    header.timerSlots[last] =
        last == 0 ? TIMER_SLOT{kProgramHeaderSize, header.timerSlots[1].size} : TIMER_SLOT{};
    header.timerCount = quint16(last);
}
