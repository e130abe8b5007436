// Open-addressing set of buffer addresses.
#include "port/device/BgfxBufferRegistry.h"

#include <new>

// Keeps a set of non-null addresses in a power-of-two table where 0 marks a free slot. Lookups
// walk from an address's home slot to the first free one, so insert keeps the table at most half
// full and erase closes the gap it makes.
uint32_t BgfxBufferRegistry::hash(uintptr_t p)
{
    return static_cast<uint32_t>((p ^ (p >> 17)) * 0x9E3779B1u);
}

uint32_t BgfxBufferRegistry::home(uintptr_t p) const
{
    uint32_t h = hash(p);
    return (h ^ (h >> 13)) & (capacity() - 1);
}

bool BgfxBufferRegistry::contains(const void* p) const
{
    if (!p || slots_.empty())
        return false;
    const auto key = reinterpret_cast<uintptr_t>(p);
    for (uint32_t i = home(key);; i = (i + 1) & (capacity() - 1)) {
        if (slots_[i] == key)
            return true;
        if (slots_[i] == 0)
            return false;
    }
}

void BgfxBufferRegistry::place(uintptr_t p)
{
    uint32_t i = home(p);
    while (slots_[i] != 0)
        i = (i + 1) & (capacity() - 1);
    slots_[i] = p;
}

// The old table is swapped back if allocation fails, so no entry is lost. Every address is placed
// again because its home depends on the capacity.
bool BgfxBufferRegistry::grow(uint32_t newCapacity)
{
    std::vector<uintptr_t> old;
    old.swap(slots_);
    try {
        slots_.assign(newCapacity, 0);
    } catch (const std::bad_alloc&) {
        slots_.swap(old);
        return false;
    }
    for (uintptr_t p : old)
        if (p)
            place(p);
    return true;
}

bool BgfxBufferRegistry::insert(const void* p)
{
    if (!p)
        return false;
    if (contains(p))
        return true;
    uint32_t want = capacity() ? capacity() : 64;
    // The 33rd address needs 2 * 33 = 66 slots, so a table of 64 doubles to 128.
    while (want < 2 * (count_ + 1))
        want *= 2;
    if (want != capacity() && !grow(want))
        return false;
    place(reinterpret_cast<uintptr_t>(p));
    ++count_;
    return true;
}

void BgfxBufferRegistry::erase(const void* p)
{
    if (!contains(p))
        return;
    const auto key = reinterpret_cast<uintptr_t>(p);
    const uint32_t mask = capacity() - 1;
    uint32_t hole = home(key);
    while (slots_[hole] != key)
        hole = (hole + 1) & mask;
    slots_[hole] = 0;
    // Backward shift: pull later entries of the run into the hole when their
    // home does not lie strictly between the hole and their slot.
    for (uint32_t j = (hole + 1) & mask; slots_[j] != 0; j = (j + 1) & mask) {
        uint32_t h = home(slots_[j]);
        // The second form handles a run that wraps. With hole 62 and j = 1, an entry whose home is
        // 63 stays, while one whose home is 61 moves into the hole.
        bool stays = hole <= j ? (hole < h && h <= j) : (hole < h || h <= j);
        if (stays)
            continue;
        slots_[hole] = slots_[j];
        slots_[j] = 0;
        hole = j;
    }
    if (--count_ == 0)
        std::vector<uintptr_t>().swap(slots_);
}
