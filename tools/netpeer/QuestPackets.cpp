#include "tools/netpeer/QuestPackets.h"

#include "VyrShared/VyrWire/packets/VyrQuestPackets.h"

namespace vyr::netpeer {

namespace {
Bytes QuestBody(const CQelBodyWriter& body)
{
    return {body.Bytes().begin(), body.Bytes().end()};
}
} // namespace

Bytes TSConfirmStepRes(std::uint8_t kind, std::uint16_t result, std::uint16_t triggerId, std::uint8_t current,
                       std::uint8_t next)
{
    sGU_TS_CONFIRM_STEP_RES p;
    p.byTsType = kind;
    p.wResultCode = result;
    p.tId = triggerId;
    p.tcCurId = current;
    p.tcNextId = next;
    return QuestBody(p.Body());
}

Bytes TSUpdateEventNfy(std::uint8_t kind, std::uint32_t eventId)
{
    sGU_TS_UPDATE_EVENT_NFY p;
    p.byTsType = kind;
    p.teid = eventId;
    return QuestBody(p.Body());
}

} // namespace vyr::netpeer
