// The chat server's replies about chat itself: the entry's result, the
// server's goodbye, the seven kinds of chat line (a black-listed speaker's
// dropped), a whisper nobody took, the friend and black lists, the
// tournament's notices and bracket lists, and a character's new name.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "core/RwsDebugStream.h"
#include "shared/text/VyrText.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/packets/VyrChatPackets.h"
#include "VyrShared/VyrWire/packets/VyrFriendPackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace vyrchatpackethandler_detail {

constexpr std::size_t kNoticeUnits = 256;
constexpr std::size_t kNoticeCharacters = 255;
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr std::uint8_t kNoChannel = 255;

enum ESayKind : std::uint8_t {
    SAY_NORMAL = 0,
    SAY_TRADE = 1,
    SAY_FIND_PARTY = 2,
    SAY_GUILD = 3,
    SAY_PARTY = 4,
    SAY_WHISPER = 5,
    SAY_SHOUT = 6
};

template <std::size_t N>
std::wstring Name(const WireText<N>& name)
{
    return Vyr_FromWireText(name.Bytes());
}

// The units the line's count and the body both hold (at most 257).
// Departure [packet-body-checked]: a line's count is held against the body.
std::wstring Line(const SChatLineUnits& line)
{
    return Vyr_FromWireText({reinterpret_cast<const std::uint8_t*>(line.begin()), 2 * line.size()});
}

bool BlackListed(const std::wstring& name)
{
    CQelSLBlackList* list = Avatar_BlackList();
    return list && list->GetMemberbyName(name.c_str());
}

void Say(ESayKind kind, const std::wstring& name, const std::wstring& line, std::uint32_t serial,
         std::uint8_t channel = kNoChannel)
{
    CVyrEventGenerator::SayMessage(kind, name.c_str(), static_cast<std::uint16_t>(line.size()), line.c_str(), serial,
                                   channel);
}

// A line whose speaker the avatar has not black-listed.
template <class Packet>
void HeardLine(ESayKind kind, const Packet& p, std::uint8_t channel = kNoChannel)
{
    const std::wstring name = Name(p.awchSenderCharName);
    if (BlackListed(name))
        return;
    Say(kind, name, Line(p.awchMessage), p.hSubject, channel);
}

// UTF-16 up to its count, a 0 unit or a surrogate out of its pair, at most 255 characters.
std::wstring StrictText(std::span<const std::uint8_t> bytes, std::size_t units)
{
    const std::u16string raw = Vyr_PacketUnits(bytes.data(), static_cast<int>(bytes.size()), 0, units);
    std::wstring text = vyr_text::a_wstring(raw.c_str(), raw.size());
    if (text.size() > kNoticeCharacters)
        text.resize(kNoticeCharacters);
    return text;
}

// The block where the read packet holds it: the board reads it while the event is raised.
template <std::size_t N>
const sVARIABLE_DATA* Block(const WireRest<N>& rest)
{
    return reinterpret_cast<const sVARIABLE_DATA*>(rest.bytes.data());
}

// The chat server's success (300), else the reply's result shown under the
// name given, by default the reply's own.
template <class Reply>
bool ChatSucceeded(const Reply& p, eVyrOpcode shownAs = Reply::kOpcode)
{
    constexpr std::uint16_t kChatSuccess = 300;
    if (p.wResultCode == kChatSuccess)
        return true;
    Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(shownAs));
    return false;
}

} // namespace vyrchatpackethandler_detail

namespace vch = vyrchatpackethandler_detail;

void PacketHandler_TSChatEnterRes(const CVyrResultReply<TU_ENTER_CHAT_RES>& p)
{
    constexpr std::uint16_t kChatSuccess = 300;
    if (p.wResultCode != kChatSuccess)
        Vyr_ShowResult(p.wResultCode, "");
}

void PacketHandler_TSChatDisconnectNfy(const sTU_CHAT_DISCONNECT_NFY&)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->GetConnectData().sChatCon.bDisconnectNotified = 1;
}

void PacketHandler_TSChatMsgSay(const sTU_CHAT_MSG_SAY& p)
{
    vch::HeardLine(vch::SAY_NORMAL, p);
}

void PacketHandler_TSChatMsgShout(const sTU_CHAT_MSG_SHOUT& p)
{
    vch::HeardLine(vch::SAY_SHOUT, p);
}

void PacketHandler_TSChatMsgWhisper(const sTU_CHAT_MSG_WHISPER& p)
{
    const bool own = (p.byFlags & 1) != 0;
    const std::wstring name = vch::Name(p.awchCharName);
    // One the avatar sent names its receiver, whom the avatar chose to write to.
    if (!own && vch::BlackListed(name))
        return;
    vch::Say(vch::SAY_WHISPER, name, vch::Line(p.awchMessage), own ? 1 : vch::kNoSerial);
}

void PacketHandler_TSChatMsgWhisperFailNfy(const sTU_CHAT_MSG_WHISPER_FAIL_NFY& p)
{
    const std::wstring name = vch::Name(p.awchReceiverCharName);
    CQelSLEventGenerator::FormatSysMsg(vch::kNoSerial, "DST_CHAT_FAIL_TO_WHISPER_NO_TARGET", 0, name.c_str());
}

// Line type 1 is also the party's notice.
void PacketHandler_TSChatMsgParty(const sTU_CHAT_MSG_PARTY& p)
{
    const std::wstring name = vch::Name(p.awchSenderCharName);
    if (vch::BlackListed(name))
        return;
    const std::wstring line = vch::Line(p.awchMessage);
    vch::Say(vch::SAY_PARTY, name, line, p.hSubject);
    if (p.byChattingType == 1)
        CVyrEventGenerator::GroupNotify(0, line.c_str());
}

// Line type 2 is also the guild's notice.
void PacketHandler_TSChatMsgGuild(const sTU_CHAT_MSG_GUILD& p)
{
    const std::wstring name = vch::Name(p.awchSenderCharName);
    if (vch::BlackListed(name))
        return;
    const std::wstring line = vch::Line(p.awchMessage);
    vch::Say(vch::SAY_GUILD, name, line, vch::kNoSerial);
    if (p.byChattingType == 2)
        CVyrEventGenerator::GroupNotify(1, line.c_str());
}

void PacketHandler_TSChatMsgTrade(const sTU_CHAT_MSG_TRADE& p)
{
    vch::HeardLine(vch::SAY_TRADE, p, p.byChannelID);
}

void PacketHandler_TSChatMsgFindParty(const sTU_CHAT_MSG_FIND_PARTY& p)
{
    vch::HeardLine(vch::SAY_FIND_PARTY, p, p.byChannelID);
}

// Kind 1 is also shown on screen; kind 0 names a text of the table.
void PacketHandler_TUTolvar_Notice_Nfy(void* data, int length)
{
    sTU_TOLVAR_NOTICE_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const std::span<const std::uint8_t> text = p.TextBytes();
    if (p.byNoticeType == 1) {
        const std::wstring shown = vch::StrictText(text, p.TextUnits());
        CVyrEventGenerator::NotifyMessage(2, shown.c_str());
    }
    if (p.byNoticeType == 0) {
        CQelSLEventGenerator::TolvarNoticeNfy(0, p.TextIndex(), nullptr);
        return;
    }
    const std::wstring written = Vyr_PacketText(text.data(), static_cast<int>(text.size()), 0, vch::kNoticeUnits);
    CQelSLEventGenerator::TolvarNoticeNfy(p.byNoticeType, p.TextIndex(), written.c_str());
}

// A failed list is still passed on, its result shown first.
void PacketHandler_TUTolvarTournamentIndividualListRes(const sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES& p)
{
    vch::ChatSucceeded(p);
    CVyrEventGenerator::TolvarTournamentIndividualList(p.wListValue, p.byValue, p.wValue, vch::Block(p.sData));
}

void PacketHandler_TUTolvarTournamentIndividualInfoRes(const sTU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    CVyrEventGenerator::TolvarTournamentIndividualInfo(p.awValue.items.data(), vch::Block(p.sData));
}

void PacketHandler_TUTolvarTournamentTeamListRes(const sTU_TOLVAR_TOURNAMENT_TEAM_LIST_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    CVyrEventGenerator::TolvarTournamentTeamList(p.wListValue, p.byValue, p.wValue, vch::Block(p.sData));
}

// A failure shows under the team list's name.
void PacketHandler_TUTolvarTournamentTeamInfoRes(const sTU_TOLVAR_TOURNAMENT_TEAM_INFO_RES& p)
{
    if (!vch::ChatSucceeded(p, TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES))
        return;
    CVyrEventGenerator::TolvarTournamentTeamInfo(p.awValue.items.data(), vch::Block(p.sData));
}

void PacketHandler_CharNameChangedNfy(const sTU_CHAR_NAME_CHANGED_NFY& p)
{
    const std::wstring oldName = vch::Name(p.awchOldCharName);
    const std::wstring newName = vch::Name(p.awchNewCharName);
    CQelSLEventGenerator::ChangeCharName(p.charId, newName.c_str(), oldName.c_str());
}

namespace vyrchatpackethandler_detail {

// The event first, then the player's message naming the character.
void FriendMessage(const char* key, const std::wstring& name)
{
    CQelSLEventGenerator::FormatSysMsg(kNoSerial, key, 0, name.c_str());
}

const wchar_t* FriendName(std::uint32_t charId)
{
    CQelSLFriendList* friends = Avatar_FriendList();
    const sCommunityMember* member = friends ? friends->GetMemberbyKey(charId) : nullptr;
    return member ? member->wszMemberName : nullptr;
}

sFRIEND_FULL_INFO FullInfo(const SFriendListEntry& entry)
{
    sFRIEND_FULL_INFO info{};
    info.byFlag = entry.byFlag;
    std::copy(entry.abyReserved.bytes.begin(), entry.abyReserved.bytes.end(), info.abyReserved);
    info.charID = entry.charID;
    std::copy(entry.wchName.units.begin(), entry.wchName.units.end(), info.wchName);
    std::copy(entry.abyReserved2.bytes.begin(), entry.abyReserved2.bytes.end(), info.abyReserved2);
    return info;
}

} // namespace vyrchatpackethandler_detail

void PacketHandler_TUFreind_Add_Res(const sTU_FRIEND_ADD_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    const std::wstring name = vch::Name(p.wchName);
    CQelSLEventGenerator::FriendAddRes(300, name.c_str(), p.targetID);
    vch::FriendMessage("DST_FRIEND_MSG_FRIEND_ADD_RESULT", name);
}

void PacketHandler_TUFriend_Del_Res(const sTU_FRIEND_DEL_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    CQelSLEventGenerator::FriendDelRes(300, p.targetID);
    vch::FriendMessage("DST_FRIEND_MSG_FRIEND_DEL_RESULT", vch::Name(p.wchName));
}

// The black list takes the friend under the name its friend record had.
// Departure [moved-friend-named-by-the-reply]: a friend the list does not hold is blocked under the
// name the reply carries, where the message would carry an empty name and the black list would keep
// a member without one.
void PacketHandler_TUFriend_Move_Res(const sTU_FRIEND_MOVE_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    const wchar_t* kept = vch::FriendName(p.targetID);
    const std::wstring name = kept ? kept : vch::Name(p.wchName);
    CQelSLEventGenerator::FriendMoveRes(300, p.targetID, name.c_str());
    vch::FriendMessage("DST_FRIEND_MSG_FRIEND_MOVE_RESULT", vch::Name(p.wchName));
}

void PacketHandler_TUFriend_List_Info(const sTU_FRIEND_LIST_INFO& p)
{
    std::array<sFRIEND_FULL_INFO, std::tuple_size_v<decltype(p.asInfo.items)>> entries{};
    std::transform(p.asInfo.begin(), p.asInfo.end(), entries.begin(), vch::FullInfo);
    CQelSLEventGenerator::FriendListInfo(static_cast<std::uint8_t>(p.asInfo.size()), entries.data());
}

void PacketHandler_TUFriend_BlackAdd_Res(const sTU_FRIEND_BLACK_ADD_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    const std::wstring name = vch::Name(p.wchName);
    CQelSLEventGenerator::BlackListAddRes(300, name.c_str(), p.targetID);
    vch::FriendMessage("DST_FRIEND_MSG_BLACK_ADD_RESULT", name);
}

void PacketHandler_TUFriend_BlackDel_Res(const sTU_FRIEND_BLACK_DEL_RES& p)
{
    if (!vch::ChatSucceeded(p))
        return;
    CQelSLEventGenerator::BlackListDelRes(300, p.targetID);
    vch::FriendMessage("DST_FRIEND_MSG_BLACK_DEL_RESULT", vch::Name(p.wchName));
}

void PacketHandler_TUFriend_Info(const sTU_FRIEND_INFO& p)
{
    const SFriendInfoRecord& r = p.sInfo;
    const sFRIEND_INFO info{r.charID, r.hHandle, r.byClass, r.byChannel, r.byLevel, r.byReserved, r.mapTblidx};
    CQelSLEventGenerator::FriendInfo(info, p.bIsFirst != 0);
}

void PacketHandler_TUFriend_Info_Change(const sTU_FRIEND_INFO_CHANGE& p)
{
    CQelSLEventGenerator::FriendInfoChange(p.targetID, p.byChangeType, p.dwChangeValue);
}

namespace vyrchatpackethandler_detail {

CQelGuild* Guild()
{
    return Avatar_Guild();
}

// A member's alarm names it as the guild stored it. False, with the debug
// line, when the guild does not hold the member: its notice then does nothing.
bool MemberAlarm(const char* key, std::uint32_t charId)
{
    CQelGuild* guild = Guild();
    const sGuildMember* member = guild ? guild->GetMemberbyKey(charId) : nullptr;
    if (!member) {
        RWS_WARNING(false, "Not exist guild member of charID : " << charId);
        return false;
    }
    CQelSLEventGenerator::FormatSysMsg(kNoSerial, key, 0, std::wstring(member->wszMemberName));
    return true;
}

// The guild object reads a record by its own offsets: the record's bytes.
template <class Record>
CQelBodyWriter RecordBytes(const Record& record)
{
    CQelBodyWriter bytes;
    record.Write(bytes);
    return bytes;
}

} // namespace vyrchatpackethandler_detail

// The guild record; its notice rides in it, up to its first 0 unit.
void PacketHandler_TUGuild_Info(const sTU_GUILD_INFO& p)
{
    const sGUILD_INFO& info = p.guildInfo;
    const auto units = static_cast<std::uint32_t>(std::min(info.awchNotice.View().size(), vch::kNoticeUnits));
    CQelSLEventGenerator::SLGuildEvent(22, units, info.awchNoticeWriter.units.data(), info.awchNotice.units.data());
    CQelSLEventGenerator::SLGuildEvent(0, 0xFFFFFFFF, vch::RecordBytes(info).Data(), nullptr);
}

// The avatar's own record comes without its position: the area is the one
// its character's summary in the lobby names.
void PacketHandler_TUGuild_MemberInfo(const sTU_GUILD_MEMBER_INFO& p)
{
    CQelSLEventGenerator::SLGuildEvent(1, 0xFFFFFFFF, vch::RecordBytes(p.guildMemberInfo).Data(), nullptr);
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    const std::uint32_t me = sl && sl->GetAvatarInfo() ? sl->GetAvatarInfo()->sCharPf.charId : 0xFFFFFFFF;
    if (p.guildMemberInfo.charId != me)
        return;
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    const std::uint8_t farm = lobbies ? lobbies->GetSelectedServerHandle() : 0xFF;
    CLobby* lobby = lobbies ? lobbies->GetLobby(farm) : nullptr;
    if (!lobby) {
        RWS_WARNING(false, "Not exist lobby infomation of server handle : " << static_cast<int>(farm));
        return;
    }
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    sLOBBY_CHARACTER* character = index <= 7 ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFF) {
        RWS_WARNING(false, "Not exist character of index : " << static_cast<int>(index));
        return;
    }
    const std::uint32_t area = character->tSummary.dwMapInfoIndex;
    CQelSLEventGenerator::SLGuildEvent(10, me, &area, nullptr);
}

void PacketHandler_TUGuild_Member_Joined_Nfy(const sTU_GUILD_MEMBER_JOINED_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(1, 0xFFFFFFFF, vch::RecordBytes(p.guildMemberInfo).Data(), nullptr);
    vch::FriendMessage("DST_GUILD_NEW_MEMBER", vch::Name(p.guildMemberInfo.wszMemberName));
}

void PacketHandler_TUGuild_Disband_Nfy(const sTU_GUILD_DISBAND_NFY&)
{
    CQelSLEventGenerator::SLGuildEvent(9, 0xFFFFFFFF, nullptr, nullptr);
    CQelSLEventGenerator::FormatSysMsg(vch::kNoSerial, "DST_GUILD_DISBAND", 0, L"");
}

void PacketHandler_TUGuild_Member_Left_Nfy(const sTU_GUILD_MEMBER_LEFT_NFY& p)
{
    if (vch::MemberAlarm("DST_GUILD_LEAVE_MEMBER", p.targetMemberCharId))
        CQelSLEventGenerator::SLGuildEvent(2, p.targetMemberCharId, nullptr, nullptr);
}

void PacketHandler_TUGuild_Member_Kicked_Out_Nfy(const sTU_GUILD_MEMBER_KICKED_OUT_NFY& p)
{
    if (vch::MemberAlarm("DST_GUILD_KICKOUT_MEMBER", p.targetMemberCharId))
        CQelSLEventGenerator::SLGuildEvent(2, p.targetMemberCharId, nullptr, nullptr);
}

void PacketHandler_TUGuild_MemberOnlineNfy(const sTU_GUILD_MEMBER_ONLINE_NFY& p)
{
    if (vch::MemberAlarm("DST_GUILD_ONLINE_MEMBER", p.memberCharId))
        CQelSLEventGenerator::SLGuildEvent(15, p.memberCharId, &p.newMapNameTblidx, nullptr);
}

void PacketHandler_TUGuild_MemberOfflineNfy(const sTU_GUILD_MEMBER_OFFLINE_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(16, p.targetMemberCharId, nullptr, nullptr);
}

// The writer's name, then as many of the notice's units as its count and the body both hold, at most 256.
void PacketHandler_TUGuild_changeNotice_Nfy(const sTU_GUILD_CHANGE_NOTICE_NFY& p)
{
    CQelSLEventGenerator::SLGuildEvent(22, static_cast<std::uint32_t>(p.awchNotice.size()), p.awchCharName.units.data(),
                                       p.awchNotice.begin());
    if (CQelGuild* guild = vch::Guild(); guild && guild->IsHaveGroup())
        CQelSLEventGenerator::FormatSysMsg(vch::kNoSerial, "DST_GUILD_CHANGED_GUILD_NOTICE", 0, L"");
}
