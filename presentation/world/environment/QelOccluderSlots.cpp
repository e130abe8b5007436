// CQelOccluderSlots: made with their interval and count, as any proxy's.
#include "presentation/world/environment/QelOccluderSlots.h"

std::unique_ptr<CQelPLOccluderSlots> CQelOccluderSlots::Make(float fInterval, unsigned int uiCount)
{
    auto pSlots = std::make_unique<CQelOccluderSlots>();
    pSlots->CreateOccluderProxy(fInterval, uiCount);
    return pSlots;
}
