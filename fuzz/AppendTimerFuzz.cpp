#include "FuzzInput.h"
#include "HeapWatch.h"
#include "TimerFile.h"
#include "TimerFuzzing.h"

// Appends a timer to an arbitrary timer file and reads it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    TIMER_RECORD timer = TakeTimer(input);
    const QByteArray file = input.file();
    const QString folder = PlaceTimerFile(file);

    HeapWatch heap;
    const int result = AppendTimer(folder, timer);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    const QByteArray after = ReadFuzzFile(TimerFilePath(folder));
    if (result == 1) {
        // A foreign file starts afresh; either way the new timer is the last one counted.
        const int count = qMax(CountIn(file), 0) + 1;
        FUZZ_CHECK(CountIn(after) == count && timer.dwIndex == quint32(count));
        FUZZ_CHECK(after.size() == TIMER_HEADER_SIZE + qint64(TIMER_SLOT_SIZE) * count);
        TIMER_RECORD read;
        FUZZ_CHECK(ReadTimer(folder, count, read) == 1 && read == timer);
    } else {
        FUZZ_CHECK(result == -1);
        FUZZ_CHECK(after == file);
    }
    return 0;
}
