#include "tools/netpeer/QuestBoardPackets.h"

#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrTimeQuestPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes TimeQuestEnterRes(std::uint16_t result)
{
    sGU_TIMEQUEST_ENTER_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

std::vector<Bytes> TimeQuestUnderWay()
{
    sGU_TIMEQUEST_UPDATE_GAME_STATE state;
    // Past its start (state 4): the avatar acts freely again, so a jump takes it out.
    state.byGameState = 4;
    state.byStage = 1;
    sGU_TIMEQUEST_UPDATE_VUR_POINT points;
    points.wVURPoint = 455;
    sGU_TIMEQUEST_UPDATE_COUPON_COUNT coupons;
    coupons.byCouponCount = 2;
    return {Wire(state.Body()), Wire(points.Body()), Wire(coupons.Body())};
}

} // namespace vyr::netpeer
