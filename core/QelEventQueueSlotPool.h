// Recycled slot storage for when the engine's free lists are off: the free
// lists then allocate once per entry, and the queue posts every frame.
#pragma once

#include <cstddef>
#include <vector>

class CQelEventQueueSlotPool
{
public:
    static constexpr int SLOTS_PER_BLOCK = 50;

    explicit CQelEventQueueSlotPool(std::size_t slotSize);
    ~CQelEventQueueSlotPool();
    CQelEventQueueSlotPool(const CQelEventQueueSlotPool&) = delete;
    CQelEventQueueSlotPool& operator=(const CQelEventQueueSlotPool&) = delete;

    void* Alloc();
    bool Owns(const void* entry) const;
    void Free(void* entry);

private:
    struct FreeEntry {
        FreeEntry* next;
    };

    bool AddBlock();

    std::size_t m_slotSize;
    std::vector<unsigned char*> m_blocks;
    FreeEntry* m_pFree = nullptr;
};
