// The game server's party replies and notices: creation and disbanding, invitations, members joining, leaving,
// kicked out and leading, their levels, classes and places, the loot rules, what members gain, the shared targets
// and the party dungeon's difficulty. Each becomes the party's simulation messages and, where the player is told,
// a system message.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/QelCompress.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <string>

namespace vyrpartypackethandler_detail {

// One value stands for "none" throughout: no particular member in a PartyUpdate about the whole
// party, no world in the avatar's own record, no leader once the avatar has left, and no known
// item in a gained-item notice.
constexpr std::uint32_t kPartyNoHandle = 0xFFFFFFFF;

// Returns an owning string, so a caller that needs a raw pointer must keep the result in a local
// while c_str() is in use, as AddPartyMember does.
template <std::size_t N>
std::wstring PartyText(const WireText<N>& text)
{
    return Vyr_FromWireText(text.Bytes());
}

// Null has two causes, no avatar or an avatar whose GetParty() gives null, and callers can't tell
// them apart.
CQelParty* AvatarParty()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetParty() : nullptr;
}

// The member's record, or null with a debug report when the party has no such member.
const sPartyMember* PartyMember(std::uint32_t handle)
{
    CQelParty* party = AvatarParty();
    if (!party) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return nullptr;
    }
    // A handle that came from the server may name nobody in the party, so every user of this
    // lookup checks for null before touching the record.
    const sPartyMember* member = party->GetMember(handle);
    if (!member)
        RWS_ASSERT(false, "Not exist party member of handle : " << handle);
    return member;
}

// The member's stored name, or null as above.
const wchar_t* PartyMemberName(std::uint32_t handle)
{
    const sPartyMember* member = PartyMember(handle);
    return member ? member->wszMemberName : nullptr;
}

// Overload resolution prefers this plain function to the template below when no arguments follow
// the key, so a fixed text goes out through SysMsg without passing the formatter.
void PartyNotice(const char* key)
{
    CQelSLEventGenerator::SysMsg(kPartyNoHandle, key, 0);
}

// The arguments fill the text's placeholders in the order given. Callers wrap raw name pointers in
// std::wstring first, so names reach the formatter as strings and not as pointers.
template <typename... A>
void PartyNotice(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kPartyNoHandle, key, 0, args...);
}

// Adds somebody other than the avatar, straight from the wire record. It raises no notice, which
// lets PacketHandler_GSPartyInfo add a whole list silently while the joined notice tells the
// player itself.
void AddPartyMember(const sPARTY_MEMBER_INFO& member)
{
    const std::wstring name = PartyText(member.awchMemberName);
    CQelSLEventGenerator::PartyMemberAdd(member.hHandle, name.c_str(), member.byRace, member.byClass, member.byLevel,
                                         member.nCurLP, member.nMaxLP, member.wCurEP, member.wMaxEP, member.worldTblidx,
                                         member.worldId, member.fX, member.fY, member.fZ);
}

// The avatar's own record: its handle and name, no world, nothing else.
void AddAvatarMember(const CQelSobAvatar& avatar)
{
    CQelSLEventGenerator::PartyMemberAdd(avatar.GetSerialID(), Logic_GetAvatarName(), 0, 0, 0, 0, 0, 0, 0,
                                         kPartyNoHandle, kPartyNoHandle, 0.0f, 0.0f, 0.0f);
}

sSHARETARGET_INFO ShareTargets(const sSHARETARGET_RECORD& record)
{
    // The loop below is bounded by the simulation's slot count but indexes the wire array too. If
    // either size changes alone, the build stops here instead of the loop reading past the record
    // or leaving targets out.
    static_assert(sSHARETARGET_INFO::kSlots == decltype(record.ahTarget)::size());
    sSHARETARGET_INFO targets;
    for (int i = 0; i < sSHARETARGET_INFO::kSlots; ++i)
        targets.ahTarget[i] = record.ahTarget[i];
    return targets;
}

// Left, kicked out, or the kick the avatar asked for: the member's farewell, then its removal.
void PartyMemberGone(std::uint32_t handle)
{
    // An unknown handle ends here with neither a farewell nor a removal.
    if (const wchar_t* name = PartyMemberName(handle)) {
        // The farewell comes before the removal because the name is read from the member's record,
        // which must still be in the party at that point.
        PartyNotice("DST_PARTY_LEAVE", std::wstring(name));
        CQelSLEventGenerator::PartyMemberDel(handle);
    }
}

// For changes the player is told about. Creating, receiving or leaving a party raises
// PartyLeaderChange directly instead, so those paths show no notice and need no stored member.
void PartyLeaderChanged(std::uint32_t handle)
{
    if (const wchar_t* name = PartyMemberName(handle)) {
        PartyNotice("DST_PARTY_CHANGE_LEADER", std::wstring(name));
        CQelSLEventGenerator::PartyLeaderChange(handle);
    }
}

// Shared by the reply to the avatar's own request and the notice about a change. Both update the
// party first and then announce the method by its display text. Code that must set the method
// silently raises PartyUpdate itself.
void PartyMoneyLootChanged(std::uint8_t method)
{
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_MONEY_LOOT, kPartyNoHandle, method, 0);
    PartyNotice("DST_PARTY_CHANGE_KOLDA_DIVISION", Logic_GetPartyKoldLootingMethod(method));
}

void PartyItemLootChanged(std::uint8_t method)
{
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_ITEM_LOOT, kPartyNoHandle, method, 0);
    PartyNotice("DST_PARTY_CHANGE_ITEM_DIVISION", Logic_GetPartyItemLootingMethod(method));
}

void PartyDungeonChanged(std::uint32_t difficulty)
{
    // Raised before the range check below, so the party receives every difficulty, even one that
    // has no text.
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_DUNGEON, kPartyNoHandle, difficulty, 0);
    // The position in this table is the difficulty's wire value, so the order must not change: 0
    // picks the NORMAL key and 3 the HERO key.
    static const char* const kKeys[] = {"DST_PARTY_DUNGEON_CHANGE_NORMAL", "DST_PARTY_DUNGEON_CHANGE_HARD",
                                        "DST_PARTY_DUNGEON_CHANGE_LEGENDARY", "DST_PARTY_DUNGEON_CHANGE_HERO"};
    // The value is unsigned, so one comparison covers the whole range. A difficulty of 4 fails it
    // and changes the party without a notice.
    if (difficulty < std::size(kKeys))
        PartyNotice(kKeys[difficulty]);
}

// A template because the declined and expired notices are separate packet types that share only
// the awchName member used here. The player sees the same text for both.
template <class Notice>
void InviteDeclined(const Notice& p)
{
    PartyNotice("DST_PARTY_INVITE_DECLINE", PartyText(p.awchName));
}

} // namespace vyrpartypackethandler_detail

using namespace vyrpartypackethandler_detail;

// Builds a party of one. PartyCreate goes first so that the member, leader and loot messages have
// a party to apply to.
void PacketHandler_GSPartyCreateRes(const sGU_PARTY_CREATE_RES& p)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::wstring name = PartyText(p.awchPartyName);
    CQelSLEventGenerator::PartyCreate(name.c_str());
    AddAvatarMember(*avatar);
    // The same serial ID that AddAvatarMember used as the member handle, so the leader matches the
    // record just added.
    CQelSLEventGenerator::PartyLeaderChange(avatar->GetSerialID());
    // A new party starts with both loot methods at 0. Raising PartyUpdate directly keeps these
    // starting values from being announced as changes.
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_MONEY_LOOT, kPartyNoHandle, 0, 0);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_ITEM_LOOT, kPartyNoHandle, 0, 0);
    CQelSLEventGenerator::TSParty();
}

void PacketHandler_GSPartyDisbandRes(const CVyrResultReply<GU_PARTY_DISBAND_RES>&)
{
    CQelSLEventGenerator::PartyDisband();
}

void PacketHandler_GSPartyDisbandNfy(const sGU_PARTY_DISBANDED_NFY&)
{
    CQelSLEventGenerator::PartyDisband();
}

void PacketHandler_GSPartyInviteRes(const sGU_PARTY_INVITE_RES& p)
{
    PartyNotice("DST_PARTY_INVITE_SUCCESS", PartyText(p.awchTargetName));
}

// The box's answer goes back to the server from the message-box manager.
void PacketHandler_GSPartyInviteNfy(const sGU_PARTY_INVITE_NFY& p)
{
    // An invitation without an inviter's name is dropped here, and no box appears.
    const std::wstring inviter = PartyText(p.awchName);
    if (inviter.empty())
        return;
    const std::wstring text = Vyr_FormatDisplayText("DST_PARTY_PARTY_INVITE", {inviter});
    // A question the player may decline: the box comes with its Cancel.
    sMsgBoxData about;
    // An empty formatted text is handed over as null, not as an empty string.
    CVyrEventGenerator::MsgBoxShow("DST_PARTY_PARTY_INVITE", text.empty() ? nullptr : text.c_str(), 1, 0, 0.0f, &about,
                                   nullptr, 0, 0);
}

// Nothing is done on the answer itself; the joined party is built by PacketHandler_GSPartyInfo.
void PacketHandler_GSPartyResponseInvitationRes(const CVyrResultReply<GU_PARTY_RESPONSE_INVITATION_RES>&) {}

void PacketHandler_GSPartyMemberJoinedNfy(const sGU_PARTY_MEMBER_JOINED_NFY& p)
{
    AddPartyMember(p.memberInfo);
    // The name is taken from the packet and not looked up, so this notice doesn't depend on the
    // member having been stored already.
    PartyNotice("DST_PARTY_NEW_MEMBER", PartyText(p.memberInfo.awchMemberName));
}

// The whole party at once, as the avatar joins it or the world changes; a count past the bytes present is cut.
void PacketHandler_GSPartyInfo(const sGU_PARTY_INFO& p)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::wstring name = PartyText(p.awchPartyName);
    CQelSLEventGenerator::PartyCreate(name.c_str());
    for (const sPARTY_MEMBER_INFO& member : p.members)
        AddPartyMember(member);
    // The avatar is added from local data, apart from the server's list, and before the leader is
    // set, since p.hLeader may name the avatar or anyone in the list.
    AddAvatarMember(*avatar);
    CQelSLEventGenerator::PartyLeaderChange(p.hLeader);
    // These updates bypass the Changed helpers on purpose of silence: the party's present rules
    // are taken over without a notice for each one.
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_ITEM_LOOT, kPartyNoHandle, p.byItemLootingMethod, 0);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_MONEY_LOOT, kPartyNoHandle, p.byKoldaLootingMethod, 0);
    CQelSLEventGenerator::PartyShareTargetNfy(ShareTargets(p.sharetargetInfo));
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_DUNGEON, kPartyNoHandle, p.eDiff, 0);
}

void PacketHandler_GSPartyInviteDeclinedNfy(const sGU_PARTY_INVITATION_DECLINED_NFY& p)
{
    InviteDeclined(p);
}

void PacketHandler_GSPartyInviteExpiredNfy(const sGU_PARTY_INVITATION_EXPIRED_NFY& p)
{
    InviteDeclined(p);
}

void PacketHandler_GSPartyLeaveRes(const CVyrResultReply<GU_PARTY_LEAVE_RES>&)
{
    // The leader is cleared while the party still exists, and only then is the party ended. The
    // avatar's own departure ends the whole party on this client, whereas another member's goes
    // through PartyMemberGone and removes just that one.
    CQelSLEventGenerator::PartyLeaderChange(kPartyNoHandle);
    CQelSLEventGenerator::PartyDisband();
}

void PacketHandler_GSPartyMemberLeftNfy(const sGU_PARTY_MEMBER_LEFT_NFY& p)
{
    PartyMemberGone(p.hMember);
}

void PacketHandler_GSPartyKickOutRes(const sGU_PARTY_KICK_OUT_RES& p)
{
    PartyMemberGone(p.hMember);
}

void PacketHandler_GSPartyMemberKickedOutNfy(const sGU_PARTY_MEMBER_KICKED_OUT_NFY& p)
{
    PartyMemberGone(p.hMember);
}

void PacketHandler_GSPartyChangeLeaderRes(const sGU_PARTY_CHANGE_LEADER_RES& p)
{
    PartyLeaderChanged(p.hMember);
}

void PacketHandler_GSPartyChangedLeaderNfy(const sGU_PARTY_LEADER_CHANGED_NFY& p)
{
    PartyLeaderChanged(p.hMember);
}

void PacketHandler_GSPartyLevelUp(const sGU_PARTY_MEMBER_LEVELED_UP_NFY& p)
{
    const sPartyMember* member = PartyMember(p.hMember);
    if (!member)
        return;
    // The packet brings only the new maxima, yet each update carries a current value and a
    // maximum. The current values are copied before any message is raised, so the level update
    // can't affect them. With 300 LP stored and nMaxLP 450, the LP update carries 300 and 450.
    const std::uint16_t lp = member->wCurLP, ep = member->wCurEP;
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_LEVEL, p.hMember, p.byLevel, 0);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_LP, p.hMember, lp, p.nMaxLP);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_EP, p.hMember, ep, p.wMaxEP);
}

void PacketHandler_GSPartyChangeClass(const sGU_PARTY_MEMBER_CLASS_CHANGED_NFY& p)
{
    // Passed on without a member lookup, so an unknown handle is not caught here.
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_CLASS, p.hMember, p.byNewClass, 0);
}

void PacketHandler_GSPartyMember_LocationNfy(const sGU_PARTY_MEMBER_LOCATION_NFY& p)
{
    RwV3d pos;
    // The position travels packed in one value, and this call fills all three coordinates before
    // pos is read.
    QelLocationDecompress(&p.vCurLoc.value, &pos.x, &pos.y, &pos.z);
    // The world ID comes before the table index here, the reverse of the order in PartyMemberAdd.
    CQelSLEventGenerator::PartyMemberLocation(p.hMember, p.worldId, p.worldTblidx, pos);
}

void PacketHandler_GSPartyMemberGainedItemNfy(const sGU_PARTY_MEMBER_GAINED_ITEM_NFY& p)
{
    const wchar_t* name = PartyMemberName(p.hMember);
    if (!name)
        return;
    // Without a known item there is no name to look up, so the notice names the member alone.
    if (p.itemTblidx == kPartyNoHandle)
        PartyNotice("DST_PARTY_INVEN_ADD_UNDEFINED_ITEM_OTHER", std::wstring(name));
    else
        PartyNotice("DST_PARTY_GET_ITEM", std::wstring(name), std::wstring(Logic_GetItemName(p.itemTblidx)));
}

void PacketHandler_GSPartyMemberGainedKoldaNfy(const sGU_PARTY_MEMBER_GAINED_KOLDA_NFY& p)
{
    // The avatar's own gain needs no member lookup, as its texts name nobody.
    if (p.bIsAvatar == 1) {
        // The amounts are shown as sent; nothing is added up here. With dwTotal 1000, dwGained 260
        // and dwBonus 10, the text gets those three. With dwBonus 0 it gets dwTotal and dwShare,
        // and dwGained is not used.
        if (p.dwBonus)
            PartyNotice("DST_PARTY_GET_KOLDA_AND_BONUS", Logic_FormatKold(p.dwTotal), Logic_FormatKold(p.dwGained),
                        Logic_FormatKold(p.dwBonus));
        else
            PartyNotice("DST_PARTY_GET_KOLDA", Logic_FormatKold(p.dwTotal), Logic_FormatKold(p.dwShare));
        return;
    }
    const wchar_t* name = PartyMemberName(p.hMember);
    if (!name)
        return;
    // The same choice for another member, with the name in place of the total.
    if (p.dwBonus)
        PartyNotice("DST_PARTY_GET_KOLDA_OTHER_AND_BONUS", std::wstring(name), Logic_FormatKold(p.dwGained),
                    Logic_FormatKold(p.dwBonus));
    else
        PartyNotice("DST_PARTY_GET_KOLDA_OTHER", std::wstring(name), Logic_FormatKold(p.dwShare));
}

void PacketHandler_GSPartyChangeKoldaLootinMethodRes(const sGU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES& p)
{
    PartyMoneyLootChanged(p.byLootingMethod);
}

void PacketHandler_GSPartyKoldaLootingMethodChangedNfy(const sGU_PARTY_KOLDA_LOOTING_METHOD_CHANGED_NFY& p)
{
    PartyMoneyLootChanged(p.byLootingMethod);
}

void PacketHandler_GSPartyChangeItemLootinMethodRes(const sGU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES& p)
{
    PartyItemLootChanged(p.byLootingMethod);
}

void PacketHandler_GSPartyItemLootingMethodChangedNfy(const sGU_PARTY_ITEM_LOOTING_METHOD_CHANGED_NFY& p)
{
    PartyItemLootChanged(p.byLootingMethod);
}

// A refusal shows its message only; a success reaches the party. Its request took no lock.
void PacketHandler_GSPartyShareTargetRes(const sGU_PARTY_SHARETARGET_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_PARTY_SHARETARGET_RES));
        return;
    }
    // Reports only that the request succeeded; the targets themselves arrive with the notice
    // below.
    CQelSLEventGenerator::PartyShareTargetRes(kVyrResultOk);
}

void PacketHandler_GSPartyShareTargetNfy(const sGU_PARTY_SHARETARGET_NFY& p)
{
    // Carries every slot of the record at once, not a single changed target.
    CQelSLEventGenerator::PartyShareTargetNfy(ShareTargets(p.sharetargetInfo));
}

void PacketHandler_GSPartyDungeonDiffRes(const sGU_PARTY_DUNGEON_DIFF_RES& p)
{
    PartyDungeonChanged(p.eDiff);
}

void PacketHandler_GSPartyDungeonDiffNfy(const sGU_PARTY_DUNGEON_DIFF_NFY& p)
{
    PartyDungeonChanged(p.eDiff);
}

void PacketHandler_GSPartyDungeonInitRes(const CVyrResultReply<GU_PARTY_DUNGEON_INIT_RES>&)
{
    // Only the reply raises the reset message; the notice below shows the same text and leaves the
    // party's state alone.
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_DUNGEON_RESET, kPartyNoHandle, 0, 0);
    PartyNotice("DST_PARTY_DUNGEON_INITIALIZE");
}

void PacketHandler_GSPartyDungeonInitNfy(const sGU_PARTY_DUNGEON_INIT_NFY&)
{
    PartyNotice("DST_PARTY_DUNGEON_INITIALIZE");
}
