#pragma once

#include <QtGlobal>

// The most heap an operation held at once beyond what was in use when the watch began.
// Measured through AddressSanitizer's allocation hooks; without them peak() stays 0, and
// libFuzzer's -malloc_limit_mb remains the only bound.
class HeapWatch {
public:
    HeapWatch();
    ~HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    qint64 peak() const;
};

// What an operation on a file of fileSize bytes may hold: its size twice over, for a copy
// of the content and the record it decodes into, and a fixed amount for buffers and Qt.
qint64 HeapBudget(qint64 fileSize);
