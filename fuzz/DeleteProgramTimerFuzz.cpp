/*
 * Fuzzes deleting timer n of an arbitrary program file. It checks the heap bound and the rewrite
 * promise. On success it also checks that the blocks lie back to back and that the count is one
 * less than the input header's.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "ProgramFile.h"
#include "ProgramFileHeader.h"
#include "ProgramFuzzing.h"

// Deletes timer n (the first two bytes) of an arbitrary program file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // A signed argument, so negative n and n past the count must fail and leave the file as it
    // was.
    const int n = input.takeInt16();
    const QByteArray file = input.file();
    const QString path = PlaceProgramFile(file);

    HeapWatch heap;
    const ProgramFileResult result = DeleteProgramTimer(path, n);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    CheckRewrite(file, path, result);
    if (result.ok) {
        FUZZ_CHECK(IsLaidOut(ReadFuzzFile(path), result.timerCount));
        FUZZ_CHECK(result.timerCount == DecodeProgramFileHeaderLE(file).timerCount - 1);
    }
    return 0;
}
