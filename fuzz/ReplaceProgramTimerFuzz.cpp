#include "FuzzInput.h"
#include "HeapWatch.h"
#include "ProgramFile.h"
#include "ProgramFuzzing.h"

// Replaces timer n (the first two bytes) of an arbitrary program file by a timer with up to
// seven music files (the third byte), and reads it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int n = input.takeInt16();
    const ProgramTimer timer = TakeProgramTimer(input);
    const QByteArray file = input.file();
    const QString path = PlaceProgramFile(file);

    HeapWatch heap;
    const ProgramFileResult result = ReplaceProgramTimer(path, n, timer);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    CheckRewrite(file, path, result);
    if (result.ok) {
        FUZZ_CHECK(IsLaidOut(ReadFuzzFile(path), result.timerCount));
        const auto stored = ReadProgramTimer(path, n);
        FUZZ_CHECK(stored && stored->musicNames == timer.musicNames);
    }
    return 0;
}
