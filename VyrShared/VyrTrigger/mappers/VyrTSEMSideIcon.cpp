/*
 * Files triggers under the sitype of their click event, which the base finds and passes to KeyOf.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSideIcon.h"

#include "VyrShared/VyrTrigger/events/VyrTSClickSideIcon.h"

constinit const CQelTSRTTI CVyrTSEMSideIcon::s_RTTI("CVyrTSEMSideIcon", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMSideIcon::CVyrTSEMSideIcon() : CVyrTSEntityKeyedMapper({CVyrTSClickSideIcon::ENTITY_TYPE}) {}

std::uint32_t CVyrTSEMSideIcon::KeyOf(const CQelTSEntity& event) const
{
    // The cast relies on the constructor naming just this event type.
    return static_cast<const CVyrTSClickSideIcon&>(event).sitype;
}
