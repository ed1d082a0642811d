/*
 * Fuzzes reading timer n of an arbitrary program file. It checks the heap bound, bounds the number
 * of names by the file size, and checks that the file is left unchanged.
 */
#include "FuzzInput.h"
#include "HeapWatch.h"
#include "MusicFileEntry.h"
#include "ProgramFile.h"
#include "ProgramFuzzing.h"

// Reads timer n (the first two bytes) of an arbitrary program file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int n = input.takeInt16();
    const QByteArray file = input.file();
    const QString path = PlaceProgramFile(file);

    HeapWatch heap;
    const auto timer = ReadProgramTimer(path, n);
    FUZZ_CHECK(heap.peak() <= HeapBudget(file.size()));
    if (timer)
        FUZZ_CHECK(timer->musicNames.size() <= file.size() / kMusicFileEntrySize + 1);
    FUZZ_CHECK(ReadFuzzFile(path) == file);
    return 0;
}
