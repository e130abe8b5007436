// The guild's replies of both servers: the chat server's membership, ranks,
// disband countdown, notice, reputation and functions, and the game server's
// creation, invitation, renaming, functions, money, emblem and the guild
// warehouse. Each raises the guild message the guild object applies and
// tells the player; a member notice for an id the guild does not hold does
// nothing.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrGuildFunction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyrguildpackethandler_detail {

constexpr std::uint16_t kChatOk = 300;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kNoFunction = 255;

CQelGuild* Guild()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetGuild() : nullptr;
}

template <std::size_t N>
std::wstring Text(const WireText<N>& text)
{
    return Vyr_FromWireText(text.Bytes());
}

void Alarm(const char* key)
{
    CQelSLEventGenerator::FormatSysMsg(kNone, key, 0);
}

template <class... A>
void Alarm(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kNone, key, 0, args...);
}

// The member's stored name, or null with the debug line when the guild does not hold it.
const wchar_t* MemberName(std::uint32_t charId)
{
    CQelGuild* guild = Guild();
    const sGuildMember* member = guild ? guild->GetMemberbyKey(charId) : nullptr;
    if (!member) {
        RWS_WARNING(false, "Not exist guild member of charID : " << charId);
        return nullptr;
    }
    return member->wszMemberName;
}

// True for the server's success, else the reply's result is shown under its name.
template <class Reply>
bool Succeeded(const Reply& reply, std::uint16_t ok, const char* fallback)
{
    if (reply.wResultCode == ok)
        return true;
    Vyr_ShowResult(reply.wResultCode, fallback);
    return false;
}

template <class Reply>
bool ChatSucceeded(const Reply& reply, const char* fallback)
{
    return Succeeded(reply, kChatOk, fallback);
}

template <class Reply>
bool GameSucceeded(const Reply& reply, const char* fallback)
{
    return Succeeded(reply, kVyrResultOk, fallback);
}

// A rank change for one member: its alarm and event, only while the guild holds it.
void MemberRank(std::uint32_t charId, const char* key, std::int32_t kind)
{
    const wchar_t* name = MemberName(charId);
    if (!name)
        return;
    const std::wstring stored = name;
    if (key)
        Alarm(key, stored);
    CQelSLEventGenerator::SLGuildEvent(kind, charId, nullptr, nullptr);
}

// The dialogs hear the request before the alarm and the second one after it.
void PostedAlarm(int before, const char* key, int after)
{
    CVyrEventGenerator::DialogPostEvent(before, 0, 0, 0, 0, kNone, kNone);
    Alarm(key);
    CVyrEventGenerator::DialogPostEvent(after, 0, 0, 0, 0, kNone, kNone);
}

} // namespace vyrguildpackethandler_detail

namespace vgh = vyrguildpackethandler_detail;

// ---- the chat server

void PacketHandler_TUGuild_CreateNfy(const sTU_GUILD_CREATE_NFY& p)
{
    vgh::Alarm("DST_GUILD_CREATE_NFY", vgh::Text(p.wszName));
}

void PacketHandler_TUGuild_DisbandRes(const sTU_GUILD_DISBAND_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_DISBAND_RES"))
        CQelSLEventGenerator::SLGuildEvent(7, vgh::kNone, &p.timeToDisband, nullptr);
}

void PacketHandler_TUGuild_BeingDisbanded_Nfy(const sTU_GUILD_BEING_DISBANDED_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(7, vgh::kNone, &p.timeToDisband, nullptr);
}

void PacketHandler_TUGuild_Disband_Cancel_Res(const sTU_GUILD_DISBAND_CANCEL_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_DISBAND_CANCEL_RES"))
        CQelSLEventGenerator::SLGuildEvent(8, vgh::kNone, nullptr, nullptr);
}

void PacketHandler_TUGuild_Disband_Canceled_Nfy(const sTU_GUILD_DISBAND_CANCELED_NFY&)
{
    CQelSLEventGenerator::SLGuildEvent(8, vgh::kNone, nullptr, nullptr);
}

// An alarm of its own kind: the box asks, and its answer goes back as the
// invitation's response from the message-box manager.
void PacketHandler_TUGuild_Invited_Nfy(const sTU_GUILD_INVITED_NFY& p)
{
    vgh::Alarm("DST_GUILD_INVITE_REQ", vgh::Text(p.wszName));
}

void PacketHandler_TUGuild_Response_Invitation_Res(const sTU_GUILD_RESPONSE_INVITATION_RES& p)
{
    vgh::ChatSucceeded(p, "TU_GUILD_RESPONSE_INVITATION_RES");
}

void PacketHandler_TUGuild_Invitation_Declined_Nfy(const sTU_GUILD_INVITATION_DECLINED_NFY& p)
{
    vgh::Alarm("DST_GUILD_DECLINE", vgh::Text(p.wszName));
}

void PacketHandler_TUGuild_Invitation_Expired_Nfy(const sTU_GUILD_INVITATION_EXPIRED_NFY& p)
{
    vgh::Alarm("DST_GUILD_EXPIRED", vgh::Text(p.wszName));
}

// Leaving clears the guild as a disband does, without the disband's alarm.
void PacketHandler_TUGuild_Leave_Res(const sTU_GUILD_LEAVE_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_LEAVE_RES"))
        CQelSLEventGenerator::SLGuildEvent(9, vgh::kNone, nullptr, nullptr);
}

// The removal itself arrives as the kicked-out notice.
void PacketHandler_TUGuild_Kick_Out_Res(const sTU_GUILD_KICK_OUT_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_KICK_OUT_RES"))
        vgh::MemberName(p.targetMemberCharId);
}

void PacketHandler_TUGuild_Appoint_Second_Master_Res(const sTU_GUILD_APPOINT_SECOND_MASTER_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_APPOINT_SECOND_MASTER_RES"))
        vgh::MemberRank(p.targetMemberCharId, "DST_GUILD_SECOND_MASTER_APPOINTED", 4);
}

void PacketHandler_TUGuild_Second_Master_Appointed_Nfy(const sTU_GUILD_SECOND_MASTER_APPOINTED_NFY& p)
{
    vgh::MemberRank(p.targetMemberCharId, "DST_GUILD_SECOND_MASTER_APPOINTED", 4);
}

void PacketHandler_TUGuild_DismissSecondMasterRes(const sTU_GUILD_DISMISS_SECOND_MASTER_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_DISMISS_SECOND_MASTER_RES"))
        vgh::MemberRank(p.targetMemberCharId, "DST_GUILD_DISMISS_SECOND_MASTER", 5);
}

void PacketHandler_TUGuild_SecondMasterDismissedNfy(const sTU_GUILD_SECOND_MASTER_DISMISSED_NFY& p)
{
    vgh::MemberRank(p.targetMemberCharId, "DST_GUILD_DISMISS_SECOND_MASTER", 5);
}

void PacketHandler_TUGuild_Change_Guild_Master_Res(const sTU_GUILD_CHANGE_GUILD_MASTER_RES& p)
{
    if (vgh::ChatSucceeded(p, "TU_GUILD_CHANGE_GUILD_MASTER_RES"))
        vgh::MemberRank(p.targetMemberCharId, "DST_GUILD_CHANGE_MASTER", 3);
}

void PacketHandler_TUGuild_Guild_Master_Changed_Nfy(const sTU_GUILD_GUILD_MASTER_CHANGED_NFY& p)
{
    vgh::MemberRank(p.targetMemberCharId, "DST_GUILD_CHANGE_MASTER", 3);
}

void PacketHandler_TUGuild_MemberPositionChangedNfy(const sTU_GUILD_MEMBER_POSITION_CHANGED_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(10, p.memberCharId, &p.dwValue, nullptr);
}

void PacketHandler_TUGuild_MemberClassChangedNfy(const sTU_GUILD_MEMBER_CLASS_CHANGED_NFY& p)
{
    const wchar_t* name = vgh::MemberName(p.memberCharId);
    if (!name)
        return;
    vgh::Alarm("DST_GUILD_CLASS_CHANGE_MEMBER", std::wstring(name), Logic_GetClassName(p.byValue));
    CQelSLEventGenerator::SLGuildEvent(11, p.memberCharId, &p.byValue, nullptr);
}

void PacketHandler_TUGuild_MemberLevelChangedNfy(const sTU_GUILD_MEMBER_LEVEL_CHANGED_NFY& p)
{
    const wchar_t* name = vgh::MemberName(p.memberCharId);
    if (!name)
        return;
    vgh::Alarm("DST_GUILD_LEVEL_CHANGE_MEMBER", std::wstring(name), static_cast<unsigned>(p.byValue));
    CQelSLEventGenerator::SLGuildEvent(12, p.memberCharId, &p.byValue, nullptr);
}

void PacketHandler_TUGuild_ReputationChangedNfy(const sTU_GUILD_REPUTATION_CHANGED_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(13, p.memberCharId, &p.byValue, nullptr);
}

void PacketHandler_TUGuild_Reputation_Change_Nfy(const sTU_GUILD_REPUTATION_CHANGE_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(20, vgh::kNone, &p.dwReputation, &p.dwMaxGuildPointEver);
}

// The flags always; the alarm names a function just added, to the master by its name.
void PacketHandler_TUGuild_FunctionChange_Nfy(const sTU_GUILD_FUNCTION_CHANGE_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(19, vgh::kNone, &p.qwGuildFunctionFlag, &p.byNewFunc);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || p.byNewFunc == vgh::kNoFunction)
        return;
    const CQelGuild* guild = avatar->GetGuild();
    const bool master = guild && guild->IsGuildMaster(avatar->GetCharID());
    const auto function = static_cast<eVYR_GUILD_FUNCTION>(p.byNewFunc);
    if (IsGuildFunction(function)) {
        if (master)
            vgh::Alarm("DST_GUILD_ADD_FUNCTION_NOTIFY_TO_MASTER", Logic_GetGuildFunctionString(p.byNewFunc));
        else
            vgh::Alarm("DST_GUILD_ADD_FUNCTION_NOTIFY_TO_MEMBER");
    } else if (IsDojoFunction(function)) {
        if (master)
            vgh::Alarm("DST_DOJO_ADD_FUNCTION_NOTIFY_TO_MASTER", Logic_GetGuildFunctionString(p.byNewFunc));
        else
            vgh::Alarm("DST_DOJO_ADD_FUNCTION_NOTIFY_TO_MEMBER");
    } else {
        RWS_WARNING(false, "Invalid guild function: " << static_cast<int>(p.byNewFunc));
    }
}

void PacketHandler_TUGuild_ChangeNotice_Res(const sTU_GUILD_CHANGE_NOTICE_RES& p)
{
    if (p.wResultCode == vgh::kChatOk) {
        vgh::PostedAlarm(12, "DST_GUILD_CHANGED_GUILD_NOTICE_SUCCESS", 13);
        return;
    }
    Vyr_ShowResult(p.wResultCode, "TU_GUILD_CHANGE_NOTICE_RES");
    CVyrEventGenerator::DialogPostEvent(13, 0, 0, 0, 0, vgh::kNone, vgh::kNone);
}

void PacketHandler_TUGuild_GiveKolda_Nfy(const sTU_GUILD_GIVE_KOLDA_NFY& p)
{
    if (const wchar_t* name = vgh::MemberName(p.memberCharId))
        vgh::Alarm("DST_GUILD_CONTRIBUTION_KOLDA_OTHERS", std::wstring(name), Logic_FormatKold(p.dwValue));
}

// ---- the game server

// Only the avatar's own guild takes the name; the players in sight hear it too.
void PacketHandler_GSGuild_NameChanged_Nfy(const sGU_GUILD_NAME_CHANGED_NFY& p)
{
    const std::wstring name = vgh::Text(p.wszGuildName);
    CQelSLEventGenerator::ChangeGuildName(p.hSubject, name.c_str());
}

void PacketHandler_GSGuild_Create_Res(const sGU_GUILD_CREATE_RES& p)
{
    vgh::Alarm("DST_GUILD_CREATE");
}

void PacketHandler_GSGuild_Invite_Res(const sGU_GUILD_INVITE_RES& p)
{
    vgh::Alarm("DST_GUILD_INVITE", vgh::Text(p.wszTargetName));
}

// The change itself arrives as the chat server's function notice.
void PacketHandler_GSGuild_FunctionAdd_Res(const sGU_GUILD_FUNCTION_ADD_RES& p)
{
    Logic_CancelNpcFacing();
    vgh::GameSucceeded(p, "GU_GUILD_FUNCTION_ADD_RES");
}

void PacketHandler_GSGuild_GiveKolda_Res(const sGU_GUILD_GIVE_KOLDA_RES& p)
{
    Logic_CancelNpcFacing();
    if (!vgh::GameSucceeded(p, "GU_GUILD_GIVE_KOLDA_RES"))
        return;
    CQelSLEventGenerator::SLGuildEvent(21, vgh::kNone, nullptr, nullptr);
    vgh::Alarm("DST_GUILD_CONTRIBUTION_KOLDA_NOTIFY");
}

// A refusal ends the banker's talk and closes the window that waited for the opening.
void PacketHandler_GSGuild_WarehouseStart_Res(const sGU_GUILD_BANK_START_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Logic_CancelNpcFacing();
        CVyrEventGenerator::DialogEvent(DIALOG_EVENT_REFUSED, 0, 106, 0, 0, vgh::kNone, vgh::kNone);
        Vyr_ShowResult(p.wResultCode, "GU_GUILD_BANK_START_RES");
        return;
    }
    if (CQelWorldConcept* world = CQelWorldConcept::GetInstance())
        if (CQelWorldConceptController* talk = world->GetWorldConceptController(WORLD_PLAY_NPC_COMMU))
            talk->ChangeState(8);
    CQelSLEventGenerator::GuildWarehouseEvent(0, p.hNpcHandle, vgh::kNone);
}

void PacketHandler_GSGuild_WarehouseMove_Res(const sGU_GUILD_BANK_MOVE_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    const SItemMove& m = p.sMove;
    CQelSLEventGenerator::GuildWarehouseItemMove(m.hSrcItem, m.hDestItem, m.bySrcPlace, m.bySrcPos, m.byDestPlace,
                                                 m.byDestPos);
}

void PacketHandler_GSGuild_WarehouseMoveStack_Res(const sGU_GUILD_BANK_MOVE_STACK_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    const SItemMove& m = p.sMove;
    CQelSLEventGenerator::GuildWarehouseItemStackMove(m.hSrcItem, m.hDestItem, m.bySrcPlace, m.bySrcPos, m.byDestPlace,
                                                      m.byDestPos, p.bySrcStackCount, p.byDestStackCount);
}

void PacketHandler_GSGuild_WarehouseEnd_Res(const sGU_GUILD_BANK_END_RES& p)
{
    CQelSLEventGenerator::GuildWarehouseEvent(5, vgh::kNone, vgh::kNone);
}

void PacketHandler_GSGuild_WarehouseKoldaInfo(const sGU_GUILD_BANK_KOLDA_INFO& p)
{
    CQelSLEventGenerator::GuildWarehouseEvent(1, p.dwKolda, vgh::kNone);
}

// Only the records the body holds are read, whatever count it claims; the
// warehouse takes them as its profiles.
void PacketHandler_GSGuild_WarehouseItemInfo(const sGU_GUILD_BANK_ITEM_INFO& p)
{
    std::vector<sITEM_PROFILE> profiles;
    for (const SItemProfile& profile : p.aItemProfile)
        profiles.push_back(QelItemProfile(profile));
    CQelSLEventGenerator::GuildWarehouseItemInfo(p.byPlace, static_cast<std::uint8_t>(p.aItemProfile.size()),
                                                 profiles.data());
}

void PacketHandler_GSGuild_WarehouseKolda_Res(const sGU_GUILD_BANK_KOLDA_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    const bool deposit = p.bIsSave == 1;
    vgh::Alarm(deposit ? "DST_GUILD_WAREHOUSE_SAVE_KOLDA" : "DST_GUILD_WAREHOUSE_KOLDA_DRAW_OUT",
               Logic_FormatKold(p.dwKolda));
    CQelSLEventGenerator::GuildWarehouseEvent(deposit ? 2 : 3, p.dwKolda, vgh::kNone);
}

namespace vyrguildpackethandler_detail {

template <class Reply>
void EmblemReply(const Reply& p, const char* key, const char* fallback)
{
    if (p.wResultCode == kVyrResultOk) {
        PostedAlarm(10, key, 11);
        return;
    }
    Vyr_ShowResult(p.wResultCode, fallback);
    CVyrEventGenerator::DialogPostEvent(11, 0, 0, 0, 0, kNone, kNone);
}

} // namespace vyrguildpackethandler_detail

void PacketHandler_GSGuild_Create_Emblem_Res(const sGU_GUILD_CREATE_MARK_RES& p)
{
    vgh::EmblemReply(p, "DST_GUILD_CREATE_GUILD_EMBLEM", "GU_GUILD_CREATE_MARK_RES");
}

void PacketHandler_GSGuild_Change_Emblem_Res(const sGU_GUILD_CHANGE_MARK_RES& p)
{
    vgh::EmblemReply(p, "DST_GUILD_CHANGE_GUILD_EMBLEM", "GU_GUILD_CHANGE_MARK_RES");
}

// The guild's windows hear of any emblem change while the avatar is in a guild.
void PacketHandler_GSGuild_Change_Emblem_Nfy(const sGU_GUILD_MARK_CHANGED_NFY& p)
{
    CQelGuild* guild = vgh::Guild();
    if (!guild || !guild->IsHaveGroup())
        return;
    // Departure [guild-emblem-on-own-plate]: the avatar's own guild's new emblem goes on the avatar's plate, where the
    // emblem event would be given the guild's id as an object's serial, which names no object, so no plate changed.
    if (guild->GetGuildID() == p.guildId) {
        const auto& e = p.sMark.bytes;
        CQelSLEventGenerator::ChangeGuildEmblem(CQelSLGlobal::FindAvatarSerial(), e[0], e[1], e[2], e[3], e[4], e[5]);
    }
    CQelSLEventGenerator::NotifyGuildEvent(18, vgh::kNone);
}

void PacketHandler_GSGuild_NameChanged_Res(const sGU_GUILD_CHANGE_NAME_RES& p)
{
    Logic_CancelNpcFacing();
    if (vgh::GameSucceeded(p, "GU_GUILD_CHANGE_NAME_RES"))
        vgh::Alarm("DST_GUILD_CHANGED_GUILD_NAME");
}

// The guild's uniform made or changed: the uniform window hears of it; the
// colours themselves come with the uniform notice.
void PacketHandler_GSGuildDogi_CreateRes(const sGU_GUILD_DOGI_CREATE_RES& p)
{
    CQelSLEventGenerator::SLGuildEvent(23, vgh::kNone, nullptr, nullptr);
}

void PacketHandler_GSGuildDogi_ChangeRes(const sGU_GUILD_DOGI_CHANGE_RES& p)
{
    CQelSLEventGenerator::SLGuildEvent(23, vgh::kNone, nullptr, nullptr);
}
