// Free lists. A block is its two links, the in-use bitmap (bit 7 of byte 0 is
// entry 0) and the entries from the first aligned address after the bitmap.
// After the entries each block keeps its bookkeeping: a count of entries in
// use, where the bitmap scan may start, and its nodes in two search trees of
// the list (all blocks by entry address, for release; blocks with a free entry
// by age, for allocation), so neither walks the blocks one by one.
#include "engine/memory/RwFreeList.h"

#include "engine/memory/RwMemory.h"

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// Treap node: ordered by key, heap-ordered by a priority hashed from the key.
struct RwFreeListTreeNode {
    RwFreeListTreeNode* left;
    RwFreeListTreeNode* right;
    std::uintptr_t key;
    RwUInt32 priority;
};

struct RwFreeListBlockInfo {
    RwFreeListTreeNode byAddress; // key: address of entry 0
    RwFreeListTreeNode byAge;     // key: creation number, while the block has a free entry
    RwFreeListLink* block;
    RwUInt32 used;
    RwUInt32 scanFrom; // every bitmap byte before this one is full
};

namespace rwfreelist_detail {

// Under the address sanitizer a released entry is unreadable until it is handed out again, so a pooled
// object used after its delete is reported where plain heap memory would be.
[[gnu::always_inline]] inline void MarkReleased([[maybe_unused]] void* entry, [[maybe_unused]] RwUInt32 size)
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(entry, size);
#endif
}

[[gnu::always_inline]] inline void MarkHandedOut([[maybe_unused]] void* entry, [[maybe_unused]] RwUInt32 size)
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(entry, size);
#endif
}

constexpr RwUInt32 kRecordHint = 0x40000;
constexpr RwUInt32 kBitmapCopyHint = 0x10000;

// Lists of all free lists; constant-initialised so lists made before the
// memory module opens are still tracked.
RwFreeListLink g_allLists = {&g_allLists, &g_allLists};

RwFreeList g_recordPoolStorage;
RwFreeList* g_recordPool = nullptr;

void LinkInit(RwFreeListLink& head)
{
    head.next = head.prev = &head;
}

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

// --- treap over block nodes ---------------------------------------------

RwUInt32 TreePriority(std::uintptr_t key)
{
    return RwUInt32((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> 32);
}

void RotateRight(RwFreeListTreeNode*& top)
{
    RwFreeListTreeNode* l = top->left;
    top->left = l->right;
    l->right = top;
    top = l;
}

void RotateLeft(RwFreeListTreeNode*& top)
{
    RwFreeListTreeNode* r = top->right;
    top->right = r->left;
    r->left = top;
    top = r;
}

// `node` must have no children: a node taken out keeps stale ones until cleared.
void TreeInsert(RwFreeListTreeNode*& root, RwFreeListTreeNode* node)
{
    if (!root) {
        root = node;
        return;
    }
    if (node->key < root->key) {
        TreeInsert(root->left, node);
        if (root->left->priority > root->priority)
            RotateRight(root);
    } else {
        TreeInsert(root->right, node);
        if (root->right->priority > root->priority)
            RotateLeft(root);
    }
}

void TreeErase(RwFreeListTreeNode*& root, RwFreeListTreeNode* node)
{
    RwFreeListTreeNode** link = &root;
    while (*link != node)
        link = node->key < (*link)->key ? &(*link)->left : &(*link)->right;
    while (node->left && node->right) {
        if (node->left->priority > node->right->priority) {
            RotateRight(*link);
            link = &(*link)->right;
        } else {
            RotateLeft(*link);
            link = &(*link)->left;
        }
    }
    *link = node->left ? node->left : node->right;
}

// The node with the largest key not above `key`, or null.
RwFreeListTreeNode* TreeFloor(RwFreeListTreeNode* node, std::uintptr_t key)
{
    RwFreeListTreeNode* best = nullptr;
    while (node) {
        if (node->key <= key) {
            best = node;
            node = node->right;
        } else
            node = node->left;
    }
    return best;
}

RwFreeListTreeNode* TreeLargest(RwFreeListTreeNode* node)
{
    if (node)
        while (node->right)
            node = node->right;
    return node;
}

// The list keeps its tree roots as block infos; the trees work on nodes.
[[gnu::always_inline]] inline RwFreeListBlockInfo* InfoOfAddressNode(RwFreeListTreeNode* node)
{
    return node ? reinterpret_cast<RwFreeListBlockInfo*>(reinterpret_cast<char*>(node) -
                                                         offsetof(RwFreeListBlockInfo, byAddress))
                : nullptr;
}

[[gnu::always_inline]] inline RwFreeListBlockInfo* InfoOfAgeNode(RwFreeListTreeNode* node)
{
    return node ? reinterpret_cast<RwFreeListBlockInfo*>(reinterpret_cast<char*>(node) -
                                                         offsetof(RwFreeListBlockInfo, byAge))
                : nullptr;
}

[[gnu::always_inline]] inline RwFreeListTreeNode* AddressRoot(RwFreeList* list)
{
    return list->blocksByAddress ? &list->blocksByAddress->byAddress : nullptr;
}

[[gnu::always_inline]] inline RwFreeListTreeNode* AgeRoot(RwFreeList* list)
{
    return list->blocksWithRoom ? &list->blocksWithRoom->byAge : nullptr;
}

void AddToAddressTree(RwFreeList* list, RwFreeListBlockInfo* info)
{
    RwFreeListTreeNode* root = AddressRoot(list);
    TreeInsert(root, &info->byAddress);
    list->blocksByAddress = InfoOfAddressNode(root);
}

void RemoveFromAddressTree(RwFreeList* list, RwFreeListBlockInfo* info)
{
    RwFreeListTreeNode* root = AddressRoot(list);
    TreeErase(root, &info->byAddress);
    list->blocksByAddress = InfoOfAddressNode(root);
}

void AddToRoomTree(RwFreeList* list, RwFreeListBlockInfo* info)
{
    RwFreeListTreeNode* root = AgeRoot(list);
    info->byAge.left = info->byAge.right = nullptr;
    TreeInsert(root, &info->byAge);
    list->blocksWithRoom = InfoOfAgeNode(root);
    if (!list->newestWithRoom || info->byAge.key > list->newestWithRoom->byAge.key)
        list->newestWithRoom = info;
}

void RemoveFromRoomTree(RwFreeList* list, RwFreeListBlockInfo* info)
{
    RwFreeListTreeNode* root = AgeRoot(list);
    TreeErase(root, &info->byAge);
    list->blocksWithRoom = InfoOfAgeNode(root);
    if (list->newestWithRoom == info)
        list->newestWithRoom = InfoOfAgeNode(TreeLargest(root));
}

// --- blocks ---------------------------------------------------------------

[[gnu::always_inline]] inline RwUInt8* BlockBitmap(RwFreeListLink* block)
{
    return reinterpret_cast<RwUInt8*>(block + 1);
}

[[gnu::always_inline]] inline std::uintptr_t AlignUp(std::uintptr_t address, std::uintptr_t alignment)
{
    const std::uintptr_t rest = address % alignment;
    return rest ? address + (alignment - rest) : address;
}

[[gnu::always_inline]] inline std::uintptr_t FirstEntry(const RwFreeList* list, RwFreeListLink* block)
{
    return AlignUp(reinterpret_cast<std::uintptr_t>(BlockBitmap(block)) + list->bitmapSize, list->alignment);
}

[[gnu::always_inline]] inline std::uintptr_t EntriesBytes(const RwFreeList* list)
{
    return std::uintptr_t(list->entrySize) * list->entriesPerBlock;
}

// Division by the entry size through its reciprocal, exact for 32-bit offsets
// (multiply by ceil(2^64 / size), keep the high half; divisible when the low
// half is below the reciprocal).
std::uint64_t EntryReciprocal(RwUInt32 entrySize)
{
    return ~std::uint64_t(0) / entrySize + 1;
}

[[gnu::always_inline]] inline RwUInt32 EntryIndex(const RwFreeList* list, RwUInt32 offset)
{
    return RwUInt32((static_cast<unsigned __int128>(list->entryReciprocal) * offset) >> 64);
}

[[gnu::always_inline]] inline bool IsEntryOffset(const RwFreeList* list, RwUInt32 offset)
{
    return offset * list->entryReciprocal <= list->entryReciprocal - 1;
}

RwFreeListBlockInfo* InfoOfBlock(const RwFreeList* list, RwFreeListLink* block)
{
    return reinterpret_cast<RwFreeListBlockInfo*>(
        AlignUp(FirstEntry(list, block) + EntriesBytes(list), alignof(RwFreeListBlockInfo)));
}

// Links, bitmap, worst-case alignment gap and entries, then the bookkeeping.
std::size_t BlockBytes(const RwFreeList* list)
{
    return std::size_t(list->bitmapSize) + list->alignment + EntriesBytes(list) + 15 + sizeof(RwFreeListBlockInfo) +
           alignof(RwFreeListBlockInfo) - 1;
}

void ResetIndexes(RwFreeList* list)
{
    list->blocksByAddress = nullptr;
    list->blocksWithRoom = nullptr;
    list->newestWithRoom = nullptr;
    list->recentBlocks[0] = list->recentBlocks[1] = nullptr;
}

RwFreeListBlockInfo* NewBlock(RwFreeList* list, RwUInt32 hint)
{
    auto* block = static_cast<RwFreeListLink*>(RwMalloc(BlockBytes(list), hint));
    if (!block)
        return nullptr;
    std::memset(BlockBitmap(block), 0, list->bitmapSize);
    LinkAddHead(list->blocks, *block);
    RwFreeListBlockInfo* info = InfoOfBlock(list, block);
    const std::uintptr_t first = FirstEntry(list, block);
    const std::uintptr_t age = std::uintptr_t(++list->blocksMade);
    info->byAddress = {nullptr, nullptr, first, TreePriority(first)};
    info->byAge = {nullptr, nullptr, age, TreePriority(age)};
    info->block = block;
    info->used = 0;
    info->scanFrom = 0;
    AddToAddressTree(list, info);
    AddToRoomTree(list, info);
    return info;
}

void ReleaseBlock(RwFreeList* list, RwFreeListBlockInfo* info)
{
    RemoveFromAddressTree(list, info);
    if (info->used < list->entriesPerBlock)
        RemoveFromRoomTree(list, info);
    for (RwFreeListBlockInfo*& recent : list->recentBlocks)
        if (recent == info)
            recent = nullptr;
    LinkRemove(*info->block);
    RwFree(info->block);
}

void ReleaseBlocks(RwFreeList* list)
{
    RwFreeListLink* head = &list->blocks;
    while (head->next != head) {
        RwFreeListLink* block = head->next;
        LinkRemove(*block);
        RwFree(block);
    }
    ResetIndexes(list);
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

void DestroyList(RwFreeList* list)
{
    LinkRemove(list->link);
    ReleaseBlocks(list);
    ReleaseRecord(list);
}

// Index of the first clear bit of a block with a free entry, bit 7 first;
// full bytes are skipped eight at a time.
// Releases often alternate between two blocks (entries made at different times).
[[gnu::always_inline]] inline void NoteRecent(RwFreeList* list, RwFreeListBlockInfo* info)
{
    if (list->recentBlocks[0] != info) {
        list->recentBlocks[1] = list->recentBlocks[0];
        list->recentBlocks[0] = info;
    }
}

[[gnu::always_inline]] inline RwUInt32 FirstFreeIndex(const RwFreeList* list, RwFreeListBlockInfo* info)
{
    const RwUInt8* bitmap = BlockBitmap(info->block);
    RwUInt32 byte = info->scanFrom;
    for (; byte + 8 <= list->bitmapSize; byte += 8) {
        std::uint64_t word;
        std::memcpy(&word, bitmap + byte, sizeof word);
        if (word != ~std::uint64_t(0)) {
            if constexpr (std::endian::native == std::endian::little)
                byte += RwUInt32(std::countr_one(word)) / 8;
            else
                byte += RwUInt32(std::countl_one(word)) / 8;
            break;
        }
    }
    while (bitmap[byte] == 0xFF)
        ++byte;
    info->scanFrom = byte;
    // Bits past the last entry are never set, and a lower entry is free, so
    // the first clear bit is an entry's.
    return byte * 8 + RwUInt32(std::countl_one(bitmap[byte]));
}

[[gnu::always_inline]] inline void* TakeEntry(RwFreeList* list, RwFreeListBlockInfo* info)
{
    const RwUInt32 index = FirstFreeIndex(list, info);
    BlockBitmap(info->block)[index / 8] |= RwUInt8(0x80u >> (index % 8));
    if (++info->used == list->entriesPerBlock)
        RemoveFromRoomTree(list, info);
    NoteRecent(list, info);
    void* entry = reinterpret_cast<void*>(info->byAddress.key + std::uintptr_t(list->entrySize) * index);
    MarkHandedOut(entry, list->entrySize);
    return entry;
}

[[gnu::always_inline]] inline bool BlockHolds(const RwFreeList* list, const RwFreeListBlockInfo* info,
                                              std::uintptr_t address)
{
    return address >= info->byAddress.key && address - info->byAddress.key < EntriesBytes(list);
}

[[gnu::always_inline]] inline RwFreeListBlockInfo* BlockOf(RwFreeList* list, std::uintptr_t address)
{
    for (RwFreeListBlockInfo* recent : list->recentBlocks)
        if (recent && BlockHolds(list, recent, address))
            return recent;
    RwFreeListBlockInfo* info = InfoOfAddressNode(TreeFloor(AddressRoot(list), address));
    return info && BlockHolds(list, info, address) ? info : nullptr;
}

} // namespace rwfreelist_detail

RwFreeList* RwFreeListCreate(RwInt32 entrySize, RwInt32 entriesPerBlock, RwInt32 alignment, RwUInt32 hint)
{
    return RwFreeListCreateAndPreallocateSpace(entrySize, entriesPerBlock, alignment, 1, nullptr, hint);
}

RwFreeList* RwFreeListCreateAndPreallocateSpace(RwInt32 entrySize, RwInt32 entriesPerBlock, RwInt32 alignment,
                                                RwInt32 blocksToPreallocate, RwFreeList* staticRecord, RwUInt32 hint)
{
    using namespace rwfreelist_detail;
    if (entrySize <= 0 || entriesPerBlock <= 0)
        return nullptr;
    const RwInt32 blocks = FreeListsEnabled ? blocksToPreallocate : 0;
    const RwUInt32 align = alignment <= 8 ? 8u : RwUInt32(alignment);

    RwFreeList* list = staticRecord;
    RwUInt32 flags = rwFREELISTFLAG_STATIC | rwFREELISTFLAG_FREEBLOCKS;
    if (!list) {
        if (g_recordPool) {
            list = static_cast<RwFreeList*>(RwFreeListAlloc(g_recordPool, hint & 0xFF0000));
            flags = rwFREELISTFLAG_FREEBLOCKS;
        } else {
            list = static_cast<RwFreeList*>(RwMalloc(sizeof(RwFreeList), hint & 0xFF0000));
            flags = rwFREELISTFLAG_FREEBLOCKS | rwFREELISTFLAG_HEAPRECORD;
        }
        if (!list)
            return nullptr;
    }

    const RwUInt32 rest = RwUInt32(entrySize) % align;
    list->entrySize = rest ? RwUInt32(entrySize) + (align - rest) : RwUInt32(entrySize);
    list->entriesPerBlock = RwUInt32(entriesPerBlock);
    list->entryReciprocal = EntryReciprocal(list->entrySize);
    list->bitmapSize = (list->entriesPerBlock + 7) / 8;
    list->alignment = align;
    list->flags = flags;
    LinkInit(list->blocks);
    LinkInit(list->link);
    ResetIndexes(list);
    list->blocksMade = 0;

    for (RwInt32 i = 0; i < blocks; ++i) {
        if (!NewBlock(list, hint)) {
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
    // The newest block with a free entry is the one a walk from the head of
    // the block list would reach first.
    RwFreeListBlockInfo* info = list->newestWithRoom;
    if (!info) {
        info = NewBlock(list, hint);
        if (!info)
            return nullptr;
    }
    return TakeEntry(list, info);
}

RwFreeList* _rwFreeListFreeReal(RwFreeList* list, void* entry)
{
    using namespace rwfreelist_detail;
    const auto address = reinterpret_cast<std::uintptr_t>(entry);
    RwFreeListBlockInfo* info = BlockOf(list, address);
    if (!info)
        return nullptr;
    // Departure [free-list-release-checked]: only an entry's own address, and only
    // one in use, is released (anything else returns null and changes nothing),
    // where dividing any address in range would clear another entry's bit, and a
    // second release of a free entry could give back a block still in use.
    const std::uintptr_t offset = address - info->byAddress.key;
    RwUInt32 index;
    if (offset <= 0xFFFFFFFFu) {
        if (!IsEntryOffset(list, RwUInt32(offset)))
            return nullptr;
        index = EntryIndex(list, RwUInt32(offset));
    } else {
        // Blocks of more than 4 GiB of entries: plain division.
        if (offset % list->entrySize != 0)
            return nullptr;
        index = RwUInt32(offset / list->entrySize);
    }
    RwUInt8* bitmap = BlockBitmap(info->block);
    const RwUInt8 mask = RwUInt8(0x80u >> (index % 8));
    if (!(bitmap[index / 8] & mask))
        return nullptr;
    bitmap[index / 8] &= RwUInt8(~mask);
    MarkReleased(entry, list->entrySize);
    if (info->used-- == list->entriesPerBlock)
        AddToRoomTree(list, info);
    if (index / 8 < info->scanFrom)
        info->scanFrom = index / 8;
    NoteRecent(list, info);
    if ((list->flags & rwFREELISTFLAG_FREEBLOCKS) && info->used == 0)
        ReleaseBlock(list, info);
    return list;
}

RwFreeList* RwFreeListForAllUsed(RwFreeList* list, RwFreeListCallBack callback, void* data)
{
    using namespace rwfreelist_detail;
    RwFreeListLink* head = &list->blocks;
    RwFreeListLink* block = head->next;
    while (block != head) {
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
    // Departure [list-of-lists-kept-at-open]: open leaves the list of lists as it
    // is (it starts empty and close empties it), where emptying it would leave a
    // list made before this open linked to the emptied head, and its destruction
    // would then drop every list made since, which close no longer destroyed.
    if (g_recordPool)
        return;
    g_recordPool = RwFreeListCreateAndPreallocateSpace(sizeof(RwFreeList), 16, 4, 0, &g_recordPoolStorage, kRecordHint);
    if (g_recordPool)
        LinkRemove(g_recordPool->link);
}

void _rwFreeListModuleClose()
{
    using namespace rwfreelist_detail;
    while (g_allLists.next != &g_allLists) {
        auto* list =
            reinterpret_cast<RwFreeList*>(reinterpret_cast<char*>(g_allLists.next) - offsetof(RwFreeList, link));
        DestroyList(list);
    }
    if (g_recordPool) {
        ReleaseBlocks(g_recordPool);
        g_recordPool = nullptr;
    }
}
