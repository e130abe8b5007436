// CQelPLOccluderSlots: the link to the world's maker of slots.
#include "presentation/core/QelPLOccluderSlots.h"

namespace {

QelPLOccluderSlotsMaker g_pfnOccluderSlotsMaker = nullptr;

} // namespace

void LinkOccluderSlotsMaker(QelPLOccluderSlotsMaker pfnMaker)
{
    g_pfnOccluderSlotsMaker = pfnMaker;
}

std::unique_ptr<CQelPLOccluderSlots> MakeOccluderSlots(float fInterval, unsigned int uiCount)
{
    return g_pfnOccluderSlotsMaker != nullptr ? g_pfnOccluderSlotsMaker(fInterval, uiCount) : nullptr;
}
