/*
 * Files triggers under the id of their server event, which the base finds and passes to KeyOf.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSvrEvt.h"

#include "VyrShared/VyrTrigger/events/VyrTSRcvSvrEvt.h"

constinit const CQelTSRTTI CVyrTSEMSvrEvt::s_RTTI("CVyrTSEMSvrEvt", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMSvrEvt::CVyrTSEMSvrEvt() : CVyrTSEntityKeyedMapper({CVyrTSRcvSvrEvt::ENTITY_TYPE}) {}

std::uint32_t CVyrTSEMSvrEvt::KeyOf(const CQelTSEntity& event) const
{
    // The cast relies on the constructor's single event type.
    return static_cast<const CVyrTSRcvSvrEvt&>(event).id;
}
