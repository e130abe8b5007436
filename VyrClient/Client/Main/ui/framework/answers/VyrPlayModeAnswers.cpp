// Revival and the play modes: revival choices, leaving a mode, portals, the
// bus and vehicles, the channel change.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "core/RwsDebugStream.h"

namespace vyr_answers {

namespace {

// The revival item (item kind 50) from the bags, or the alarm that there is none.
void ReviveWithTheCrescentTumo(CGamePacketGenerator* game)
{
    constexpr auto kCrescentTumo = static_cast<eITEM_TYPE>(50);
    // Both places start at 255 and are used only after the search reports success and has filled
    // them in.
    unsigned char bag = 255;
    unsigned char slot = 255;
    if (!Logic_FindInventoryItemByItemType(kCrescentTumo, &bag, &slot)) {
        Alarm("DST_COMMERCIAL_HAVE_NOT_CRESCENT_TUMO");
        return;
    }
    // The search gives a bag index, but the request wants a container type, so the bag is
    // converted while the slot goes out as found.
    if (game)
        game->SendCharCrescentTumoRevivalReq(Logic_ConvertBagIdxToContainerType(bag), slot);
}

} // namespace

void AnswerRevivalWithTumo(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Its definition gives it custom buttons only: the move to the revival stone, or the revival item.
    CGamePacketGenerator* game = Game();
    // The button's name arrives as the answer's text and is compared without regard to case. Any
    // other text on a yes leads to the revival item.
    if (answer.bOk && game && EqualsIgnoringCase(answer.pwcText, L"DST_REGEN_MB_MAINWORLD_MOVE_TO_TUMOSTONE_BTN"))
        game->SendCharRevivalReq(0);
    else if (answer.bOk)
        ReviveWithTheCrescentTumo(game);
}

void AnswerOptionRestructure(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (answer.bOk)
        CVyrEventGenerator::ItemChangeOptionConfirmation();
}

void AnswerRevival(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // A refusal sends nothing, so the character stays as it is and the question has no further
    // effect.
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendCharRevivalReq(0);
}

// Unlike AnswerRevival, both answers send a request: yes sends 1, and no sends 0, the same value
// AnswerRevival uses.
void AnswerRevivalZqh(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game())
        game->SendCharRevivalReq(answer.bOk ? 1 : 0);
}

void AnswerTutorialEnd(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendTutorialPlayQuitReq();
}

void AnswerBattleDungeonLeave(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendBattleDungeonLeaveReq();
}

void AnswerPortal(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& portal)
{
    // The question carried both the portal's NPC and the index of the destination, so nothing is
    // looked up again when the answer arrives.
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        SendChecked(game->SendPortalReq(portal.hNpc, portal.byIndex), EHeldAnswer::False);
}

void AnswerBusGetOn(const SMsgBoxAnswer& answer, const sMsgBoxBusView& bus)
{
    // Bus and vehicle requests go through the simulation library's packet generator, not the
    // client's own Game() generator. A null generator sends nothing.
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator(); answer.bOk && sl)
        sl->SendRideOnBus(bus.hBus);
}

void AnswerBusGetOff(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // No bus handle is passed: the request to get off names no vehicle, while getting on needs the
    // one the question carried.
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator(); answer.bOk && sl)
        sl->SendRideOffBus();
}

void AnswerVehicleGetOff(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator(); answer.bOk && sl)
        sl->SendVehicle_EndReq();
}

void AnswerChannelChange(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& channel)
{
    if (!answer.bOk)
        return;
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    // 255 stands in when there is no lobby manager. It serves only the message below, because the
    // next check returns in that case.
    const std::uint8_t farm = lobbies ? lobbies->GetSelectedServerHandle() : 255;
    // The manager is tested before it is used, and the lobby must exist because its current
    // channel is read further down.
    if (!lobbies || !lobbies->GetLobby(farm)) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(farm));
        return;
    }
    // The channel asked about is the one sent: the question carried it.
    if (channel.byIndex == lobbies->GetLobby(farm)->GetCurrentChannel()) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_ALREADY_SAME_CHANNEL");
        return;
    }
    // Only a confirmed answer, with a known lobby and a different channel, gets this far.
    if (CGamePacketGenerator* game = Game())
        game->SendChannelChangeReq(channel.byIndex);
}

} // namespace vyr_answers
