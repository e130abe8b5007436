// The set of live buffer objects: open addressing over their addresses with
// linear probing and backward-shift deletion, at most half full.
#pragma once

#include <cstdint>
#include <vector>

class BgfxBufferRegistry
{
public:
    bool contains(const void* p) const;
    // False when the table could not grow; the set is then unchanged.
    bool insert(const void* p);
    void erase(const void* p);
    uint32_t count() const { return count_; }
    uint32_t capacity() const { return static_cast<uint32_t>(slots_.size()); }

private:
    static uint32_t hash(uintptr_t p);
    uint32_t home(uintptr_t p) const;
    bool grow(uint32_t capacity);
    void place(uintptr_t p);

    std::vector<uintptr_t> slots_;
    uint32_t count_ = 0;
};
