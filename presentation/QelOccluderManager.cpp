// CQelOccluderManager: registered quads, cached answers per proxy slot.
#include "presentation/QelOccluderManager.h"

#include <algorithm>

#include "engine/types/RwSphere.h"
#include "presentation/OccluderProxy.h"
#include "presentation/QelPLOccluder_Quad.h"

// Answers whether a sphere is hidden by one of the registered quads and caches the answer in the
// asking proxy's slot. m_mapHidden links each occluder to the proxies it hides, so that either
// side can be removed without leaving a pointer to it in the other. Update only stores the frame
// time, which cached queries use to run down their slots. Occluders and proxies are held as raw
// pointers and must be unregistered before they are destroyed.
int CQelOccluderManager::Create()
{
    m_bCreated = 1;
    return 1;
}

void CQelOccluderManager::Update(float fElapsed)
{
    m_fElapsed = fElapsed;
}

void CQelOccluderManager::Destroy()
{
    // Each call removes the last entry from the vector, which ends the loop, and also clears the
    // slots that point to it.
    while (!m_vecOccluders.empty())
        UnRegisterOccluder(m_vecOccluders.back());
    m_bCreated = 0;
}

void CQelOccluderManager::RegisterOccluder(CQelPLOccluder_Quad* pOccluder)
{
    // A duplicate is ignored, so one unregister call is enough.
    if (pOccluder != nullptr &&
        std::find(m_vecOccluders.begin(), m_vecOccluders.end(), pOccluder) == m_vecOccluders.end())
        m_vecOccluders.push_back(pOccluder);
}

void CQelOccluderManager::UnRegisterOccluder(CQelPLOccluder_Quad* pOccluder)
{
    std::erase(m_vecOccluders, pOccluder);
    const auto found = m_mapHidden.find(pOccluder);
    if (found == m_mapHidden.end())
        return;
    // A result of 0 means no answer is cached, so the next query tests afresh. The slot also loses
    // its pointer to the departing occluder.
    for (COccluderProxy* pProxy : found->second)
        for (unsigned int i = 0; i < pProxy->m_uiSlotNum; ++i)
            if (pProxy->m_pSlots[i].pOccluder == pOccluder)
                pProxy->m_pSlots[i] = SOccluderSlot{nullptr, 0, 0.0f};
    m_mapHidden.erase(found);
}

void CQelOccluderManager::UnRegisterProxyInOccluder(COccluderProxy* pProxy)
{
    for (unsigned int i = 0; pProxy != nullptr && i < pProxy->m_uiSlotNum; ++i) {
        SOccluderSlot& slot = pProxy->m_pSlots[i];
        if (slot.pOccluder != nullptr) {
            // The lookup uses find because operator[] would add an empty entry for an unknown
            // occluder.
            if (const auto found = m_mapHidden.find(slot.pOccluder); found != m_mapHidden.end())
                found->second.erase(pProxy);
            slot.pOccluder = nullptr;
        }
    }
}

CQelPLOccluder_Quad* CQelOccluderManager::FindHider(unsigned int uiKind, unsigned int uiFlags, void* pData) const
{
    // Only kind 0 with flags 2 is tested, and its data must be an RwSphere; other combinations
    // report no hider.
    if (uiKind != 0 || uiFlags != 2 || pData == nullptr)
        return nullptr;
    const auto& sphere = *static_cast<const RwSphere*>(pData);
    const auto hider = std::find_if(m_vecOccluders.begin(), m_vecOccluders.end(),
                                    [&](const CQelPLOccluder_Quad* q) { return q->IsOccluding(sphere) != 0; });
    return hider != m_vecOccluders.end() ? *hider : nullptr;
}

int CQelOccluderManager::OccluderQuery(COccluderProxy* pProxy, unsigned int uiKind, unsigned int uiFlags, void* pData,
                                       unsigned int uiSlot)
{
    if (pProxy == nullptr || uiSlot >= pProxy->m_uiSlotNum || !pProxy->m_pSlots)
        return 0;
    SOccluderSlot& slot = pProxy->m_pSlots[uiSlot];
    // Time runs down only when the slot is queried, by the frame time of the latest Update.
    slot.fCountdown -= m_fElapsed;
    if (slot.iResult != 0 && slot.fCountdown > 0.0f)
        return slot.iResult == COccluderProxy::kOccluded ? 1 : 0;
    // The old link goes first, since the new test may find another quad or none.
    if (slot.pOccluder != nullptr)
        m_mapHidden[slot.pOccluder].erase(pProxy);
    slot.pOccluder = FindHider(uiKind, uiFlags, pData);
    if (slot.pOccluder != nullptr) {
        m_mapHidden[slot.pOccluder].insert(pProxy);
        slot.iResult = COccluderProxy::kOccluded;
        // A hidden proxy is tested again sooner than a visible one: with an interval of 0.5, an
        // occluded answer lasts 0.01 and a visible one 0.5. A shorter interval of the proxy takes
        // precedence.
        slot.fCountdown = std::min(kOccludedRetest, pProxy->m_fInterval);
        return 1;
    }
    slot.iResult = COccluderProxy::kVisible;
    slot.fCountdown = pProxy->m_fInterval;
    return 0;
}

int CQelOccluderManager::OccluderQuery(unsigned int uiKind, unsigned int uiFlags, void* pData, signed char cMode)
{
    // This form has no slot, so it searches the occluders on every call; a mode other than 1 gives
    // 0.
    return cMode == 1 && FindHider(uiKind, uiFlags, pData) != nullptr ? 1 : 0;
}
