// The free battle's replies: a challenge asks the player in a box (or is
// answered at once when the player cannot be asked or the challenger is on
// the black list), the start opens the duel's concept with its opponent and
// stage, and the end tells the outcome and closes it.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptFreePvpZone.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPVP.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace vyrfreebattlepackethandler_detail {

// The all-ones handle stands for no object: ClearAsker stores it as the empty asker, and the
// system messages here pass it as their first argument.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// Two different refusals: 0 goes back for a challenger on the black list, 2 when the player could
// not be asked at all.
constexpr std::uint8_t kDeclined = 0, kNotAsked = 2;
constexpr int kOutsideSeconds = 10;

// Undoes what the accept request stored in m_hTradeRequester. It runs after an immediate answer,
// on a cancel and at the duel's end; the start leaves the asker in place.
void ClearAsker()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_hTradeRequester = kNone;
}

// Without a global or a game packet generator nothing is sent, and the caller is not told.
void Answer(std::uint8_t answer)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendFreeBattleAcceptRes(answer);
}

constexpr std::uint32_t kPlayerClass = 2, kPetClass = 5;
constexpr int kZoneRunning = 2;

// Gives null both when there is no controller for the zone and when the controller is of another
// type, so callers check the result before using it.
CQelWorldConceptFreePvpZone* Zone(CQelWorldConcept& concepts)
{
    return dynamic_cast<CQelWorldConceptFreePvpZone*>(concepts.GetWorldConceptController(WORLD_PLAY_FREEPVP_ZONE));
}

void SetPlayerFlag(CQelSob& sob, std::uint8_t inside)
{
    if (auto* attr = dynamic_cast<CQelSobPlayerAttr*>(sob.GetSobAttr()))
        attr->m_byFreePvpZone = inside;
}

// Another object's flag and head name; the avatar's own entry adds the zone's concept.
void FreePvpZone(std::uint32_t handle, std::uint8_t inside)
{
    CQelSob* avatar = CQelSobManager::Find(Logic_GetAvatarHandle());
    CQelSob* sob = CQelSobManager::Find(handle);
    // Without an avatar there is nothing to compare with, so even another object's notice is
    // dropped, as is one for a handle the manager does not know.
    if (!avatar || !sob)
        return;
    if (sob != avatar) {
        // A pet carries its own flag, but its owner must be found first: with no owner the pet's
        // flag stays unchanged. Both head names are then coloured again, the owner's before the
        // pet's.
        if (sob->GetClassID() == kPetClass) {
            CQelSob* owner = CQelSobManager::Find(sob->GetOwnerID());
            if (!owner)
                return;
            if (auto* attr = dynamic_cast<CQelSobPetAttr*>(sob->GetSobAttr()))
                attr->m_byFreePvpZone = inside;
            Logic_SetHeadNameColor(owner);
            Logic_SetHeadNameColor(sob);
        } else if (sob->GetClassID() == kPlayerClass) {
            SetPlayerFlag(*sob, inside);
            Logic_SetHeadNameColor(sob);
        }
        return;
    }
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (!concepts)
        return;
    if (inside) {
        // A repeated entry does not add the concept a second time, but it still sets the flag,
        // state and names again and shows the message again.
        if (!concepts->IsActivePlayConcept(WORLD_PLAY_FREEPVP_ZONE))
            concepts->AddWorldPlayConcept(WORLD_PLAY_FREEPVP_ZONE);
        CQelWorldConceptFreePvpZone* zone = Zone(*concepts);
        if (!zone)
            return;
        SetPlayerFlag(*avatar, 1);
        zone->ChangeState(kZoneRunning);
        zone->UpdateNames();
        CQelSLEventGenerator::SysMsg(kNone, "DST_PVP_ZONE_ENTER", 0);
        return;
    }
    // Leaving a zone that was never entered, or leaving twice, stops here, so neither the flag nor
    // the message is touched.
    if (!concepts->IsActivePlayConcept(WORLD_PLAY_FREEPVP_ZONE))
        return;
    SetPlayerFlag(*avatar, 0);
    // The names are updated while the concept is still registered, since the controller is looked
    // up through it; the removal therefore comes afterwards.
    if (CQelWorldConceptFreePvpZone* zone = Zone(*concepts))
        zone->UpdateNames();
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_FREEPVP_ZONE);
    CQelSLEventGenerator::SysMsg(kNone, "DST_PVP_ZONE_LEFT", 0);
}

} // namespace vyrfreebattlepackethandler_detail

namespace vfb = vyrfreebattlepackethandler_detail;

void PacketHandler_GSFreeBattleChallengeRes(const sGU_FREEBATTLE_CHALLENGE_RES& p)
{
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "GU_FREEBATTLE_CHALLENGE_RES");
}

// The challenger is stored before the decision. If the box opens, the handle stays stored while
// the player decides; otherwise the answer goes out at once and the handle is cleared again.
void PacketHandler_GSFreeBattleAcceptReq(const sGU_FREEBATTLE_ACCEPT_REQ& p)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (global)
        global->m_hTradeRequester = p.hChallenger;
    const bool blackListed = Logic_IsBlackList(p.hChallenger);
    if (Vyr_CanAcceptOthersAsk() && !blackListed) {
        CQelSob* challenger = CQelSobManager::Find(p.hChallenger);
        // A challenger the manager cannot find, or one without a name, still gets a box, with an
        // empty name in its text.
        const wchar_t* name = challenger ? Logic_GetName(challenger) : nullptr;
        const std::wstring text = Vyr_FormatDisplayText("DST_FREEPVP_CHALLENGE", {std::wstring(name ? name : L"")});
        // The box carries the challenger it asks about, so that it can be refused as well.
        sMsgBoxData about;
        sMsgBoxAskerView{p.hChallenger}.Write(about);
        CVyrEventGenerator::MsgBoxShow("DST_FREEPVP_CHALLENGE", text.empty() ? nullptr : text.c_str(), 1, 0, 0.0f,
                                       &about, nullptr, 0, 0);
        return;
    }
    // The black list takes precedence: a black-listed challenger gets 0 even if the player could
    // not have been asked either; any other challenger reaching this line gets 2.
    vfb::Answer(blackListed ? vfb::kDeclined : vfb::kNotAsked);
    vfb::ClearAsker();
}

void PacketHandler_GSFreeBattleCancelNfy(const sGU_FREEBATTLE_CANCEL_NFY& p)
{
    // The asker is dropped before the result is looked at, so a cancel with an OK code clears it
    // too, just without a message.
    vfb::ClearAsker();
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "GU_FREEBATTLE_CHALLENGE_RES");
}

void PacketHandler_GSFreeBattleStartNfy(const sGU_FREEBATTLE_START_NFY& p)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (!concepts)
        return;
    // The concept has to be added before its controller is fetched on the next line. If the
    // controller is not a CQelWorldConceptPVP, the concept stays added but gets no stage, target
    // or name.
    concepts->AddWorldPlayConcept(WORLD_PLAY_FREEBATTLE);
    auto* duel = dynamic_cast<CQelWorldConceptPVP*>(concepts->GetWorldConceptController(WORLD_PLAY_FREEBATTLE));
    if (!duel)
        return;
    duel->SetFreePvpStage(RwV3d{p.fX, p.fY, p.fZ});
    duel->SetFreePvpTarget(p.hTarget);
    duel->SetPvpName(p.hTarget);
}

void PacketHandler_GSFreeBattleOutSideNfy(const sGU_FREEBATTLE_OUTSIDE_NFY&)
{
    // The 10 seconds are a fixed client value filled into the text; the packet's own content is
    // not read.
    CQelSLEventGenerator::FormatSysMsg(vfb::kNone, "DST_FREEPVP_OUTSIDE_STAGE", 0, vfb::kOutsideSeconds);
}

void PacketHandler_GSFreeBattleInSideNfy(const sGU_FREEBATTLE_INSIDE_NFY&)
{
    CVyrEventGenerator::TimeFixedNotifyMessage(0, "DST_FREEPVP_OUTSIDE_STAGE", nullptr);
}

void PacketHandler_GSFreeBattleEndNfy(const sGU_FREEBATTLE_END_NFY& p)
{
    const wchar_t* avatar = Logic_GetAvatarName();
    const std::wstring me = avatar ? avatar : L"";
    // Outcome 0 is a win and 1 a loss, both naming the avatar; any other value, such as 2 or 255,
    // counts as a draw and names nobody.
    if (p.byOutcome == 0)
        CQelSLEventGenerator::FormatSysMsg(vfb::kNone, "DST_FREEPVP_WIN", 0, me);
    else if (p.byOutcome == 1)
        CQelSLEventGenerator::FormatSysMsg(vfb::kNone, "DST_FREEPVP_LOSE", 0, me);
    else
        CQelSLEventGenerator::FormatSysMsg(vfb::kNone, "DST_FREEPVP_DRAW", 0);
    vfb::ClearAsker();
    // Removes the concept that the start added. The closing event below is raised after this
    // removal, and also when there is no concept manager.
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_FREEBATTLE);
    CQelSLEventGenerator::TSFreeBattle();
}

void PacketHandler_GSWorldFreePvpZoneEnteredNfy(const sGU_WORLD_FREE_PVP_ZONE_ENTERED_NFY& p)
{
    // Entering and leaving share one routine, told apart by the flag: 1 here, 0 in the handler for
    // leaving.
    vfb::FreePvpZone(p.hObject, 1);
}

void PacketHandler_GSWorldFreePvpZoneLeftNfy(const sGU_WORLD_FREE_PVP_ZONE_LEFT_NFY& p)
{
    vfb::FreePvpZone(p.hObject, 0);
}
