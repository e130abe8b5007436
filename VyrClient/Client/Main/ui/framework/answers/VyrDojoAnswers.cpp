// The dojo's questions: founding it, its functions and upgrades, the seed, and
// the scramble's challenge and teleport.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "core/RwsDebugStream.h"

namespace vyr_answers {

namespace {

// Turns the player's choice in a dojo box into a packet request. Where a question came from an NPC
// talk or the upgrade window, Cancel may instead end the conversation pose or enable the item slot
// again. Adding a function and both kinds of upgrade share one request, and differ in where the
// NPC comes from and whether an item's position goes with it. Without a packet generator nothing
// is sent.
constexpr std::uint8_t kNoItem = 255;
// The upgrade window's one slot for the upgrade rock, which lies in no bag.
constexpr int kUpgradeRockPlace = 17;
constexpr unsigned int kUpgradeRockSlot = 0;
constexpr int kNoBag = -1;
constexpr int kEnable = 1;

// A refused upgrade gives the upgrade window's item slot back.
void ReEnableUpgradeSlot()
{
    CVyrEventGenerator::EnableItemIcon(kEnable, kUpgradeRockPlace, kUpgradeRockSlot, kNoBag);
}

} // namespace

void AnswerDojoEstablishment(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Read from the box's record, so it is the NPC of the question even if the player has since
    // turned to another.
    const std::uint32_t npc = AskedNpc(answer.pData);
    if (!answer.bOk) {
        EndNpcTalk();
    } else if (Logic_GetNPCDataFromSob(npc)) {
        if (CGamePacketGenerator* game = Game())
            game->SendDojo_CreateReq(npc);
    } else {
        // An NPC that can no longer be found ends the talk just as Cancel does, and no request
        // goes out.
        RWS_WARNING(false, "Not exist NPC table of handle : " << npc);
        EndNpcTalk();
    }
}

void AnswerDojoUpgradeWithItem(const SMsgBoxAnswer& answer, const sMsgBoxDojoUpgradeView& upgrade)
{
    // Only a refusal enables the slot here; after OK this function leaves it as it is.
    if (!answer.bOk)
        ReEnableUpgradeSlot();
    else if (CGamePacketGenerator* game = Game())
        game->SendDojo_FunctionAddReq(AskedNpc(answer.pData), upgrade.byFunction, upgrade.byItemBag,
                                      upgrade.byItemSlot);
}

void AnswerDojoAddFunction(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& function)
{
    // The NPC comes from the view here, not from the record. The two kNoItem values fill the bag
    // and slot of a request that uses no item.
    if (!answer.bOk)
        EndNpcTalk();
    else if (CGamePacketGenerator* game = Game())
        game->SendDojo_FunctionAddReq(function.hNpc, function.byIndex, kNoItem, kNoItem);
}

void AnswerDojoUpgrade(const SMsgBoxAnswer& answer, const sMsgBoxDojoUpgradeView& upgrade)
{
    // The view's item position is not used: function 3 with bag 1 and slot 4 is sent as 3, 255,
    // 255.
    if (!answer.bOk)
        ReEnableUpgradeSlot();
    else if (CGamePacketGenerator* game = Game())
        game->SendDojo_FunctionAddReq(AskedNpc(answer.pData), upgrade.byFunction, kNoItem, kNoItem);
}

void AnswerDojoSeed(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (!answer.bOk)
        return;
    // Missing or empty text is caught here for its own alarm, as NameAccepted would refuse null
    // silently and call an empty name a breach of the rule. A single character still gets the
    // rule's alarm.
    if (!answer.pwcText || !*answer.pwcText)
        Alarm("DST_LOBBY_EMPTYNAME");
    else if (CChatPacketGenerator* chat = Chat();
             NameAccepted(answer.pwcText, 2, 16, "DST_CHARACTER_NAME_RULE") && chat)
        chat->SendDojo_TolvarSeedAddReq(answer.pwcText);
}

void AnswerDojoScrambleAccept(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Cancel is sent too, as a false response, so the challenge is answered either way.
    if (CGamePacketGenerator* game = Game())
        game->SendDojo_ScrambleResponseReq(answer.bOk);
}

void AnswerDojoScrambleChallenge(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendDojo_ScrambleReq(AskedNpc(answer.pData));
}

// The dojo teleport offered during a scramble: the proposal the avatar's scramble record holds.
void AnswerDojoScrambleTeleport(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Cancel sends nothing here, unlike the answer to a challenge.
    if (!answer.bOk)
        return;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // The avatar is checked first because the scramble record read below belongs to it.
    if (!global || !global->GetSobAvatar()) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::uint8_t proposal = Avatar_Dojo()->GetScramble()->byTeleportProposalIndex;
    // 255 means that no proposal is held, so there is nothing to confirm.
    if (proposal == 255) {
        RWS_WARNING(false, "byTeleportProposalIndex is INVALID");
        return;
    }
    if (CGamePacketGenerator* game = Game())
        game->SendTeleportConfirmReq(true, proposal);
}

} // namespace vyr_answers
