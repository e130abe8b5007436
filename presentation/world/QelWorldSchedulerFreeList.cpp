// CQelWorldSchedulerFreeList: the pool table, one line per element class.
#include "presentation/world/QelWorldSchedulerFreeList.h"

#include <memory>
#include <vector>

#include "core/RwsDebugStream.h"
#include "presentation/world/QelWSEField.h"
#include "presentation/world/QelWSESector.h"

// Hands out fixed-size memory for schedule elements from one pool per element class. An element's
// class-level new and delete carry a pool index into Alloc and Free, which check it and pass the
// call to that pool; the pool recycles entries through a free list and grows by whole blocks. A
// shared reference count governs the table: AllocFreeList has to run before the first Alloc,
// because a missing pool yields null. The release that brings the count to zero deletes the pools
// with their blocks, so entries must be back by then.
sQelSchedulerPool* CQelWorldSchedulerFreeList::m_pFreeList[CQelWorldSchedulerFreeList::kPoolCount] = {};
int CQelWorldSchedulerFreeList::m_iRefCount = 0;

struct sQelSchedulerPool {
    // Rounds the entry size up to a multiple of 16, so 40 becomes 48 and every entry of a block
    // starts on a 16-byte boundary.
    sQelSchedulerPool(std::size_t size, int perBlock)
        : entrySize((size + kAlignment - 1) / kAlignment * kAlignment), entriesPerBlock(perBlock)
    {}
    void* Alloc()
    {
        if (free.empty()) {
            blocks.emplace_back(new Entry[entrySize / kAlignment * static_cast<std::size_t>(entriesPerBlock)]);
            auto* pBytes = reinterpret_cast<unsigned char*>(blocks.back().get());
            // Pushed from last to first, so Alloc, which pops from the back, hands out a fresh
            // block from its lowest address upwards.
            for (int i = entriesPerBlock - 1; i >= 0; --i)
                free.push_back(pBytes + static_cast<std::size_t>(i) * entrySize);
        }
        void* pEntry = free.back();
        free.pop_back();
        return pEntry;
    }
    void Free(void* pEntry) { free.push_back(pEntry); }

    static constexpr std::size_t kAlignment = 16;
    struct alignas(kAlignment) Entry {
        unsigned char bytes[kAlignment];
    };
    std::size_t entrySize;
    int entriesPerBlock;
    std::vector<std::unique_ptr<Entry[]>> blocks;
    // Addresses inside the blocks; they stay valid when the block vector grows, since only the
    // owning pointers move.
    std::vector<void*> free;
};

namespace {

// A row's position is the pool index, so it must agree with the index the element class gives to
// CQelWSEPool.
struct SSchedulerPool {
    std::size_t entrySize;
    int entriesPerBlock;
};

// By pool index.
const SSchedulerPool kSchedulerPools[CQelWorldSchedulerFreeList::kPoolCount] = {
    {sizeof(CQelWSEFieldDelete), 22},
    {sizeof(CQelWSEFieldCreate), 22},
    {sizeof(CQelWSEFieldCreateIndoor), 22},
    {sizeof(CQelWSEField), 22},
    {sizeof(CQelWSEMHD), 88},
    {sizeof(CQelWSEMHDIndoor), 88},
    {sizeof(CQelWSEDoodads), 88},
    {sizeof(CQelWSEDoodadsIndoor), 88},
    {sizeof(CQelWSEWater), 88},
    {sizeof(CQelWSEShadow), 88},
    {sizeof(CQelWSEEffect), 88},
    {sizeof(CQelWSESE), 88},
    {sizeof(CQelWSESectorCull), 88},
    {sizeof(CQelWSETileTransparency), 88},
    {sizeof(CQelWSEShoreLine), 88},
    {sizeof(CQelWSEDecal), 88},
    {sizeof(CQelWSEPlant), 88},
    {sizeof(CQelWSEWorldLight), 88},
    {sizeof(CQelWSEOccluder), 88},
    {sizeof(CQelWSEHeatHazeObject), 88},
    {sizeof(CQelWSELightObject), 88},
    {sizeof(CQelWSEDecalVolume), 88},
    {sizeof(CQelWSEGameProperty), 88},
    {sizeof(CQelWSEDojo), 88},
};

bool schedulerPoolValid(int iPool)
{
    return iPool >= 0 && iPool < CQelWorldSchedulerFreeList::kPoolCount;
}

} // namespace

int CQelWorldSchedulerFreeList::AllocFreeList()
{
    if (++m_iRefCount != 1)
        return 1;
    for (int i = 0; i < kPoolCount; ++i)
        if (m_pFreeList[i] == nullptr)
            m_pFreeList[i] = new sQelSchedulerPool(kSchedulerPools[i].entrySize, kSchedulerPools[i].entriesPerBlock);
    return 1;
}

void CQelWorldSchedulerFreeList::DeAllocFreeList()
{
    if (--m_iRefCount > 0) {
        RWS_ASSERT(false, "m_iRefCount == 0 Failed");
        return;
    }
    m_iRefCount = 0;
    for (sQelSchedulerPool*& pPool : m_pFreeList) {
        delete pPool;
        pPool = nullptr;
    }
}

void* CQelWorldSchedulerFreeList::Alloc(int iPool, std::size_t size)
{
    // The pool's operator new is noexcept, so null here makes the whole new expression null and no
    // constructor runs.
    if (!schedulerPoolValid(iPool) || m_pFreeList[iPool] == nullptr || size > kSchedulerPools[iPool].entrySize)
        return nullptr;
    return m_pFreeList[iPool]->Alloc();
}

void CQelWorldSchedulerFreeList::Free(int iPool, void* pEntry)
{
    if (pEntry == nullptr)
        return;
    if (!schedulerPoolValid(iPool) || m_pFreeList[iPool] == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: m_pFreeList");
        return;
    }
    m_pFreeList[iPool]->Free(pEntry);
}
