#include "FuzzInput.h"
#include "HeapWatch.h"
#include "ProgramFile.h"
#include "ProgramFuzzing.h"

// Saves timer n (bytes 0-1) as a page with the count of bytes 2-3 does, for the program of
// byte 4, a timer with up to seven music files (byte 5), into an arbitrary file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int n = input.takeInt16();
    const int pageTimerCount = input.takeInt16();
    const int program = input.takeByte();
    const ProgramTimer timer = TakeProgramTimer(input);
    const QByteArray file = input.file();
    const QString path = PlaceProgramFile(file);

    HeapWatch heap;
    const ProgramFileResult result = SaveProgramTimer(path, n, timer, pageTimerCount, program);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    CheckRewrite(file, path, result);
    return 0;
}
