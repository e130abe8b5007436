// CQelOccluderSlots: the proxy slots of an asker from a lower layer (a
// character), asked through the occluder manager like any other proxy.
#pragma once

#include <memory>

#include "presentation/core/QelPLOccluderSlots.h"
#include "presentation/world/OccluderProxy.h"

class CQelOccluderSlots : public CQelPLOccluderSlots, public COccluderProxy
{
public:
    int OccluderQuery(unsigned int uiTestType, unsigned int uiKinds, void* pData, unsigned int uiSlot) override
    {
        return COccluderProxy::OccluderQuery(uiTestType, uiKinds, pData, uiSlot);
    }

    // The maker the manager links for the lower layers.
    static std::unique_ptr<CQelPLOccluderSlots> Make(float fInterval, unsigned int uiCount);
};
