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
    // Once for each line the block touches, sixteen to a turn and the rest by one jump into a straight run:
    // a block of a few hundred bytes costs a handful of instructions besides its prefetches.
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p);
    std::size_t lines = ((at + bytes - 1) >> 6) - (at >> 6) + 1;
    const char* c = reinterpret_cast<const char*>(at & ~std::uintptr_t{63});
    for (; lines > 16; lines -= 16, c += 16 * 64) {
#pragma GCC unroll 16
        for (int k = 0; k < 16; ++k)
            __builtin_prefetch(c + 64 * k);
    }
    switch (lines) {
    case 16: __builtin_prefetch(c + 64 * 15); [[fallthrough]];
    case 15: __builtin_prefetch(c + 64 * 14); [[fallthrough]];
    case 14: __builtin_prefetch(c + 64 * 13); [[fallthrough]];
    case 13: __builtin_prefetch(c + 64 * 12); [[fallthrough]];
    case 12: __builtin_prefetch(c + 64 * 11); [[fallthrough]];
    case 11: __builtin_prefetch(c + 64 * 10); [[fallthrough]];
    case 10: __builtin_prefetch(c + 64 * 9); [[fallthrough]];
    case 9: __builtin_prefetch(c + 64 * 8); [[fallthrough]];
    case 8: __builtin_prefetch(c + 64 * 7); [[fallthrough]];
    case 7: __builtin_prefetch(c + 64 * 6); [[fallthrough]];
    case 6: __builtin_prefetch(c + 64 * 5); [[fallthrough]];
    case 5: __builtin_prefetch(c + 64 * 4); [[fallthrough]];
    case 4: __builtin_prefetch(c + 64 * 3); [[fallthrough]];
    case 3: __builtin_prefetch(c + 64 * 2); [[fallthrough]];
    case 2: __builtin_prefetch(c + 64); [[fallthrough]];
    default: __builtin_prefetch(c);
    }
    // The compiler counts a prefetch as no effect at all: without this a function that only
    // asks for lines is taken for one without effects, and its calls are dropped.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}
