// Asking for a block's cache lines all at once: a crowd's records no longer
// stay cached from frame to frame, and lines asked for together arrive together.
#pragma once

#include <atomic>
#include <cstddef>

inline void QelPrefetchBytes(const void* p, std::size_t bytes)
{
    if (bytes == 0)
        return;
    const auto* c = static_cast<const char*>(p);
    for (std::size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(c + at);
    __builtin_prefetch(c + bytes - 1);
    // The compiler counts a prefetch as no effect at all: without this a function that only
    // asks for lines is taken for one without effects, and its calls are dropped.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}
