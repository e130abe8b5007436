// Asking for a block's cache lines all at once: a crowd's records no longer
// stay cached from frame to frame, and lines asked for together arrive together.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

inline void QelPrefetchBytes(const void* p, std::size_t bytes)
{
    if (bytes == 0)
        return;
    // Once for each line the block touches, four to a turn: a block of a few hundred bytes costs a handful of
    // instructions besides its prefetches.
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{63};
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(p) + bytes - 1) & ~std::uintptr_t{63};
    const char* c = reinterpret_cast<const char*>(first);
    const std::size_t lines = (last - first) / 64 + 1;
    const char* const tail = c + (lines & ~std::size_t{3}) * 64;
    for (; c != tail; c += 256) {
        __builtin_prefetch(c);
        __builtin_prefetch(c + 64);
        __builtin_prefetch(c + 128);
        __builtin_prefetch(c + 192);
    }
    switch (lines & 3) {
    case 3: __builtin_prefetch(tail + 128); [[fallthrough]];
    case 2: __builtin_prefetch(tail + 64); [[fallthrough]];
    case 1: __builtin_prefetch(tail); break;
    default: break;
    }
    // The compiler counts a prefetch as no effect at all: without this a function that only
    // asks for lines is taken for one without effects, and its calls are dropped.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}
