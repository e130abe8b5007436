// The chat server's replies about chat itself: the entry's result, the
// server's goodbye, the seven kinds of chat line (a black-listed speaker's
// dropped), a whisper nobody took, the friend and black lists, the
// tournament's notices and bracket lists, and a character's new name.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "shared/text/VyrText.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"

#include <algorithm>
#include <span>
#include <string>

namespace vyrchatpackethandler_detail {

constexpr std::size_t kNameUnits = 17;
constexpr std::size_t kLineUnits = 257;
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

const std::uint8_t* Bytes(const void* data)
{
    return static_cast<const std::uint8_t*>(data);
}

std::wstring Name(const void* data, int length, std::size_t offset)
{
    return Vyr_PacketText(data, length, offset, kNameUnits);
}

// The line's n units (at most 257) after its count.
std::wstring Line(const void* data, int length, std::size_t countAt)
{
    const std::size_t units = std::min<std::size_t>(Vyr_Read<std::uint16_t>(data, countAt), kLineUnits);
    return Vyr_PacketText(data, length, countAt + 2, units);
}

bool BlackListed(const std::wstring& name)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSLBlackList* list = avatar ? avatar->GetBlackList() : nullptr;
    return list && list->GetMemberbyName(name.c_str());
}

void Say(ESayKind kind, const std::wstring& name, const std::wstring& line, std::uint32_t serial,
         std::uint8_t channel = kNoChannel)
{
    CVyrEventGenerator::SayMessage(kind, name.c_str(), static_cast<std::uint16_t>(line.size()), line.c_str(), serial,
                                   channel);
}

// A line whose speaker the avatar has not black-listed.
void HeardLine(ESayKind kind, void* data, int length, std::size_t nameAt, std::size_t countAt, std::uint32_t serial,
               std::uint8_t channel = kNoChannel)
{
    const std::wstring name = Name(data, length, nameAt);
    if (BlackListed(name))
        return;
    Say(kind, name, Line(data, length, countAt), serial, channel);
}

// UTF-16 up to its count, a 0 unit or a surrogate out of its pair, at most 255 characters.
std::wstring StrictText(const void* data, int length, std::size_t offset, std::size_t units)
{
    const std::u16string raw = Vyr_PacketUnits(data, length, offset, units);
    std::wstring text = vyr_text::a_wstring(raw.c_str(), raw.size());
    if (text.size() > kNoticeCharacters)
        text.resize(kNoticeCharacters);
    return text;
}

sVARIABLE_DATA* Block(void* data, std::size_t offset)
{
    return reinterpret_cast<sVARIABLE_DATA*>(static_cast<std::uint8_t*>(data) + offset);
}

} // namespace vyrchatpackethandler_detail

namespace vch = vyrchatpackethandler_detail;

void PacketHandler_TSChatEnterRes(void* data, int)
{
    Vyr_ChatReplySucceeded(data, "");
}

void PacketHandler_TSChatDisconnectNfy(void*, int)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->GetConnectData().sChatCon.bDisconnectNotified = 1;
}

// u32 speaker, name, u16 n, the line.
void PacketHandler_TSChatMsgSay(void* data, int length)
{
    vch::HeardLine(vch::SAY_NORMAL, data, length, 6, 40, Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_TSChatMsgShout(void* data, int length)
{
    vch::HeardLine(vch::SAY_SHOUT, data, length, 6, 40, Vyr_Read<std::uint32_t>(data, 2));
}

// u8 flags (bit 0: the avatar sent it), the other party's name, u16 n, the line.
void PacketHandler_TSChatMsgWhisper(void* data, int length)
{
    const bool own = (vch::Bytes(data)[2] & 1) != 0;
    const std::wstring name = vch::Name(data, length, 3);
    // One the avatar sent names its receiver, whom the avatar chose to write to.
    if (!own && vch::BlackListed(name))
        return;
    vch::Say(vch::SAY_WHISPER, name, vch::Line(data, length, 37), own ? 1 : vch::kNoSerial);
}

void PacketHandler_TSChatMsgWhisperFailNfy(void* data, int length)
{
    const std::wstring name = vch::Name(data, length, 2);
    CQelSLEventGenerator::FormatSysMsg(vch::kNoSerial, "DST_CHAT_FAIL_TO_WHISPER_NO_TARGET", 0, name.c_str());
}

// u32 speaker, name, u8 line type (1: also the party's notice), u16 n, the line.
void PacketHandler_TSChatMsgParty(void* data, int length)
{
    const std::wstring name = vch::Name(data, length, 6);
    if (vch::BlackListed(name))
        return;
    const std::wstring line = vch::Line(data, length, 41);
    vch::Say(vch::SAY_PARTY, name, line, Vyr_Read<std::uint32_t>(data, 2));
    if (vch::Bytes(data)[40] == 1)
        CVyrEventGenerator::GroupNotify(0, line.c_str());
}

// Name, u8 line type (2: also the guild's notice), u16 n, the line.
void PacketHandler_TSChatMsgGuild(void* data, int length)
{
    const std::wstring name = vch::Name(data, length, 2);
    if (vch::BlackListed(name))
        return;
    const std::wstring line = vch::Line(data, length, 37);
    vch::Say(vch::SAY_GUILD, name, line, vch::kNoSerial);
    if (vch::Bytes(data)[36] == 2)
        CVyrEventGenerator::GroupNotify(1, line.c_str());
}

// u32 speaker, u8 channel, name, u16 n, the line.
void PacketHandler_TSChatMsgTrade(void* data, int length)
{
    vch::HeardLine(vch::SAY_TRADE, data, length, 7, 41, Vyr_Read<std::uint32_t>(data, 2), vch::Bytes(data)[6]);
}

void PacketHandler_TSChatMsgFindParty(void* data, int length)
{
    vch::HeardLine(vch::SAY_FIND_PARTY, data, length, 7, 41, Vyr_Read<std::uint32_t>(data, 2), vch::Bytes(data)[6]);
}

// u8 kind, then a text-table index (kind 0) or u8 n and the text from byte 4.
void PacketHandler_TUTolvar_Notice_Nfy(void* data, int length)
{
    const std::uint8_t kind = vch::Bytes(data)[2];
    if (kind == 1) {
        const std::wstring shown = vch::StrictText(data, length, 4, vch::Bytes(data)[3]);
        CVyrEventGenerator::NotifyMessage(2, shown.c_str());
    }
    const std::uint32_t index = length >= 7 ? Vyr_Read<std::uint32_t>(data, 3) : 0;
    if (kind == 0) {
        CQelSLEventGenerator::TolvarNoticeNfy(0, index, nullptr);
        return;
    }
    const std::wstring text = Vyr_PacketText(data, length, 4, vch::kNoticeUnits);
    CQelSLEventGenerator::TolvarNoticeNfy(kind, index, text.c_str());
}

// A failed list is still passed on, its result shown first.
void PacketHandler_TUTolvarTournamentIndividualListRes(void* data, int)
{
    Vyr_UnlockReply(7062);
    Vyr_ChatReplySucceeded(data, "TU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES");
    CVyrEventGenerator::TolvarTournamentIndividualList(Vyr_Read<std::uint16_t>(data, 4), vch::Bytes(data)[6],
                                                       Vyr_Read<std::uint16_t>(data, 7), vch::Block(data, 9));
}

void PacketHandler_TUTolvarTournamentIndividualInfoRes(void* data, int)
{
    Vyr_UnlockReply(7063);
    if (!Vyr_ChatReplySucceeded(data, "TU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES"))
        return;
    const std::uint16_t values[2] = {Vyr_Read<std::uint16_t>(data, 4), Vyr_Read<std::uint16_t>(data, 6)};
    CVyrEventGenerator::TolvarTournamentIndividualInfo(values, vch::Block(data, 8));
}

void PacketHandler_TUTolvarTournamentTeamListRes(void* data, int)
{
    Vyr_UnlockReply(7064);
    if (!Vyr_ChatReplySucceeded(data, "TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES"))
        return;
    CVyrEventGenerator::TolvarTournamentTeamList(Vyr_Read<std::uint16_t>(data, 4), vch::Bytes(data)[6],
                                                 Vyr_Read<std::uint16_t>(data, 7), vch::Block(data, 9));
}

void PacketHandler_TUTolvarTournamentTeamInfoRes(void* data, int)
{
    Vyr_UnlockReply(7065);
    if (!Vyr_ChatReplySucceeded(data, "TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES"))
        return;
    const std::uint16_t values[2] = {Vyr_Read<std::uint16_t>(data, 4), Vyr_Read<std::uint16_t>(data, 6)};
    CVyrEventGenerator::TolvarTournamentTeamInfo(values, vch::Block(data, 8));
}

// u32 character, old name, new name.
void PacketHandler_CharNameChangedNfy(void* data, int length)
{
    const std::wstring oldName = vch::Name(data, length, 6);
    const std::wstring newName = vch::Name(data, length, 40);
    CQelSLEventGenerator::ChangeCharName(Vyr_Read<std::uint32_t>(data, 2), newName.c_str(), oldName.c_str());
}

namespace vyrchatpackethandler_detail {

// The event first, then the player's message naming the character.
bool FriendReply(void* data, int replyOpcode, const char* fallback)
{
    Vyr_UnlockReply(replyOpcode);
    return Vyr_ChatReplySucceeded(data, fallback);
}

void FriendMessage(const char* key, const std::wstring& name)
{
    CQelSLEventGenerator::FormatSysMsg(kNoSerial, key, 0, name.c_str());
}

const wchar_t* FriendName(std::uint32_t charId)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSLFriendList* friends = avatar ? avatar->GetFriendList() : nullptr;
    const sCommunityMember* member = friends ? friends->GetMemberbyKey(charId) : nullptr;
    return member ? member->wszMemberName : nullptr;
}

} // namespace vyrchatpackethandler_detail

// Result, name, u32 character.
void PacketHandler_TUFreind_Add_Res(void* data, int length)
{
    if (!vch::FriendReply(data, 7043, "TU_FRIEND_ADD_RES"))
        return;
    const std::wstring name = vch::Name(data, length, 4);
    CQelSLEventGenerator::FriendAddRes(300, name.c_str(), Vyr_Read<std::uint32_t>(data, 38));
    vch::FriendMessage("DST_FRIEND_MSG_FRIEND_ADD_RESULT", name);
}

// Result, u32 character, name.
void PacketHandler_TUFriend_Del_Res(void* data, int length)
{
    if (!vch::FriendReply(data, 7044, "TU_FRIEND_DEL_RES"))
        return;
    CQelSLEventGenerator::FriendDelRes(300, Vyr_Read<std::uint32_t>(data, 4));
    vch::FriendMessage("DST_FRIEND_MSG_FRIEND_DEL_RESULT", vch::Name(data, length, 8));
}

// The black list takes the friend under the name its friend record had.
void PacketHandler_TUFriend_Move_Res(void* data, int length)
{
    if (!vch::FriendReply(data, 7045, "TU_FRIEND_MOVE_RES"))
        return;
    const auto id = Vyr_Read<std::uint32_t>(data, 4);
    const wchar_t* kept = vch::FriendName(id);
    const std::wstring name = kept ? kept : vch::Name(data, length, 8);
    CQelSLEventGenerator::FriendMoveRes(300, id, name.c_str());
    vch::FriendMessage("DST_FRIEND_MSG_FRIEND_MOVE_RESULT", vch::Name(data, length, 8));
}

// u8 count, then the 44-byte entries the packet holds.
void PacketHandler_TUFriend_List_Info(void* data, int length)
{
    const std::size_t held = static_cast<std::size_t>(length) > 3 ? (length - 3) / sizeof(sFRIEND_FULL_INFO) : 0;
    const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(vch::Bytes(data)[2], held));
    CQelSLEventGenerator::FriendListInfo(count, reinterpret_cast<const sFRIEND_FULL_INFO*>(vch::Bytes(data) + 3));
}

void PacketHandler_TUFriend_BlackAdd_Res(void* data, int length)
{
    if (!vch::FriendReply(data, 7047, "TU_FRIEND_BLACK_ADD_RES"))
        return;
    const std::wstring name = vch::Name(data, length, 4);
    CQelSLEventGenerator::BlackListAddRes(300, name.c_str(), Vyr_Read<std::uint32_t>(data, 38));
    vch::FriendMessage("DST_FRIEND_MSG_BLACK_ADD_RESULT", name);
}

void PacketHandler_TUFriend_BlackDel_Res(void* data, int length)
{
    if (!vch::FriendReply(data, 7048, "TU_FRIEND_BLACK_DEL_RES"))
        return;
    CQelSLEventGenerator::BlackListDelRes(300, Vyr_Read<std::uint32_t>(data, 4));
    vch::FriendMessage("DST_FRIEND_MSG_BLACK_DEL_RESULT", vch::Name(data, length, 8));
}

// The 16-byte record, then the initial-information flag.
void PacketHandler_TUFriend_Info(void* data, int)
{
    CQelSLEventGenerator::FriendInfo(Vyr_Read<sFRIEND_INFO>(data, 2), vch::Bytes(data)[18] != 0);
}

void PacketHandler_TUFriend_Info_Change(void* data, int)
{
    CQelSLEventGenerator::FriendInfoChange(Vyr_Read<std::uint32_t>(data, 2), vch::Bytes(data)[6],
                                           Vyr_Read<std::uint32_t>(data, 7));
}

namespace vyrchatpackethandler_detail {

constexpr std::size_t kNoticeWriter = 94, kNoticeText = 128;

CQelGuild* Guild()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetGuild() : nullptr;
}

// The units of a text field up to its first 0, at most max.
std::uint32_t Units(const void* data, int length, std::size_t at, std::size_t max)
{
    std::uint32_t n = 0;
    while (n < max && at + 2 * (n + 1) <= static_cast<std::size_t>(length) &&
           Vyr_Read<std::uint16_t>(data, at + 2 * n) != 0)
        ++n;
    return n;
}

// A member's alarm names it as the guild stored it; nothing without the member.
void MemberAlarm(const char* key, std::uint32_t charId)
{
    CQelGuild* guild = Guild();
    const sGuildMember* member = guild ? guild->GetMemberbyKey(charId) : nullptr;
    if (member)
        CQelSLEventGenerator::FormatSysMsg(kNoSerial, key, 0, member->wszMemberName);
}

} // namespace vyrchatpackethandler_detail

// The guild record after the opcode; its notice rides in it.
void PacketHandler_TUGuild_Info(void* data, int length)
{
    const auto* record = vch::Bytes(data) + 2;
    const int left = length - 2;
    CQelSLEventGenerator::SLGuildEvent(22, vch::Units(record, left, vch::kNoticeText, vch::kNoticeUnits),
                                       record + vch::kNoticeWriter, record + vch::kNoticeText);
    CQelSLEventGenerator::SLGuildEvent(0, 0xFFFFFFFF, record, nullptr);
}

void PacketHandler_TUGuild_MemberInfo(void* data, int)
{
    CQelSLEventGenerator::SLGuildEvent(1, 0xFFFFFFFF, vch::Bytes(data) + 2, nullptr);
}

void PacketHandler_TUGuild_Member_Joined_Nfy(void* data, int length)
{
    CQelSLEventGenerator::SLGuildEvent(1, 0xFFFFFFFF, vch::Bytes(data) + 2, nullptr);
    vch::FriendMessage("DST_GUILD_NEW_MEMBER", vch::Name(data, length, 6));
}

void PacketHandler_TUGuild_Disband_Nfy(void*, int)
{
    CQelSLEventGenerator::SLGuildEvent(9, 0xFFFFFFFF, nullptr, nullptr);
    CQelSLEventGenerator::FormatSysMsg(vch::kNoSerial, "DST_GUILD_DISBAND", 0, L"");
}

void PacketHandler_TUGuild_Member_Left_Nfy(void* data, int)
{
    const auto id = Vyr_Read<std::uint32_t>(data, 2);
    vch::MemberAlarm("DST_GUILD_LEAVE_MEMBER", id);
    CQelSLEventGenerator::SLGuildEvent(2, id, nullptr, nullptr);
}

void PacketHandler_TUGuild_Member_Kicked_Out_Nfy(void* data, int)
{
    const auto id = Vyr_Read<std::uint32_t>(data, 2);
    vch::MemberAlarm("DST_GUILD_KICKOUT_MEMBER", id);
    CQelSLEventGenerator::SLGuildEvent(2, id, nullptr, nullptr);
}

void PacketHandler_TUGuild_MemberOnlineNfy(void* data, int)
{
    const auto id = Vyr_Read<std::uint32_t>(data, 2);
    vch::MemberAlarm("DST_GUILD_ONLINE_MEMBER", id);
    CQelSLEventGenerator::SLGuildEvent(15, id, vch::Bytes(data) + 6, nullptr);
}

void PacketHandler_TUGuild_MemberOfflineNfy(void* data, int)
{
    CQelSLEventGenerator::SLGuildEvent(16, Vyr_Read<std::uint32_t>(data, 2), nullptr, nullptr);
}

// The writer's name, then the notice's n units (at most 256).
void PacketHandler_TUGuild_changeNotice_Nfy(void* data, int length)
{
    const std::size_t held = length > 38 ? static_cast<std::size_t>(length - 38) / 2 : 0;
    const auto n = static_cast<std::uint32_t>(
        std::min({static_cast<std::size_t>(Vyr_Read<std::uint16_t>(data, 36)), held, vch::kNoticeUnits}));
    CQelSLEventGenerator::SLGuildEvent(22, n, vch::Bytes(data) + 2, vch::Bytes(data) + 38);
    if (CQelGuild* guild = vch::Guild(); guild && guild->IsHaveGroup())
        CQelSLEventGenerator::FormatSysMsg(vch::kNoSerial, "DST_GUILD_CHANGED_GUILD_NOTICE", 0, L"");
}
