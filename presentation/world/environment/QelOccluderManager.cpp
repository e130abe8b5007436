// CQelOccluderManager: the registry of who hides which slot, the announced
// list of the frame, and the two queries.
#include "presentation/world/environment/QelOccluderManager.h"

#include <algorithm>

#include "core/RwsDebugStream.h"
#include "engine/types/RwBBox.h"
#include "engine/types/RwSphere.h"
#include "presentation/world/OccluderProxy.h"
#include "presentation/world/environment/QelOccluderSlots.h"
#include "presentation/world/environment/QelPLOccluder_Base.h"

// Answers whether an occluder hides an asker and remembers the answer in the asker's slot. Update
// empties the announced list, the occluders then add themselves again, and the queries search that
// list. A hidden slot and its registered occluder know each other: the slot holds the occluder,
// and m_mapOccluder holds the (proxy, slot) pair. The unregister calls undo both ends of that
// link.
int CQelOccluderManager::Create()
{
    m_bEnable = 1;
    // Characters stand below this layer and ask through the slots it makes.
    LinkOccluderSlotsMaker(&CQelOccluderSlots::Make);
    return 1;
}

void CQelOccluderManager::Update(float fElapsed)
{
    // Each cached query takes this frame time off its slot's countdown, so a slot's clock runs
    // only when it is asked.
    m_fElapsed = fElapsed;
    m_vecVisible.clear();
}

void CQelOccluderManager::Destroy()
{
    // UnRegisterOccluder erases the entry, which would invalidate a running iterator, so begin()
    // is read afresh on each pass.
    while (!m_mapOccluder.empty())
        UnRegisterOccluder(m_mapOccluder.begin()->first);
    m_vecVisible.clear();
}

void CQelOccluderManager::AddOccluderVisiblity(CQelPLOccluder_Base* pOccluder)
{
    if (pOccluder == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pPLOccluder");
        return;
    }
    m_vecVisible.push_back(pOccluder);
}

int CQelOccluderManager::RegisterOccluder(CQelPLOccluder_Base* pOccluder)
{
    if (pOccluder == nullptr)
        return 0;
    // An entry that exists is left alone with its hidden pairs, so registering twice returns 0 and
    // loses nothing.
    return m_mapOccluder.try_emplace(pOccluder).second ? 1 : 0;
}

void CQelOccluderManager::UnRegisterOccluder(CQelPLOccluder_Base* pOccluder)
{
    // The announced list is cleared even for an occluder that was never registered, so no later
    // query this frame calls into it.
    std::erase(m_vecVisible, pOccluder);
    const auto found = m_mapOccluder.find(pOccluder);
    if (found == m_mapOccluder.end())
        return;
    // A pair counts only while its slot exists and still names this occluder.
    for (const auto& [pProxy, uiSlot] : found->second)
        if (uiSlot < pProxy->m_uiSlotNum && pProxy->m_pSlots[uiSlot].pOccluder == pOccluder) {
            pProxy->m_pSlots[uiSlot].pOccluder = nullptr;
            pProxy->m_pSlots[uiSlot].iResult = 0;
        }
    m_mapOccluder.erase(found);
}

void CQelOccluderManager::UnRegisterProxyInOccluder(COccluderProxy* pProxy)
{
    for (unsigned int i = 0; pProxy != nullptr && pProxy->m_pSlots && i < pProxy->m_uiSlotNum; ++i) {
        SOccluderSlot& slot = pProxy->m_pSlots[i];
        if (slot.pOccluder == nullptr)
            continue;
        // Without this, a later UnRegisterOccluder would write through a pointer to a proxy that
        // may be gone.
        if (const auto found = m_mapOccluder.find(slot.pOccluder); found != m_mapOccluder.end())
            std::erase(found->second, std::pair<COccluderProxy*, unsigned int>{pProxy, i});
        slot.pOccluder = nullptr;
    }
}

std::size_t CQelOccluderManager::GetHiddenCount(CQelPLOccluder_Base* pOccluder) const
{
    const auto found = m_mapOccluder.find(pOccluder);
    return found != m_mapOccluder.end() ? found->second.size() : 0;
}

// A test type other than sphere or box counts as hidden without reading pData, so the occluder's
// kind flags alone decide.
bool CQelOccluderManager::Hides(const CQelPLOccluder_Base& occluder, unsigned int uiTestType, const void* pData)
{
    switch (uiTestType) {
    case kTestSphere: return occluder.OccluderTestSphere(static_cast<const RwSphere*>(pData)) != 0;
    case kTestBox: return occluder.OccluderTestBox(static_cast<const RwBBox*>(pData)) != 0;
    default: return true;
    }
}

int CQelOccluderManager::OccluderQuery(COccluderProxy* pProxy, unsigned int uiTestType, unsigned int uiKinds,
                                       void* pData, unsigned int uiSlot)
{
    if (!m_bEnable || pProxy == nullptr || pData == nullptr || uiSlot >= pProxy->m_uiSlotNum || !pProxy->m_pSlots)
        return 0;
    SOccluderSlot& slot = pProxy->m_pSlots[uiSlot];
    // A hidden slot waits at most 0.01 s, whatever the proxy's interval. With an interval of 0.5 s
    // and frames of 0.016 s, the countdown drops from 0.5 to 0.01, then to -0.006, and the slot is
    // tested again at this query.
    if (slot.iResult == COccluderProxy::kOccluded && slot.fCountdown > kOccludedRetest)
        slot.fCountdown = kOccludedRetest;
    slot.fCountdown -= m_fElapsed;
    if (slot.fCountdown >= 0.0f)
        return slot.iResult == COccluderProxy::kOccluded ? 1 : 0;
    slot.fCountdown = pProxy->m_fInterval;
    if (slot.iResult == COccluderProxy::kOccluded) {
        CQelPLOccluder_Base* pOccluder = slot.pOccluder;
        // Only the occluder that hid the slot is asked, and it need not be in the announced list.
        if (pOccluder != nullptr && pOccluder->IsRunable() && Hides(*pOccluder, uiTestType, pData))
            return 1;
        if (const auto found = m_mapOccluder.find(pOccluder); found != m_mapOccluder.end())
            std::erase(found->second, std::pair<COccluderProxy*, unsigned int>{pProxy, uiSlot});
        // Two intervals before the next search.
        slot = SOccluderSlot{nullptr, 0, slot.fCountdown + pProxy->m_fInterval};
        // The slot shows at once, even if another occluder covers it; with an interval of 0.5 s
        // that one is looked for only after 1 s.
        return 0;
    }
    // Set before the search, so that finding nothing leaves a visible answer cached for the
    // interval.
    slot.iResult = COccluderProxy::kVisible;
    for (CQelPLOccluder_Base* pOccluder : m_vecVisible) {
        if (!pOccluder->IsOccluderFuncFlag(uiKinds) || !Hides(*pOccluder, uiTestType, pData))
            continue;
        slot.pOccluder = pOccluder;
        slot.iResult = COccluderProxy::kOccluded;
        if (const auto found = m_mapOccluder.find(pOccluder); found != m_mapOccluder.end())
            found->second.emplace_back(pProxy, uiSlot);
        return 1;
    }
    return 0;
}

int CQelOccluderManager::OccluderQuery(unsigned int uiTestType, unsigned int uiKinds, void* pData, signed char cCount)
{
    if (!m_bEnable || m_vecVisible.empty())
        return 0;
    if (cCount < 1) {
        RWS_ASSERT(false, "Failed PRE-condition: iNum > 0");
        cCount = 1;
    }
    if (pData == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pData");
        return 0;
    }
    const std::size_t stride = uiTestType == kTestBox ? sizeof(RwBBox) : sizeof(RwSphere);
    for (CQelPLOccluder_Base* pOccluder : m_vecVisible) {
        if (!pOccluder->IsOccluderFuncFlag(uiKinds))
            continue;
        if (uiTestType != kTestSphere && uiTestType != kTestBox)
            return 1;
        // One occluder has to hide all the items alone; two that hide half each do not add up.
        // With three items and the second one free, the count stops at 1 and the next occluder is
        // tried.
        int hidden = 0;
        while (hidden < cCount &&
               Hides(*pOccluder, uiTestType, static_cast<const unsigned char*>(pData) + stride * hidden))
            ++hidden;
        if (hidden == cCount)
            return 1;
    }
    return 0;
}
