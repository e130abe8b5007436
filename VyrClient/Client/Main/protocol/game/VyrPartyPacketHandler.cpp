// The game server's party replies and notices: creation and disbanding, invitations, members joining, leaving,
// kicked out and leading, their levels, classes and places, the loot rules, what members gain, the shared targets
// and the party dungeon's difficulty. Each becomes the party's simulation messages and, where the player is told,
// a system message.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/QelCompress.h"

#include <cstring>
#include <span>
#include <string>

namespace vyrpartypackethandler_detail {

constexpr std::uint32_t kPartyNoHandle = 0xFFFFFFFF;
constexpr std::size_t kPartyNameUnits = 9;
constexpr std::size_t kPartyCharNameUnits = 17;
constexpr std::size_t kPartyMemberRecordSize = 77;

const std::uint8_t* PartyBytes(const void* data)
{
    return static_cast<const std::uint8_t*>(data);
}

std::wstring PartyText(const void* data, std::size_t offset, std::size_t units)
{
    return Vyr_FromWireText(std::span<const std::uint8_t>(PartyBytes(data) + offset, units * 2));
}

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

void PartyNotice(const char* key)
{
    CQelSLEventGenerator::SysMsg(kPartyNoHandle, key, 0);
}

template <typename... A>
void PartyNotice(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kPartyNoHandle, key, 0, args...);
}

// A member as the party packets carry it.
void AddPartyMember(const std::uint8_t* record)
{
    const std::wstring name = PartyText(record, 4, kPartyCharNameUnits);
    CQelSLEventGenerator::PartyMemberAdd(
        Vyr_Read<std::uint32_t>(record, 0), name.c_str(), record[38], record[39], record[40],
        Vyr_Read<std::int32_t>(record, 41), Vyr_Read<std::int32_t>(record, 45), Vyr_Read<std::uint16_t>(record, 49),
        Vyr_Read<std::uint16_t>(record, 51), Vyr_Read<std::uint32_t>(record, 57), Vyr_Read<std::uint32_t>(record, 61),
        Vyr_Read<float>(record, 65), Vyr_Read<float>(record, 69), Vyr_Read<float>(record, 73));
}

// The avatar's own record: its handle and name, no world, nothing else.
void AddAvatarMember(const CQelSobAvatar& avatar)
{
    CQelSLEventGenerator::PartyMemberAdd(avatar.GetSerialID(), Logic_GetAvatarName(), 0, 0, 0, 0, 0, 0, 0,
                                         kPartyNoHandle, kPartyNoHandle, 0.0f, 0.0f, 0.0f);
}

// Left, kicked out, or the kick the avatar asked for: the member's farewell, then its removal.
void PartyMemberGone(std::uint32_t handle)
{
    if (const wchar_t* name = PartyMemberName(handle)) {
        PartyNotice("DST_PARTY_LEAVE", std::wstring(name));
        CQelSLEventGenerator::PartyMemberDel(handle);
    }
}

void PartyLeaderChanged(std::uint32_t handle)
{
    if (const wchar_t* name = PartyMemberName(handle)) {
        PartyNotice("DST_PARTY_CHANGE_LEADER", std::wstring(name));
        CQelSLEventGenerator::PartyLeaderChange(handle);
    }
}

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
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_DUNGEON, kPartyNoHandle, difficulty, 0);
    static const char* const kKeys[] = {"DST_PARTY_DUNGEON_CHANGE_NORMAL", "DST_PARTY_DUNGEON_CHANGE_HARD",
                                        "DST_PARTY_DUNGEON_CHANGE_LEGENDARY", "DST_PARTY_DUNGEON_CHANGE_HERO"};
    if (difficulty < std::size(kKeys))
        PartyNotice(kKeys[difficulty]);
}

} // namespace vyrpartypackethandler_detail

using namespace vyrpartypackethandler_detail;

void PacketHandler_GSPartyCreateRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5145, "GU_PARTY_CREATE_RES"))
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::wstring name = PartyText(data, 4, kPartyNameUnits);
    CQelSLEventGenerator::PartyCreate(name.c_str());
    AddAvatarMember(*avatar);
    CQelSLEventGenerator::PartyLeaderChange(avatar->GetSerialID());
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_MONEY_LOOT, kPartyNoHandle, 0, 0);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_ITEM_LOOT, kPartyNoHandle, 0, 0);
    CQelSLEventGenerator::TSParty();
}

void PacketHandler_GSPartyDisbandRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5146, "GU_PARTY_DISBAND_RES"))
        CQelSLEventGenerator::PartyDisband();
}

void PacketHandler_GSPartyDisbandNfy(void*, int)
{
    CQelSLEventGenerator::PartyDisband();
}

void PacketHandler_GSPartyInviteRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5156, "GU_PARTY_INVITE_RES"))
        PartyNotice("DST_PARTY_INVITE_SUCCESS", PartyText(data, 4, kPartyCharNameUnits));
}

// The box's answer goes back to the server from the message-box manager.
void PacketHandler_GSPartyInviteNfy(void* data, int)
{
    const std::wstring inviter = PartyText(data, 2, kPartyCharNameUnits);
    if (inviter.empty())
        return;
    const std::wstring text = Vyr_FormatDisplayText("DST_PARTY_PARTY_INVITE", {inviter});
    CVyrEventGenerator::MsgBoxShow("DST_PARTY_PARTY_INVITE", text.empty() ? nullptr : text.c_str(), 1, 0, 0.0f, nullptr,
                                   nullptr, 0, 0);
}

void PacketHandler_GSPartyResponseInvitationRes(void* data, int)
{
    Vyr_ReplyFailed(data, 5147, "GU_PARTY_RESPONSE_INVITATION_RES");
}

void PacketHandler_GSPartyMemberJoinedNfy(void* data, int)
{
    AddPartyMember(PartyBytes(data) + 2);
    PartyNotice("DST_PARTY_NEW_MEMBER", PartyText(data, 2 + 4, kPartyCharNameUnits));
}

// The whole party at once, as the avatar joins it or the world changes; a count past the bytes present is cut.
void PacketHandler_GSPartyInfo(void* data, int size)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::wstring name = PartyText(data, 2, kPartyNameUnits);
    CQelSLEventGenerator::PartyCreate(name.c_str());
    const std::size_t present = size > 56 ? (static_cast<std::size_t>(size) - 56) / kPartyMemberRecordSize : 0;
    const std::size_t count = std::min<std::size_t>(PartyBytes(data)[55], present);
    for (std::size_t i = 0; i < count; ++i)
        AddPartyMember(PartyBytes(data) + 56 + i * kPartyMemberRecordSize);
    AddAvatarMember(*avatar);
    CQelSLEventGenerator::PartyLeaderChange(Vyr_Read<std::uint32_t>(data, 24));
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_ITEM_LOOT, kPartyNoHandle, PartyBytes(data)[28], 0);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_MONEY_LOOT, kPartyNoHandle, PartyBytes(data)[29], 0);
    sSHARETARGET_INFO targets;
    std::memcpy(&targets, PartyBytes(data) + 30, sizeof targets);
    CQelSLEventGenerator::PartyShareTargetNfy(targets);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_DUNGEON, kPartyNoHandle, Vyr_Read<std::uint32_t>(data, 50), 0);
}

void PacketHandler_GSPartyInviteDeclinedNfy(void* data, int)
{
    PartyNotice("DST_PARTY_INVITE_DECLINE", PartyText(data, 2, kPartyCharNameUnits));
}

void PacketHandler_GSPartyInviteExpiredNfy(void* data, int)
{
    PartyNotice("DST_PARTY_INVITE_DECLINE", PartyText(data, 2, kPartyCharNameUnits));
}

void PacketHandler_GSPartyLeaveRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5155, "GU_PARTY_LEAVE_RES"))
        return;
    CQelSLEventGenerator::PartyLeaderChange(kPartyNoHandle);
    CQelSLEventGenerator::PartyDisband();
}

void PacketHandler_GSPartyMemberLeftNfy(void* data, int)
{
    PartyMemberGone(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSPartyKickOutRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5148, "GU_PARTY_KICK_OUT_RES"))
        PartyMemberGone(Vyr_Read<std::uint32_t>(data, 4));
}

void PacketHandler_GSPartyMemberKickedOutNfy(void* data, int)
{
    PartyMemberGone(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSPartyChangeLeaderRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5150, "GU_PARTY_CHANGE_LEADER_RES"))
        PartyLeaderChanged(Vyr_Read<std::uint32_t>(data, 4));
}

void PacketHandler_GSPartyChangedLeaderNfy(void* data, int)
{
    PartyLeaderChanged(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSPartyLevelUp(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    const sPartyMember* member = PartyMember(handle);
    if (!member)
        return;
    const std::uint16_t lp = member->wCurLP, ep = member->wCurEP;
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_LEVEL, handle, PartyBytes(data)[6], 0);
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_LP, handle, lp, Vyr_Read<std::int32_t>(data, 7));
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_EP, handle, ep, Vyr_Read<std::uint16_t>(data, 11));
}

void PacketHandler_GSPartyChangeClass(void* data, int)
{
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_CLASS, Vyr_Read<std::uint32_t>(data, 2), PartyBytes(data)[6], 0);
}

void PacketHandler_GSPartyMember_LocationNfy(void* data, int)
{
    _compressedLocation packed;
    std::memcpy(&packed, PartyBytes(data) + 14, sizeof packed);
    RwV3d pos;
    QelLocationDecompress(&packed, &pos.x, &pos.y, &pos.z);
    CQelSLEventGenerator::PartyMemberLocation(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 10),
                                              Vyr_Read<std::uint32_t>(data, 6), pos);
}

void PacketHandler_GSPartyMemberGainedItemNfy(void* data, int)
{
    const wchar_t* name = PartyMemberName(Vyr_Read<std::uint32_t>(data, 2));
    if (!name)
        return;
    const std::uint32_t item = Vyr_Read<std::uint32_t>(data, 6);
    if (item == kPartyNoHandle)
        PartyNotice("DST_PARTY_INVEN_ADD_UNDEFINED_ITEM_OTHER", std::wstring(name));
    else
        PartyNotice("DST_PARTY_GET_ITEM", std::wstring(name), std::wstring(Logic_GetItemName(item)));
}

void PacketHandler_GSPartyMemberGainedKoldaNfy(void* data, int)
{
    const std::uint32_t share = Vyr_Read<std::uint32_t>(data, 7), gained = Vyr_Read<std::uint32_t>(data, 11);
    const std::uint32_t bonus = Vyr_Read<std::uint32_t>(data, 15), total = Vyr_Read<std::uint32_t>(data, 19);
    if (PartyBytes(data)[6] == 1) {
        if (bonus)
            PartyNotice("DST_PARTY_GET_KOLDA_AND_BONUS", Logic_FormatKold(total), Logic_FormatKold(gained),
                        Logic_FormatKold(bonus));
        else
            PartyNotice("DST_PARTY_GET_KOLDA", Logic_FormatKold(total), Logic_FormatKold(share));
        return;
    }
    const wchar_t* name = PartyMemberName(Vyr_Read<std::uint32_t>(data, 2));
    if (!name)
        return;
    if (bonus)
        PartyNotice("DST_PARTY_GET_KOLDA_OTHER_AND_BONUS", std::wstring(name), Logic_FormatKold(gained),
                    Logic_FormatKold(bonus));
    else
        PartyNotice("DST_PARTY_GET_KOLDA_OTHER", std::wstring(name), Logic_FormatKold(share));
}

void PacketHandler_GSPartyChangeKoldaLootinMethodRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5116, "GU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES"))
        PartyMoneyLootChanged(PartyBytes(data)[4]);
}

void PacketHandler_GSPartyKoldaLootingMethodChangedNfy(void* data, int)
{
    PartyMoneyLootChanged(PartyBytes(data)[2]);
}

void PacketHandler_GSPartyChangeItemLootinMethodRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5118, "GU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES"))
        PartyItemLootChanged(PartyBytes(data)[4]);
}

void PacketHandler_GSPartyItemLootingMethodChangedNfy(void* data, int)
{
    PartyItemLootChanged(PartyBytes(data)[2]);
}

// The party hears the server's own result, not a fixed success; its request took no lock.
void PacketHandler_GSPartyShareTargetRes(void* data, int)
{
    Vyr_ReplyFailed(data, 0, "GU_PARTY_SHARETARGET_RES");
    CQelSLEventGenerator::PartyShareTargetRes(Vyr_Read<std::uint16_t>(data, 2));
}

void PacketHandler_GSPartyShareTargetNfy(void* data, int)
{
    sSHARETARGET_INFO targets;
    std::memcpy(&targets, PartyBytes(data) + 2, sizeof targets);
    CQelSLEventGenerator::PartyShareTargetNfy(targets);
}

void PacketHandler_GSPartyDungeonDiffRes(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5369, "GU_PARTY_DUNGEON_DIFF_RES"))
        PartyDungeonChanged(Vyr_Read<std::uint32_t>(data, 4));
}

void PacketHandler_GSPartyDungeonDiffNfy(void* data, int)
{
    PartyDungeonChanged(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSPartyDungeonInitRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5371, "GU_PARTY_DUNGEON_INIT_RES"))
        return;
    CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_DUNGEON_RESET, kPartyNoHandle, 0, 0);
    PartyNotice("DST_PARTY_DUNGEON_INITIALIZE");
}

void PacketHandler_GSPartyDungeonInitNfy(void*, int)
{
    PartyNotice("DST_PARTY_DUNGEON_INITIALIZE");
}
