/*
 * Measures peak heap use during an operation. Between a HeapWatch's construction and destruction,
 * AddressSanitizer's malloc and free hooks add to and take from a global live count and raise its
 * peak. Without AddressSanitizer nothing updates these counts, so peak stays 0.
 */
#include "HeapWatch.h"

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARD_HEAP_HOOKS 1
#endif
#endif

#ifdef CARD_HEAP_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Shared by every HeapWatch. A second watch resets the same counts.
bool g_watching = false;
qint64 g_live = 0;
qint64 g_peak = 0;

#ifdef CARD_HEAP_HOOKS
void OnMalloc(const volatile void*, size_t size) {
    if (!g_watching)
        return;
    g_live += qint64(size);
    g_peak = qMax(g_peak, g_live);
}

void OnFree(const volatile void* pointer) {
    // The hook runs before the block is released, so its size is still known.
    if (g_watching)
        g_live -= qint64(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
}

void InstallHooksOnce() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    (void)installed;
}
#else
void InstallHooksOnce() {}
#endif

} // namespace

HeapWatch::HeapWatch() {
    InstallHooksOnce();
    // Starting from zero means that freeing blocks allocated before the watch pushes g_live below
    // zero. g_peak starts at 0, so it never records such negative values.
    g_live = 0;
    g_peak = 0;
    g_watching = true;
}

HeapWatch::~HeapWatch() {
    g_watching = false;
}

qint64 HeapWatch::peak() const {
    return g_peak;
}

qint64 HeapBudget(qint64 fileSize) {
    constexpr qint64 kFixed = 512 * 1024;
    // A 1000-byte file may hold 2 × 1000 + 524288 = 526288 bytes at its peak.
    return 2 * fileSize + kFixed;
}
