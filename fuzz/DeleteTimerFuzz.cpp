/*
 * Fuzzes deleting timer k of an arbitrary timer file and compares the file before and after. A
 * success must drop exactly one slot and lower the count by one. A failure must return -1 and
 * change nothing.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "TimerFile.h"
#include "TimerFuzzing.h"

// Deletes timer k (the first two bytes) of an arbitrary timer file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int k = input.takeInt16();
    const QByteArray file = input.file();
    const QString folder = PlaceTimerFile(file);

    HeapWatch heap;
    const int result = DeleteTimer(folder, k);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    const QByteArray after = ReadFuzzFile(TimerFilePath(folder));
    if (result == 1) {
        FUZZ_CHECK(after.size() == file.size() - TIMER_SLOT_SIZE);
        FUZZ_CHECK(CountIn(after) == CountIn(file) - 1);
        // The slots before k must stay as they were. Only the count in bytes 32–35 may differ, so
        // those four bytes are copied from the result before comparing.
        FUZZ_CHECK(after.left(TIMER_HEADER_SIZE + TIMER_SLOT_SIZE * (k - 1)) ==
                   file.left(TIMER_HEADER_SIZE + TIMER_SLOT_SIZE * (k - 1))
                       .replace(32, 4, after.mid(32, 4)));
    } else {
        FUZZ_CHECK(result == -1);
        FUZZ_CHECK(after == file);
    }
    return 0;
}
