/*
 * Fuzzes reading an arbitrary timer file's count. It must stay within the heap bound and match
 * CountIn's count taken straight from the bytes.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "TimerFile.h"
#include "TimerFuzzing.h"

// Reads the count of an arbitrary timer file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file = FuzzInput(data, size).file();
    const QString folder = PlaceTimerFile(file);

    HeapWatch heap;
    const int count = ReadTimerCount(folder);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    FUZZ_CHECK(count == CountIn(file));
    return 0;
}
