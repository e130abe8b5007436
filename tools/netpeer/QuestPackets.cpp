/*
 * Turns plain values into ready packet bodies for quest steps, quest events, abandoned quests and
 * discarded quest items: a writer fills a fresh layout and hands its body to Wire, keeps nothing
 * between calls and checks nothing, so a result code, id or slot goes out exactly as the caller
 * passed it.
 */
#include "tools/netpeer/QuestPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrQuestPackets.h"

namespace vyr::netpeer {

Bytes TSConfirmStepRes(std::uint8_t kind, std::uint16_t result, std::uint16_t triggerId, std::uint8_t current,
                       std::uint8_t next)
{
    sGU_TS_CONFIRM_STEP_RES p;
    p.byTsType = kind;
    p.wResultCode = result;
    p.tId = triggerId;
    p.tcCurId = current;
    p.tcNextId = next;
    return Wire(p.Body());
}

Bytes TSUpdateEventNfy(std::uint8_t kind, std::uint32_t eventId)
{
    sGU_TS_UPDATE_EVENT_NFY p;
    p.byTsType = kind;
    p.teid = eventId;
    return Wire(p.Body());
}

Bytes QuestGiveUpRes(std::uint16_t questId, std::uint16_t result)
{
    sGU_QUEST_GIVEUP_RES p;
    p.tId = questId;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes QuestItemDeleteRes(std::uint16_t result, std::uint8_t pos)
{
    sGU_QUEST_ITEM_DELETE_RES p;
    p.wResultCode = result;
    p.byDeletePos = pos;
    return Wire(p.Body());
}

Bytes QuestItemDeleteNfy(std::uint8_t pos)
{
    sGU_QUEST_ITEM_DELETE_NFY p;
    p.byDeletePos = pos;
    return Wire(p.Body());
}

} // namespace vyr::netpeer
