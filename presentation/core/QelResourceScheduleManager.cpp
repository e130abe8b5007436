// The scheduler's units by entity type and its pool of request nodes.
#include "presentation/core/QelResourceScheduleManager.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelResourceScheduleCharUnit.h"
#include "presentation/core/QelResourceScheduleNode.h"

// Turns model requests into pooled nodes and hands each to the unit that queues its entity type,
// making the unit at the type's first request. Update then drives the units in ascending type
// order. The node pool is static and shared by every manager and unit: AllocFreeList has to run
// before requests are added, and DeAllocFreeList belongs after the units are gone, since their
// queues point into the pool.
RwFreeList* CQelResourceScheduleManager::m_pScheduleNodeFreeList = nullptr;

namespace {

constexpr RwUInt32 kGlobalDuration = 0x40000;

// Copies the text with its terminator, or leaves pOut untouched when it does not fit; a null text
// counts as empty. With 64 bytes of room, 63 characters fit and 64 are refused.
bool scheduleCopyFits(char* pOut, std::size_t nRoom, const char* pText)
{
    const char* pSource = pText != nullptr ? pText : "";
    const std::size_t nLength = std::strlen(pSource);
    if (nLength >= nRoom)
        return false;
    std::memcpy(pOut, pSource, nLength + 1);
    return true;
}

unsigned char scheduleTypeOf(const CQelPLEntity* pEntity)
{
    return static_cast<unsigned char>(static_cast<unsigned int>(pEntity->GetClassType()) & 0xFF);
}

} // namespace

bool CQelResourceScheduleManager::AllocFreeList()
{
    // A repeated call keeps the existing pool, so nodes already handed out stay valid.
    if (m_pScheduleNodeFreeList != nullptr)
        return true;
    m_pScheduleNodeFreeList = RwFreeListCreate(sizeof(SResourceScheduleNode), 500, 16, kGlobalDuration);
    if (m_pScheduleNodeFreeList == nullptr) {
        RWS_ASSERT(false, "CQelReourceScheduleManager::AllocFreeList");
        return false;
    }
    return true;
}

void CQelResourceScheduleManager::DeAllocFreeList()
{
    if (m_pScheduleNodeFreeList != nullptr)
        RwFreeListDestroy(m_pScheduleNodeFreeList);
    // With the pointer cleared, AllocNode returns null, FreeNode does nothing and AllocFreeList
    // can build a new pool.
    m_pScheduleNodeFreeList = nullptr;
}

SResourceScheduleNode* CQelResourceScheduleManager::AllocNode()
{
    if (m_pScheduleNodeFreeList == nullptr)
        return nullptr;
    void* pMemory = RwFreeListAlloc(m_pScheduleNodeFreeList, kGlobalDuration);
    // Placement new sets the field defaults, so a reused node does not carry the paths of its
    // earlier request.
    return pMemory != nullptr ? new (pMemory) SResourceScheduleNode : nullptr;
}

void CQelResourceScheduleManager::FreeNode(SResourceScheduleNode* pNode)
{
    // No destructor is run, and none is needed while the node holds only a number and character
    // arrays.
    if (pNode != nullptr && m_pScheduleNodeFreeList != nullptr)
        RwFreeListFree(m_pScheduleNodeFreeList, pNode);
}

CQelResourceScheduleManager::~CQelResourceScheduleManager()
{
    // In type order, each unit releasing its deferred models and dropping its requests.
    while (!m_mapUnit.empty())
        m_mapUnit.erase(m_mapUnit.begin());
}

bool CQelResourceScheduleManager::AddSchedulingClump(const char* pName, const char* pTexPath, CQelPLEntity* pEntity)
{
    if (pEntity == nullptr)
        return false;
    SResourceScheduleNode* pNode = AllocNode();
    if (pNode == nullptr)
        return false;
    pNode->uiType = CQelPLResourceManager::kTypeClump;
    // Departure [long-path-refused]: a path longer than its field is refused, not cut to the
    // field's width, since a cut path would name another file.
    if (!scheduleCopyFits(pNode->chTexPath, sizeof pNode->chTexPath, pTexPath) ||
        !scheduleCopyFits(pNode->chModelPath, sizeof pNode->chModelPath, pName)) {
        RWS_ASSERT(false, "CQelResourceScheduleManager::AddSchedulingClump path too long (" << (pName ? pName : "NULL")
                                                                                            << ")");
        // The node is in no queue yet, so it has to be given back here.
        FreeNode(pNode);
        return false;
    }
    const unsigned char byType = scheduleTypeOf(pEntity);
    auto& pUnit = m_mapUnit[byType];
    if (!pUnit) {
        // Characters and items keep every request in arrival order; other types keep only an
        // entity's latest.
        if (byType == PLENTITY_CHARACTER || byType == PLENTITY_ITEM)
            pUnit = std::make_unique<CQelResourceScheduleCharUnit>(byType);
        else
            pUnit = std::make_unique<CQelResourceScheduleUnit>(byType);
    }
    pUnit->AddSchedulingNode(pEntity, pNode);
    return true;
}

void CQelResourceScheduleManager::Update(float fElapsed)
{
    for (auto& [byType, pUnit] : m_mapUnit)
        pUnit->Update(fElapsed);
}

CQelResourceScheduleUnit* CQelResourceScheduleManager::FindUnit(unsigned char byType)
{
    // Unlike the operator[] in AddSchedulingClump, find inserts nothing, so asking about an unused
    // type leaves no null unit for Update to call.
    const auto it = m_mapUnit.find(byType);
    return it == m_mapUnit.end() ? nullptr : it->second.get();
}

void CQelResourceScheduleManager::UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource)
{
    // With a unit, a resource is queued for a later release and a null resource cancels the
    // entity's waiting requests. Without one there is nothing to cancel, and a resource is
    // released at once.
    CQelResourceScheduleUnit* pUnit = pEntity != nullptr ? FindUnit(scheduleTypeOf(pEntity)) : nullptr;
    if (pUnit != nullptr)
        pUnit->UnLoadScheduling(pEntity, pResource);
    else if (pResource != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoad(pResource);
}

bool CQelResourceScheduleManager::IsEmptyLoadScheduling(unsigned char byType)
{
    CQelResourceScheduleUnit* pUnit = FindUnit(byType);
    return pUnit == nullptr || pUnit->IsEmptyLoadScheduling();
}
