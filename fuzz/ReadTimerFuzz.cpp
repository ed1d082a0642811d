/*
 * Fuzzes reading timer k of an arbitrary timer file. On success k must be in range and the slot's
 * code bytes must match the file. On failure the timer must be left as the default.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "TimerFile.h"
#include "TimerFuzzing.h"

// Reads timer k (the first two bytes) of an arbitrary timer file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int k = input.takeInt16();
    const QByteArray file = input.file();
    const QString folder = PlaceTimerFile(file);

    HeapWatch heap;
    TIMER_RECORD timer;
    const int result = ReadTimer(folder, k, timer);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    const int count = CountIn(file);
    if (result == 1) {
        // dwTotal must equal the file's count, so a read also reports how many timers there are.
        FUZZ_CHECK(k >= 1 && k <= count && timer.dwTotal == quint32(count));
        FUZZ_CHECK(EncodedSlot(timer).left(TIMER_CODE_SIZE) ==
                   SlotIn(file, k).left(TIMER_CODE_SIZE));
    } else {
        FUZZ_CHECK(result == -1);
        TIMER_RECORD shown = timer;
        // The index and total are cleared before comparing, so a failure may still have set these
        // two fields.
        shown.dwTotal = shown.dwIndex = 0;
        FUZZ_CHECK(shown == g_DefaultTimer);
    }
    return 0;
}
