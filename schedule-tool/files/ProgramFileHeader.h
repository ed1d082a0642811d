#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Where one timer's block lies in the program file.
struct TIMER_SLOT {
    quint32 offset = 0;
    quint32 size = 0;

    bool operator==(const TIMER_SLOT&) const = default;
};

inline constexpr int kTimerSlotCount = 512;
inline constexpr qsizetype kProgramHeaderSize = 8 + 8 * kTimerSlotCount; // 4104
inline constexpr quint16 kProgramMagic = 0x55AA;

// The 4104-byte header at the start of every schedule program file.
struct PROGRAM_FILE_HEADER {
    quint16 magic = kProgramMagic;
    quint16 program = 0; // written at creation, never changed afterwards
    quint16 timerCount = 0;
    // The player's name for it, slots, is a keyword macro in Qt.
    std::array<TIMER_SLOT, kTimerSlotCount> timerSlots{};

    bool operator==(const PROGRAM_FILE_HEADER&) const = default;
};

QByteArray EncodeProgramFileHeaderLE(const PROGRAM_FILE_HEADER& header);
// Short input reads as zero.
PROGRAM_FILE_HEADER DecodeProgramFileHeaderLE(const QByteArray& bytes);

// Why a header read from a file of fileSize bytes cannot be rewritten safely, or an empty
// string: more than 512 timers, a live slot that runs past the end of the file, or live
// blocks that together need more room than the file has after its header.
QString FindSlotFault(const PROGRAM_FILE_HEADER& header, qint64 fileSize);

// Puts the live blocks back to back after the header, in timer order. False when the
// offsets would no longer fit the 32-bit slot fields.
bool LayOutBlocks(PROGRAM_FILE_HEADER& header);

// Takes timer n (below timerCount) out of the slots: later sizes move down one slot, the slot
// that falls out of use becomes (0, 0), except that a single timer's slot keeps offset 4104
// and takes the size of slot 1; cards already carry files left that way. Offsets are left
// to LayOutBlocks.
void RemoveSlot(PROGRAM_FILE_HEADER& header, int n);
