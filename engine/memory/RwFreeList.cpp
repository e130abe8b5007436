// Free lists. A block is its two links, the in-use bitmap (bit 7 of byte 0 is
// entry 0) and the entries from the first aligned address after the bitmap.
#include "engine/memory/RwFreeList.h"

#include "engine/memory/RwMemory.h"

#include <cstddef>
#include <cstring>

namespace rwfreelist_detail {

constexpr RwUInt32 kRecordHint = 0x40000;
constexpr RwUInt32 kBitmapCopyHint = 0x10000;

// Lists of all free lists; constant-initialised so lists made before the
// memory module opens are still tracked.
RwFreeListLink g_allLists = {&g_allLists, &g_allLists};

RwFreeList g_recordPoolStorage;
RwFreeList* g_recordPool = nullptr;

void LinkInit(RwFreeListLink& head) { head.next = head.prev = &head; }

void LinkAddHead(RwFreeListLink& head, RwFreeListLink& link)
{
    link.next = head.next;
    link.prev = &head;
    head.next->prev = &link;
    head.next = &link;
}

void LinkRemove(RwFreeListLink& link)
{
    link.prev->next = link.next;
    link.next->prev = link.prev;
    link.next = link.prev = &link;
}

RwUInt8* BlockBitmap(RwFreeListLink* block) { return reinterpret_cast<RwUInt8*>(block + 1); }

// The entries' address before alignment: just after the bitmap.
std::uintptr_t UnalignedStart(const RwFreeList* list, RwFreeListLink* block)
{
    return reinterpret_cast<std::uintptr_t>(BlockBitmap(block)) + list->bitmapSize;
}

std::uintptr_t FirstEntry(const RwFreeList* list, RwFreeListLink* block)
{
    const std::uintptr_t start = UnalignedStart(list, block);
    const std::uintptr_t rest = start % list->alignment;
    return rest ? start + (list->alignment - rest) : start;
}

std::size_t BlockBytes(const RwFreeList* list)
{
    return std::size_t(list->bitmapSize) + list->alignment + std::size_t(list->entrySize) * list->entriesPerBlock +
           15;
}

RwFreeListLink* NewBlock(RwFreeList* list, RwUInt32 hint)
{
    auto* block = static_cast<RwFreeListLink*>(RwMalloc(BlockBytes(list), hint));
    if (!block)
        return nullptr;
    std::memset(BlockBitmap(block), 0, list->bitmapSize);
    LinkAddHead(list->blocks, *block);
    return block;
}

void ReleaseBlocks(RwFreeList* list)
{
    RwFreeListLink* head = &list->blocks;
    while (head->next != head)
    {
        RwFreeListLink* block = head->next;
        LinkRemove(*block);
        RwFree(block);
    }
}

void ReleaseRecord(RwFreeList* list)
{
    if (list->flags & rwFREELISTFLAG_STATIC)
        return;
    if (!(list->flags & rwFREELISTFLAG_HEAPRECORD) && g_recordPool && list != g_recordPool)
        RwFreeListFree(g_recordPool, list);
    else
        RwFree(list);
}

bool BlockIsEmpty(const RwFreeList* list, RwFreeListLink* block)
{
    const RwUInt8* bitmap = BlockBitmap(block);
    for (RwUInt32 i = 0; i < list->bitmapSize; ++i)
        if (bitmap[i])
            return false;
    return true;
}

void DestroyList(RwFreeList* list)
{
    LinkRemove(list->link);
    ReleaseBlocks(list);
    ReleaseRecord(list);
}

} // namespace rwfreelist_detail

RwFreeList* RwFreeListCreate(RwInt32 entrySize, RwInt32 entriesPerBlock, RwInt32 alignment,
                             RwUInt32 hint)
{
    return RwFreeListCreateAndPreallocateSpace(entrySize, entriesPerBlock, alignment, 1, nullptr, hint);
}

RwFreeList* RwFreeListCreateAndPreallocateSpace(RwInt32 entrySize, RwInt32 entriesPerBlock,
                                                RwInt32 alignment, RwInt32 blocksToPreallocate,
                                                RwFreeList* staticRecord, RwUInt32 hint)
{
    using namespace rwfreelist_detail;
    if (entrySize <= 0 || entriesPerBlock <= 0)
        return nullptr;
    const RwInt32 blocks = FreeListsEnabled ? blocksToPreallocate : 0;
    const RwUInt32 align = alignment <= 8 ? 8u : RwUInt32(alignment);

    RwFreeList* list = staticRecord;
    RwUInt32 flags = rwFREELISTFLAG_STATIC | rwFREELISTFLAG_FREEBLOCKS;
    if (!list)
    {
        if (g_recordPool)
        {
            list = static_cast<RwFreeList*>(RwFreeListAlloc(g_recordPool, hint & 0xFF0000));
            flags = rwFREELISTFLAG_FREEBLOCKS;
        }
        else
        {
            list = static_cast<RwFreeList*>(RwMalloc(sizeof(RwFreeList), hint & 0xFF0000));
            flags = rwFREELISTFLAG_FREEBLOCKS | rwFREELISTFLAG_HEAPRECORD;
        }
        if (!list)
            return nullptr;
    }

    const RwUInt32 rest = RwUInt32(entrySize) % align;
    list->entrySize = rest ? RwUInt32(entrySize) + (align - rest) : RwUInt32(entrySize);
    list->entriesPerBlock = RwUInt32(entriesPerBlock);
    list->bitmapSize = (list->entriesPerBlock + 7) / 8;
    list->alignment = align;
    list->flags = flags;
    LinkInit(list->blocks);
    LinkInit(list->link);

    for (RwInt32 i = 0; i < blocks; ++i)
    {
        if (!NewBlock(list, hint))
        {
            ReleaseBlocks(list);
            ReleaseRecord(list);
            return nullptr;
        }
    }

    LinkAddHead(g_allLists, list->link);
    return list;
}

RwInt32 RwFreeListDestroy(RwFreeList* list)
{
    if (list)
        rwfreelist_detail::DestroyList(list);
    return 1;
}

void* _rwFreeListAllocReal(RwFreeList* list, RwUInt32 hint)
{
    using namespace rwfreelist_detail;
    RwFreeListLink* head = &list->blocks;
    if (list->bitmapSize != 0)
    {
        for (RwFreeListLink* block = head->next; block != head; block = block->next)
        {
            RwUInt8* bitmap = BlockBitmap(block);
            RwUInt32 remaining = list->entriesPerBlock;
            for (RwUInt32 byte = 0; byte < list->bitmapSize; ++byte, remaining -= 8)
            {
                if (bitmap[byte] == 0xFF)
                    continue;
                const RwUInt32 inThisByte = remaining < 8 ? remaining : 8;
                for (RwUInt32 bit = 0; bit < inThisByte; ++bit)
                {
                    const RwUInt8 mask = RwUInt8(0x80u >> bit);
                    if (!(bitmap[byte] & mask))
                    {
                        bitmap[byte] |= mask;
                        return reinterpret_cast<void*>(FirstEntry(list, block) +
                                                       std::uintptr_t(list->entrySize) * (byte * 8 + bit));
                    }
                }
                if (remaining <= 8)
                    break;
            }
        }
    }
    RwFreeListLink* block = NewBlock(list, hint);
    if (!block)
        return nullptr;
    BlockBitmap(block)[0] = 0x80;
    return reinterpret_cast<void*>(FirstEntry(list, block));
}

RwFreeList* _rwFreeListFreeReal(RwFreeList* list, void* entry)
{
    using namespace rwfreelist_detail;
    const auto address = reinterpret_cast<std::uintptr_t>(entry);
    RwFreeListLink* head = &list->blocks;
    for (RwFreeListLink* block = head->next; block != head; block = block->next)
    {
        const std::uintptr_t first = FirstEntry(list, block);
        const std::uintptr_t end = first + std::uintptr_t(list->entrySize) * list->entriesPerBlock;
        if (address < first || address >= end)
            continue;
        // Only an entry's own address, and only one in use, is released: anything
        // else would clear a bit of another entry or one past the bitmap.
        const std::uintptr_t offset = address - first;
        if (offset % list->entrySize != 0)
            return nullptr;
        const std::uintptr_t index = offset / list->entrySize;
        RwUInt8* bitmap = BlockBitmap(block);
        const RwUInt8 mask = RwUInt8(0x80u >> (index % 8));
        if (!(bitmap[index / 8] & mask))
            return nullptr;
        bitmap[index / 8] &= RwUInt8(~mask);
        if ((list->flags & rwFREELISTFLAG_FREEBLOCKS) && BlockIsEmpty(list, block))
        {
            LinkRemove(*block);
            RwFree(block);
        }
        return list;
    }
    return nullptr;
}

RwFreeList* RwFreeListForAllUsed(RwFreeList* list, RwFreeListCallBack callback, void* data)
{
    using namespace rwfreelist_detail;
    RwFreeListLink* head = &list->blocks;
    RwFreeListLink* block = head->next;
    while (block != head)
    {
        auto* copy = static_cast<RwUInt8*>(RwMalloc(list->bitmapSize, kBitmapCopyHint));
        if (!copy)
            return nullptr;
        std::memcpy(copy, BlockBitmap(block), list->bitmapSize);
        RwFreeListLink* next = block->next;
        const std::uintptr_t first = FirstEntry(list, block);
        for (RwUInt32 index = 0; index < list->entriesPerBlock; ++index)
            if (copy[index / 8] & (0x80u >> (index % 8)))
                callback(reinterpret_cast<void*>(first + std::uintptr_t(list->entrySize) * index), data);
        RwFree(copy);
        block = next;
    }
    return list;
}

void _rwFreeListModuleOpen()
{
    using namespace rwfreelist_detail;
    // The list of lists starts empty and close empties it; lists made before
    // this open stay in it, so close still destroys them.
    if (g_recordPool)
        return;
    g_recordPool = RwFreeListCreateAndPreallocateSpace(sizeof(RwFreeList), 16, 4, 0, &g_recordPoolStorage,
                                                       kRecordHint);
    if (g_recordPool)
        LinkRemove(g_recordPool->link);
}

void _rwFreeListModuleClose()
{
    using namespace rwfreelist_detail;
    while (g_allLists.next != &g_allLists)
    {
        auto* list = reinterpret_cast<RwFreeList*>(reinterpret_cast<char*>(g_allLists.next) -
                                                   offsetof(RwFreeList, link));
        DestroyList(list);
    }
    if (g_recordPool)
    {
        ReleaseBlocks(g_recordPool);
        g_recordPool = nullptr;
    }
}
