// CQelPLOccluderSlots: an asker's cached occlusion answers, one slot per
// thing it asks about. Occluders and the manager that answers for them live
// in the world layer, above the characters that ask: the world links its maker
// of slots here when its manager is created, and an asker made without a link
// is never hidden.
#pragma once

#include <memory>

class CQelPLOccluderSlots
{
public:
    virtual ~CQelPLOccluderSlots() = default;
    // Nonzero when the slot's data (a sphere for test type 0) is hidden by an announced occluder of one of
    // the kinds.
    virtual int OccluderQuery(unsigned int uiTestType, unsigned int uiKinds, void* pData, unsigned int uiSlot) = 0;
};

using QelPLOccluderSlotsMaker = std::unique_ptr<CQelPLOccluderSlots> (*)(float fInterval, unsigned int uiCount);

void LinkOccluderSlotsMaker(QelPLOccluderSlotsMaker pfnMaker);
// Null while nothing is linked.
std::unique_ptr<CQelPLOccluderSlots> MakeOccluderSlots(float fInterval, unsigned int uiCount);
