/*
 * Fuzzes overwriting timer k of an arbitrary timer file. On success the file must equal the input
 * with slot k replaced by the encoded timer. On failure the call must return -1 and the file must
 * be unchanged.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "TimerFile.h"
#include "TimerFuzzing.h"

// Overwrites timer k (the first two bytes) of an arbitrary timer file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int k = input.takeInt16();
    TIMER_RECORD timer = TakeTimer(input);
    // Gives the timer index k, so the encoded slot compared below carries the same index as the
    // slot it replaces.
    timer.dwIndex = quint32(k);
    const QByteArray file = input.file();
    const QString folder = PlaceTimerFile(file);

    HeapWatch heap;
    const int result = ModifyTimer(folder, k, timer);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    QByteArray expected = file;
    if (result == 1)
        expected.replace(TIMER_HEADER_SIZE + TIMER_SLOT_SIZE * (k - 1), TIMER_SLOT_SIZE,
                         EncodedSlot(timer));
    else
        FUZZ_CHECK(result == -1);
    FUZZ_CHECK(ReadFuzzFile(TimerFilePath(folder)) == expected);
    return 0;
}
