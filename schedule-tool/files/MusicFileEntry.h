#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

// One music file of a timer's play list, 624 bytes on the card.
struct MUSIC_FILE_ENTRY {
    char driveLetter = 'D'; // byte 0 of "D:\" or "E:\"
    QString name;           // bare file name

    bool operator==(const MUSIC_FILE_ENTRY&) const = default;
};

inline constexpr qsizetype kMusicFileEntrySize = 624;
inline constexpr qsizetype kMusicNameOffset = 102;
inline constexpr qsizetype kMusicNameFieldUnits = 261;
inline constexpr qsizetype kMusicNameMaxUnits = 255;

// Storage is chosen per timer and written as the drive letter of every entry.
inline constexpr char kInternalStorage = 'D';
inline constexpr char kExternalStorage = 'E';

// Names longer than 255 UTF-16 code units are cut to 255 (254 when the cut would split a
// surrogate pair), leaving room for the terminating zero.
QString MusicNameForCard(const QString& name);
// The name is cut as MusicNameForCard cuts it.
QByteArray EncodeMusicFileEntryLE(const MUSIC_FILE_ENTRY& entry);
// Short input reads as zero; the name ends at its first zero code unit or at the field's end.
MUSIC_FILE_ENTRY DecodeMusicFileEntryLE(const QByteArray& bytes);

// The last entry naming D/d or E/e decides; a timer without such an entry is internal.
QChar StorageLetterOf(const QList<MUSIC_FILE_ENTRY>& entries);
