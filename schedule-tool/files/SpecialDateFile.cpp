/*
 * Moves special-date lists between a file and the shared table g_specialDates. The file is a flat
 * run of two-byte records, month then day. Reading fills the table from entry 0 and returns the
 * count. Writing turns the first n entries into bytes and hands them to SaveWholeFile, whose error
 * text decides success.
 */
#include "SpecialDateFile.h"

#include "FileIo.h"

#include <QFile>

namespace {
constexpr qsizetype kSpecialDateSize = 2;
} // namespace

std::array<SPECIAL_DATE, SPECIAL_DATE_CAPACITY> g_specialDates{};

int ReadSpecialDates(const QString& path, QString* error) {
    if (error)
        error->clear();
    QFile file(path);
    // A file that will not open counts as holding no dates and leaves error empty, so a missing
    // list reads as empty with no message.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // At most 365 * 2 = 730 bytes are read, so a longer file is cut after its 365th date.
    const QByteArray bytes = file.read(SPECIAL_DATE_CAPACITY * kSpecialDateSize);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = FileError(file);
        return 0;
    }
    // Integer division drops a trailing odd byte: 7 bytes give 3 dates.
    const int count = int(bytes.size() / kSpecialDateSize);
    for (int k = 0; k < count; ++k)
        g_specialDates[k] = {quint8(bytes[2 * k]), quint8(bytes[2 * k + 1])};
    return count;
}

SpecialDateWriteResult WriteSpecialDates(const QString& path, int n) {
    // A count outside 0..365 is refused before the file is touched, and the error names the file
    // and the count.
    if (n < 0 || n > SPECIAL_DATE_CAPACITY)
        return {
            false,
            FileFault(
                path,
                QStringLiteral("一组最多%1个日期，不能是%2个").arg(SPECIAL_DATE_CAPACITY).arg(n))};
    QByteArray bytes;
    for (int k = 0; k < n; ++k) {
        bytes.append(char(g_specialDates[k].month));
        bytes.append(char(g_specialDates[k].day));
    }
    // Success is judged only by SaveWholeFile returning no error text, and that same text goes
    // back to the caller.
    const QString error = SaveWholeFile(path, bytes);
    return {error.isEmpty(), error};
}
