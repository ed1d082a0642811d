/*
 * Fuzzes reading an arbitrary special date file. It must succeed without an error and load one
 * month/day pair per two bytes, up to the capacity.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "SpecialDateFile.h"

#include <QDir>

// Reads an arbitrary special date file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file = FuzzInput(data, size).file();
    const QString path = QDir(FuzzFolder()).filePath(QStringLiteral("SDATE01.DAT"));
    WriteFuzzFile(path, file);

    HeapWatch heap;
    QString error;
    const int count = ReadSpecialDates(path, &error);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    FUZZ_CHECK(error.isEmpty());
    // A 7-byte file gives 3 dates, and its last odd byte is ignored. Files of more than twice the
    // capacity stop at the capacity.
    FUZZ_CHECK(count == qMin<qsizetype>(file.size() / 2, SPECIAL_DATE_CAPACITY));
    for (int k = 0; k < count; ++k)
        FUZZ_CHECK(g_specialDates[k].month == quint8(file[2 * k]) &&
                   g_specialDates[k].day == quint8(file[2 * k + 1]));
    return 0;
}
