// The resources arena and its first-fit heap.
#include "engine/RwResources.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "engine/RwEngine.h"
#include "engine/RwError.h"

namespace rwresources_detail {
// Heap header at the start of the arena block.
struct HeapHeader {
    // Start of the block list, which runs in address order and covers the whole arena.
    struct Block* first;
    // The free block with the lowest address, or null when every block is in use.
    struct Block* firstFree;
};

// Every block header takes 48 bytes in front of its usable area.
struct Block {
    // Start of the arena, so freeing needs nothing but the data pointer.
    void* heap;
    Block* next;
    Block* prev;
    // Bytes behind the header, without the header itself.
    uint32_t size;
    uint32_t used;
};
// With sizes in multiples of 32 and the first header on a 32-byte boundary, 48 bytes keep every
// usable area on a 16-byte boundary.
constexpr uintptr_t kBlockHeader = 48;
static_assert(sizeof(Block) <= kBlockHeader);

int32_t moduleOffset = -1;
int32_t moduleOpens = 0;

// Null until the module has opened and again after it closes.
rwResources* arena()
{
    return moduleOpens > 0 ? rwEngineModuleData<rwResources>(moduleOffset) : nullptr;
}

uint8_t* usable(Block* b)
{
    return reinterpret_cast<uint8_t*>(b) + kBlockHeader;
}
Block* blockOf(void* data)
{
    return reinterpret_cast<Block*>(static_cast<uint8_t*>(data) - kBlockHeader);
}
HeapHeader* headerOf(Block* b)
{
    return static_cast<HeapHeader*>(b->heap);
}

RwResEntry* entryOf(RwLLLink* link)
{
    return rwLLLinkGetData<RwResEntry>(link, offsetof(RwResEntry, link));
}

// The order matters: the callback sees the entry while it is intact and still linked, then the
// owner's pointer is cleared, and the memory goes back last because the entry itself lives in it.
void releaseEntry(rwResources* res, RwResEntry* entry)
{
    if (entry->destroyNotify)
        entry->destroyNotify(entry);
    if (entry->ownerRef)
        *entry->ownerRef = nullptr;
    rwLinkListRemoveLLLink(&entry->link);
    res->usedBytes -= static_cast<uint32_t>(entry->size);
    _rwResHeapFree(entry);
}

// Takes the tail of the older list, where the purge puts the oldest frames. Entries of the current
// frame go only once no older ones are left; false means both lists are empty.
bool evictOne(rwResources* res)
{
    RwLinkList* list = !rwLinkListEmpty(res->olderEntries) ? res->olderEntries : res->frameEntries;
    if (rwLinkListEmpty(list))
        return false;
    releaseEntry(res, entryOf(rwLinkListGetLastLLLink(list)));
    return true;
}
} // namespace rwresources_detail

int32_t _rwResHeapInit(void* block, uint32_t size)
{
    using namespace rwresources_detail;
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    // Leaves at least 16 bytes for the heap header and aligns to 32. A block at 0x1000 of 0x1000
    // bytes gets its first header at 0x1020 and 4016 usable bytes.
    const uintptr_t first = (start + 47) & ~uintptr_t{31};
    const uintptr_t end = (start + size) & ~uintptr_t{31};
    if (end < first + kBlockHeader + 32)
        return 0;
    const uintptr_t usableSize = end - first - kBlockHeader;
    auto* b = reinterpret_cast<Block*>(first);
    b->heap = block;
    b->next = nullptr;
    b->prev = nullptr;
    b->size = static_cast<uint32_t>(usableSize);
    b->used = 0;
    auto* header = static_cast<HeapHeader*>(block);
    header->first = b;
    header->firstFree = b;
    return 1;
}

// First fit in address order; null when no free block is large enough. Nothing is evicted here,
// that is up to the caller.
void* _rwResHeapAlloc(void* heap, uint32_t n)
{
    using namespace rwresources_detail;
    auto* header = static_cast<HeapHeader*>(heap);
    if (header->firstFree == nullptr)
        return nullptr;
    // Rounds up to a multiple of 32: 100 becomes 128.
    n = (n + 31) & ~31u;
    Block* chosen = header->firstFree;
    while (chosen != nullptr && (chosen->used || chosen->size < n))
        chosen = chosen->next;
    if (chosen == nullptr)
        return nullptr;
    // Splits if the rest can hold a header and more than 16 bytes; otherwise the whole block is
    // handed out and keeps its larger size. Taking 128 from 4016 leaves a free block of 3840 after
    // its header of 48.
    if (chosen->size > n + 64) {
        auto* split = reinterpret_cast<Block*>(usable(chosen) + n);
        split->heap = chosen->heap;
        split->used = 0;
        split->prev = chosen;
        Block* after = chosen->next;
        if (after != nullptr && !after->used) {
            // The split swallows the free block behind it. The header it needs and the header it
            // absorbs cancel out, so neither appears in the sum.
            split->size = chosen->size - n + after->size;
            split->next = after->next;
        } else {
            split->size = chosen->size - n - static_cast<uint32_t>(kBlockHeader);
            split->next = after;
        }
        if (split->next)
            split->next->prev = split;
        chosen->next = split;
        chosen->size = n;
    }
    // Done after the split, so that the search for the next free block can find the new remainder.
    if (chosen == header->firstFree) {
        Block* f = chosen->next;
        while (f != nullptr && f->used)
            f = f->next;
        header->firstFree = f;
    }
    chosen->used = 1;
    return usable(chosen);
}

// Takes a pointer obtained from _rwResHeapAlloc and not yet freed; null is not accepted. Merging
// with both neighbours keeps free blocks from lying side by side: 128 and 3840 become 4016 again,
// as the header between them is regained.
void _rwResHeapFree(void* data)
{
    using namespace rwresources_detail;
    Block* b = blockOf(data);
    HeapHeader* header = headerOf(b);
    b->used = 0;
    if (header->firstFree == nullptr || b < header->firstFree)
        header->firstFree = b;
    if (b->prev != nullptr && !b->prev->used) {
        Block* p = b->prev;
        p->size += b->size + static_cast<uint32_t>(kBlockHeader);
        p->next = b->next;
        if (b->next)
            b->next->prev = p;
        if (header->firstFree == b)
            header->firstFree = p;
        // Continue with the merged block, so that a free block behind it joins the same one.
        b = p;
    }
    if (b->next != nullptr && !b->next->used) {
        Block* n = b->next;
        b->size += n->size + static_cast<uint32_t>(kBlockHeader);
        b->next = n->next;
        if (n->next)
            n->next->prev = b;
        if (header->firstFree == n)
            header->firstFree = b;
    }
}

int32_t _rwResHeapClose()
{
    return 1;
}

rwResources* _rwResourcesGetArena()
{
    return rwresources_detail::arena();
}

// Creates an entry in the current frame's list, with `size` bytes on top of its header. Any
// earlier entry may be evicted to make room, which sets its owner's pointer to null, so owners
// must test that pointer before each use. On failure the new owner's pointer is cleared too.
RwResEntry* RwResourcesAllocateResEntry(void* owner, RwResEntry** ownerRef, int32_t size,
                                        RwResEntryDestroyNotify destroyNotify)
{
    using namespace rwresources_detail;
    rwResources* res = arena();
    if (res == nullptr || res->heap == nullptr || size < 0) {
        if (ownerRef)
            *ownerRef = nullptr;
        _rwErrorReport(E_RW_RESOURCEENTRY);
        return nullptr;
    }
    const uint32_t request = static_cast<uint32_t>(size) + rwRESENTRYHEADERSIZE;
    void* data = _rwResHeapAlloc(res->heap, request);
    // Evicts one entry at a time and tries again, as freed neighbours may merge into a large
    // enough block. A request larger than the arena therefore empties it before failing.
    while (data == nullptr) {
        if (!evictOne(res)) {
            if (ownerRef)
                *ownerRef = nullptr;
            _rwErrorReport(E_RW_RESOURCEENTRY);
            return nullptr;
        }
        data = _rwResHeapAlloc(res->heap, request);
    }
    auto* entry = static_cast<RwResEntry*>(data);
    rwLinkListAddLLLink(res->frameEntries, &entry->link);
    entry->size = size;
    entry->owner = owner;
    entry->ownerRef = ownerRef;
    entry->destroyNotify = destroyNotify;
    res->usedBytes += static_cast<uint32_t>(size);
    if (ownerRef)
        *ownerRef = entry;
    return entry;
}

int32_t RwResourcesFreeResEntry(RwResEntry* entry)
{
    rwresources_detail::releaseEntry(rwresources_detail::arena(), entry);
    return 1;
}

// Moves the entry into the current frame's list, from whichever list holds it, so that older
// entries are evicted before it.
void RwResourcesMarkResEntryUsed(RwResEntry* entry)
{
    rwResources* res = rwresources_detail::arena();
    rwLinkListRemoveLLLink(&entry->link);
    rwLinkListAddLLLink(res->frameEntries, &entry->link);
}

// Ends a frame without freeing anything. With A, B in the frame list and C, D in the older one,
// the older list becomes A, B, C, D and the frame list is empty.
void _rwResourcesPurge()
{
    rwResources* res = rwresources_detail::arena();
    if (res == nullptr)
        return;
    RwLinkList* older = res->olderEntries;
    RwLinkList* current = res->frameEntries;
    if (!rwLinkListEmpty(older)) {
        // Splice the older entries behind this frame's, keeping their order.
        RwLLLink* firstOld = older->link.next;
        RwLLLink* lastOld = older->link.prev;
        RwLLLink* lastCur = current->link.prev;
        // The lists are circular through their own head link, so four pointers join the two chains
        // at the tail.
        lastCur->next = firstOld;
        firstOld->prev = lastCur;
        lastOld->next = &current->link;
        current->link.prev = lastOld;
        // Its links now belong to the other list, and it is about to serve as the empty frame
        // list.
        rwLinkListInitialize(older);
    }
    res->olderEntries = current;
    res->frameEntries = older;
}

int32_t RwResourcesEmptyArena()
{
    using namespace rwresources_detail;
    rwResources* res = arena();
    if (res == nullptr)
        return 1;
    // Goes through the two lists themselves, as the frame and older pointers change places with
    // each purge.
    for (RwLinkList* list : {&res->listA, &res->listB}) {
        while (!rwLinkListEmpty(list))
            releaseEntry(res, entryOf(rwLinkListGetFirstLLLink(list)));
        rwLinkListInitialize(list);
    }
    return 1;
}

void* _rwResourcesOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwresources_detail;
    moduleOffset = offset;
    auto* res = reinterpret_cast<rwResources*>(static_cast<char*>(instance) + offset);
    std::memset(res, 0, sizeof(rwResources));
    res->arenaSize = static_cast<RwGlobals*>(instance)->resourceArenaSize;
    // With an arena size of 0 the module opens without a heap, and allocating an entry then fails
    // with an error.
    if (res->arenaSize != 0) {
        void* block = RwMalloc(res->arenaSize, 0x4040B);
        if (block == nullptr) {
            _rwErrorReport(E_RW_NOMEM);
            return nullptr;
        }
        if (!_rwResHeapInit(block, res->arenaSize)) {
            RwFree(block);
            _rwErrorReport(E_RW_RESOURCEENTRY);
            return nullptr;
        }
        res->heap = reinterpret_cast<rwResHeap*>(block);
    }
    rwLinkListInitialize(&res->listA);
    rwLinkListInitialize(&res->listB);
    res->olderEntries = &res->listB;
    res->frameEntries = &res->listA;
    // Counted after everything has succeeded; until then arena() returns null.
    ++moduleOpens;
    return instance;
}

void* _rwResourcesClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwresources_detail;
    auto* res = reinterpret_cast<rwResources*>(static_cast<char*>(instance) + offset);
    // Must come before the heap is freed, since the entries lie inside it, and before the count
    // drops, since arena() would then return null and no destroy callback would run.
    RwResourcesEmptyArena();
    if (res->heap)
        RwFree(res->heap);
    res->heap = nullptr;
    _rwResHeapClose();
    --moduleOpens;
    return instance;
}
