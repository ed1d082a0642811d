/*
 * Converts one play-list entry to and from its fixed 624-byte card record, cutting each name to
 * what the record can hold, and finds which storage a list of entries names.
 */
#include "MusicFileEntry.h"

#include "ByteOrderLE.h"

QString MusicNameForCard(const QString& name) {
    if (name.size() <= kMusicNameMaxUnits)
        return name;
    // Example: in a 300-unit name whose unit 254 is a high surrogate, keeping 255 units would
    // leave half a pair, so the name is cut to 254 units.
    const bool splitsPair = name.at(kMusicNameMaxUnits - 1).isHighSurrogate();
    return name.left(splitsPair ? kMusicNameMaxUnits - 1 : kMusicNameMaxUnits);
}

QByteArray EncodeMusicFileEntryLE(const MUSIC_FILE_ENTRY& entry) {
    // The record starts zeroed, so a name of at most 255 units in the 261-unit field is always
    // followed by zero units, and the decoder stops at the first of them.
    QByteArray bytes(kMusicFileEntrySize, '\0');
    bytes[0] = entry.driveLetter;
    bytes[1] = ':';
    bytes[2] = '\\';
    const QString name = MusicNameForCard(entry.name);
    for (qsizetype i = 0; i < name.size(); ++i)
        PutU16LE(bytes, kMusicNameOffset + 2 * i, name.at(i).unicode());
    return bytes;
}

MUSIC_FILE_ENTRY DecodeMusicFileEntryLE(const QByteArray& input) {
    const QByteArray bytes = FitToSize(input, kMusicFileEntrySize);
    MUSIC_FILE_ENTRY entry;
    entry.driveLetter = bytes[0];
    for (qsizetype i = 0; i < kMusicNameFieldUnits; ++i) {
        const quint16 unit = ReadU16LE(bytes, kMusicNameOffset + 2 * i);
        if (unit == 0)
            break;
        entry.name.append(QChar(unit));
    }
    return entry;
}

QChar StorageLetterOf(const QList<MUSIC_FILE_ENTRY>& entries) {
    char storage = kInternalStorage;
    // Each D/d or E/e entry overwrites the choice, so the last such entry wins; any other letter
    // leaves it unchanged.
    for (const MUSIC_FILE_ENTRY& entry : entries) {
        const char letter = entry.driveLetter;
        if (letter == 'D' || letter == 'd')
            storage = kInternalStorage;
        else if (letter == 'E' || letter == 'e')
            storage = kExternalStorage;
    }
    return QChar::fromLatin1(storage);
}
