// COccluderProxy: slots made, freed, and asked through the occluder manager's control.
#include "presentation/world/OccluderProxy.h"

#include "presentation/world/environment/QelOccluderControl.h"

COccluderProxy::~COccluderProxy()
{
    // Departure [occluder-proxy-unregistered-on-destroy]: a proxy that goes with slots also leaves the occluders
    // it is registered with, where the design only frees the slots: an occluder would keep a pointer to a proxy
    // that is gone and read it at its next test.
    if (m_pSlots)
        COccluderProxy::DestroyOccluderProxy();
}

int COccluderProxy::CreateOccluderProxy(float fInterval, unsigned int uiCount)
{
    // Made again (a sector read twice): the occluders forget the slots going away.
    if (m_pSlots)
        if (CQelOccluderControl* pManager = CQelOccluderControl::GetInstance())
            pManager->UnRegisterProxyInOccluder(this);
    m_uiSlotNum = uiCount;
    m_fInterval = fInterval;
    m_pSlots.reset();
    if (uiCount > 0) {
        m_pSlots = std::make_unique<SOccluderSlot[]>(uiCount);
        for (unsigned int i = 0; i < uiCount; ++i)
            m_pSlots[i].fCountdown = fInterval;
    }
    return 1;
}

void COccluderProxy::DestroyOccluderProxy()
{
    if (CQelOccluderControl* pManager = CQelOccluderControl::GetInstance())
        pManager->UnRegisterProxyInOccluder(this);
    m_uiSlotNum = 0;
    m_fInterval = FLT_MAX;
    m_pSlots.reset();
}

int COccluderProxy::OccluderQuery(unsigned int uiKind, unsigned int uiFlags, void* pData, unsigned int uiSlot)
{
    if (m_fInterval == FLT_MAX || uiSlot >= m_uiSlotNum || !m_pSlots)
        return 0;
    CQelOccluderControl* pManager = CQelOccluderControl::GetInstance();
    return pManager != nullptr ? pManager->OccluderQuery(this, uiKind, uiFlags, pData, uiSlot) : 0;
}
