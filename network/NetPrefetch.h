// Asks for a cache line in the state a store needs, some work before the
// store comes. The transport's buffers pass between threads on other cores:
// a read prefetch would bring a line the other thread still shares as
// shared, and the store would wait for it all the same.
#pragma once

inline void NetPrefetchForWrite(const void* p)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p, 1);
#endif
}
