// The chat server's requests.
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/packets/VyrChatPackets.h"
#include "VyrShared/VyrWire/packets/VyrFriendPackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace cchatpacketgenerator_detail {

// Turns each call's arguments into a packet and passes its body to the net sender. Requests that
// await a reply take that reply's lock first, mostly through SendLocked, so a second one is held
// back while the first is pending. Chat lines, petition chat, the petition rating and the chat
// server entry take no lock and go straight to Send. The locks are only taken here, never
// released, so a request stays blocked until its reply's lock is freed elsewhere.
constexpr std::size_t kLineUnits = 256;
constexpr std::size_t kSeedNameCharacters = 16;
constexpr std::size_t kDojoNoticeCharacters = 256;

// At most 256 units, a pair never split; the count is what was written.
void FillLine(SChatLineUnits& line, const wchar_t* text)
{
    // The extra unit leaves room for a terminator after a full 256-unit line; length() below needs
    // that zero to stop.
    char16_t units[kLineUnits + 1] = {};
    Vyr_ToWireText(units, text);
    line.count = std::char_traits<char16_t>::length(units);
    // The terminator is not copied: "abc" gives three units and a count of 3, so readers of the
    // line must go by count.
    std::copy_n(units, line.count, line.items.begin());
}

// A petition is not asked without its texts.
bool Blank(const wchar_t* text)
{
    // The null test has to come first, as the second one reads the text. Only the first character
    // is looked at, so a text of spaces is not blank.
    return !text || *text == L'\0';
}

// Builds any packet whose awchMessage is an SChatLineUnits. Null is not tested here; the callers
// refuse it first, and those with a type or receiver add it to the returned packet.
template <class Packet>
Packet Line(const wchar_t* text)
{
    Packet p;
    FillLine(p.awchMessage, text);
    return p;
}

} // namespace cchatpacketgenerator_detail

namespace cpg = cchatpacketgenerator_detail;

// Last step of every request. Without a net sender the && stops before the call and the false
// becomes the result. The const_cast only fits SendPacket's non-const pointer parameter.
ESendResult CChatPacketGenerator::Send(const CQelBodyWriter& body)
{
    return SendResultOf(m_pNetSender && m_pNetSender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data())));
}

// The lock is keyed by the reply's opcode, not the request's, so requests with different replies
// do not hold each other up. The packet is already built when this runs; a held call just drops
// it.
ESendResult CChatPacketGenerator::SendLocked(eVyrOpcode reply, const CQelBodyWriter& body)
{
    // Without a lock manager the request still goes out, only with nothing to stop a repeat.
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    if (locks && locks->IsLock(reply))
        return ESendResult::Held;
    // Locking before sending means the lock already stands when the reply is handled, however soon
    // it comes.
    if (locks)
        locks->Lock(reply);
    return Send(body);
}

ESendResult CChatPacketGenerator::SendPetitionChatStartRes(std::uint16_t result, std::uint32_t gmId)
{
    sUT_PETITION_CHAT_START_RES p;
    p.wResultCode = result;
    p.gmAccountID = gmId;
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendPetitionChatGMSayRes(std::uint16_t result, std::uint32_t gmId)
{
    sUT_PETITION_CHAT_GM_SAY_RES p;
    p.wResultCode = result;
    p.gmAccountID = gmId;
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendPetitionChatUserSayReq(std::uint32_t gmId, const wchar_t* text)
{
    if (!text)
        return ESendResult::Failed;
    sUT_PETITION_CHAT_USER_SAY_REQ p;
    p.gmAccountID = gmId;
    Vyr_ToWireText(p.awchMessage.Span(), text);
    // Has to follow the text conversion: the length is read back from the field, so it counts the
    // units the packet holds and not the characters the caller passed.
    p.wMessageLength = static_cast<std::uint16_t>(p.awchMessage.View().size());
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendChatEnterReq()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return ESendResult::Failed;
    sUT_ENTER_CHAT p;
    p.accountId = global->m_uiAccountId;
    // Kept as a reference so that std::begin and std::end see the whole key; plain auto would turn
    // a C array into a pointer and lose its size.
    const auto& key = global->GetConnectData().sChatCon.abyAuthKey;
    std::copy(std::begin(key), std::end(key), p.abyAuthKey.bytes.begin());
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendPetitionUserInsertReq(const wchar_t* name, const wchar_t* content,
                                                            std::int32_t category, std::int32_t subCategory)
{
    // Refused before SendLocked is reached, so a blank name or content leaves the reply's lock
    // free for the next try.
    if (cpg::Blank(name) || cpg::Blank(content))
        return ESendResult::Failed;
    sUT_PETITION_USER_INSERT_REQ p;
    Vyr_ToWireText(p.awchUserCharName.Span(), name);
    Vyr_ToWireText(p.awchQuestionContent.Span(), content);
    p.nCategory1 = category;
    p.nCategory2 = subCategory;
    return SendLocked(TU_PETITION_USER_INSERT_RES, p.Body());
}

// Waits on its own reply, so a pending new petition does not block a change, nor the other way
// round. A blank content is refused as for a new petition.
ESendResult CChatPacketGenerator::SendPetitionModifyReq(std::uint32_t petitionId, const wchar_t* content,
                                                        std::int32_t category, std::int32_t subCategory)
{
    if (cpg::Blank(content))
        return ESendResult::Failed;
    sUT_PETITION_CONTENT_MODIFY_REQ p;
    p.petitionID = petitionId;
    Vyr_ToWireText(p.awchQuestionContent.Span(), content);
    p.nCategory1 = category;
    p.nCategory2 = subCategory;
    return SendLocked(TU_PETITION_MODIFY_RES, p.Body());
}

// Awaits no reply and takes no lock, so a second call sends a second rating; the value goes as
// given, with no range test.
ESendResult CChatPacketGenerator::SendPetitionSatisfaction(std::uint32_t petitionId, std::uint8_t rating)
{
    sUT_PETITION_SATISFACTION_NFY p;
    p.petitionID = petitionId;
    p.bySatisfactionRate = rating;
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendGuild_Disband_Req()
{
    // The temporary packet lives until the whole return expression ends, so its body stays valid
    // through the send.
    return SendLocked(TU_GUILD_DISBAND_RES, sUT_GUILD_DISBAND_REQ{}.Body());
}

ESendResult CChatPacketGenerator::SendGuild_Leave_Req()
{
    return SendLocked(TU_GUILD_LEAVE_RES, sUT_GUILD_LEAVE_REQ{}.Body());
}

ESendResult CChatPacketGenerator::SendGuild_Response_Invitation(std::uint8_t response)
{
    sUT_GUILD_RESPONSE_INVITATION p;
    p.byResponse = response;
    return SendLocked(TU_GUILD_RESPONSE_INVITATION_RES, p.Body());
}

// This and the three requests below differ only in packet and reply. Each has its own lock, so a
// pending kick does not stop an appointment, but a second kick for another member is held until
// the first is answered.
ESendResult CChatPacketGenerator::SendGuild_Kick_Out_Req(std::uint32_t member)
{
    sUT_GUILD_KICK_OUT_REQ p;
    p.targetMemberCharId = member;
    return SendLocked(TU_GUILD_KICK_OUT_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendGuild_Appoint_Second_Master_Req(std::uint32_t member)
{
    sUT_GUILD_APPOINT_SECOND_MASTER_REQ p;
    p.targetMemberCharId = member;
    return SendLocked(TU_GUILD_APPOINT_SECOND_MASTER_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendGuild_DIsmiss_Second_Master_Req(std::uint32_t member)
{
    sUT_GUILD_DISMISS_SECOND_MASTER_REQ p;
    p.targetMemberCharId = member;
    return SendLocked(TU_GUILD_DISMISS_SECOND_MASTER_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendGuild_Change_Guild_Master_Req(std::uint32_t member)
{
    sUT_GUILD_CHANGE_GUILD_MASTER_REQ p;
    p.targetMemberCharId = member;
    return SendLocked(TU_GUILD_CHANGE_GUILD_MASTER_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendDojo_TolvarSeedAddReq(const wchar_t* name)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    // A held lock gives Failed here, where SendLocked would give Held. A name of 16 characters
    // passes and one of 17 is refused; null is tested before wcslen reads the name.
    if ((locks && locks->IsLock(TU_DOJO_ADD_TOLVAR_SEED_ADD_RES)) || !name ||
        std::wcslen(name) > cpg::kSeedNameCharacters)
        return ESendResult::Failed;
    // Locked by hand, which is why the packet goes through Send: SendLocked would find the lock
    // just taken and return Held.
    if (locks)
        locks->Lock(TU_DOJO_ADD_TOLVAR_SEED_ADD_RES);
    sUT_DOJO_TOLVAR_SEED_ADD_REQ p;
    Vyr_ToWireText(p.awchCharName.Span(), name);
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendChatMsgSay(const wchar_t* text)
{
    // Only null is refused; the test must precede Line, which does not make it.
    return text ? Send(cpg::Line<sUT_CHAT_MESSAGE_SAY>(text).Body()) : ESendResult::Failed;
}

ESendResult CChatPacketGenerator::SendChatMsgShout(const wchar_t* text)
{
    return text ? Send(cpg::Line<sUT_CHAT_MESSAGE_SHOUT>(text).Body()) : ESendResult::Failed;
}

ESendResult CChatPacketGenerator::SendChatMsgWhisper(const wchar_t* text, const wchar_t* receiver)
{
    if (!text)
        return ESendResult::Failed;
    auto p = cpg::Line<sUT_CHAT_MESSAGE_WHISPER>(text);
    Vyr_ToWireText(p.awchReceiverCharName.Span(), receiver);
    return Send(p.Body());
}

// The type is added after Line has filled the text and goes out unchecked; the guild line below
// works the same way.
ESendResult CChatPacketGenerator::SendChatMsgParty(std::uint8_t type, const wchar_t* text)
{
    if (!text)
        return ESendResult::Failed;
    auto p = cpg::Line<sUT_CHAT_MESSAGE_PARTY>(text);
    p.byChattingType = type;
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendChatMsgGuild(std::uint8_t type, const wchar_t* text)
{
    if (!text)
        return ESendResult::Failed;
    auto p = cpg::Line<sUT_CHAT_MESSAGE_GUILD>(text);
    p.byChattingType = type;
    return Send(p.Body());
}

ESendResult CChatPacketGenerator::SendChatMsgTrade(const wchar_t* text)
{
    return text ? Send(cpg::Line<sUT_CHAT_MESSAGE_TRADE>(text).Body()) : ESendResult::Failed;
}

ESendResult CChatPacketGenerator::SendChatMsgFindParty(const wchar_t* text)
{
    return text ? Send(cpg::Line<sUT_CHAT_MESSAGE_FIND_PARTY>(text).Body()) : ESendResult::Failed;
}

ESendResult CChatPacketGenerator::SendFriend_Add_Req(const wchar_t* name)
{
    sUT_FRIEND_ADD_REQ p;
    Vyr_ToWireText(p.awchName.Span(), name);
    return SendLocked(TU_FRIEND_ADD_RES, p.Body());
}

namespace cchatpacketgenerator_detail {

// Shared by the requests that name an existing entry by both id and name: friend delete, friend
// move and black-list delete. The packet needs a targetID and an awchName with a Span.
template <class Packet>
Packet Target(std::uint32_t charId, const wchar_t* name)
{
    Packet p;
    p.targetID = charId;
    Vyr_ToWireText(p.awchName.Span(), name);
    return p;
}

} // namespace cchatpacketgenerator_detail

ESendResult CChatPacketGenerator::SendFriend_Del_Req(std::uint32_t charId, const wchar_t* name)
{
    return SendLocked(TU_FRIEND_DEL_RES, cpg::Target<sUT_FRIEND_DEL_REQ>(charId, name).Body());
}

ESendResult CChatPacketGenerator::SendFriend_Move_Req(std::uint32_t charId, const wchar_t* name)
{
    return SendLocked(TU_FRIEND_MOVE_RES, cpg::Target<sUT_FRIEND_MOVE_REQ>(charId, name).Body());
}

ESendResult CChatPacketGenerator::SendFriend_Black_Add_Req(const wchar_t* name)
{
    sUT_FRIEND_BLACK_ADD_REQ p;
    Vyr_ToWireText(p.awchName.Span(), name);
    return SendLocked(TU_FRIEND_BLACK_ADD_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendFriend_Black_Del_Req(std::uint32_t charId, const wchar_t* name)
{
    return SendLocked(TU_FRIEND_BLACK_DEL_RES, cpg::Target<sUT_FRIEND_BLACK_DEL_REQ>(charId, name).Body());
}

ESendResult CChatPacketGenerator::SendRankBattle_Rank_List_Req(std::int32_t page, std::int8_t compareDay)
{
    sUT_RANKBATTLE_RANK_LIST_REQ p;
    p.dwPage = page;
    p.byCompareDay = compareDay;
    return SendLocked(TU_RANK_BATTLE_RANK_LIST_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendRankBattle_Rank_Find_Character_Req(std::int32_t page, std::int8_t compareDay,
                                                                         const wchar_t* name)
{
    sUT_RANKBATTLE_RANK_FIND_CHARACTER_REQ p;
    p.dwPage = page;
    p.byCompareDay = compareDay;
    // The name is an argument and not the format, so a percent sign in it stays plain text. Null
    // is replaced because %s must not be given a null pointer.
    vyr_text::formatear(p.wszCharName.units.data(), p.wszCharName.units.size(), L"%s", name ? name : L"");
    return SendLocked(TU_RANK_BATTLE_RANK_FIND_CHARACTER_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendGuild_Notice_Req(std::uint16_t length, const wchar_t* text)
{
    sUT_GUILD_CHANGE_NOTICE_REQ p;
    p.wNoticeLengthInUnicode = length;
    Vyr_ToWireText(p.awchNotice.Span(), text);
    return SendLocked(TU_GUILD_CHANGE_NOTICE_RES, p.Body());
}

// The list and info requests for individuals and teams wait on four separate replies, so a team
// list can be asked for while the individual one is pending.
ESendResult CChatPacketGenerator::SendTolvarTournamentIndividualListReq(std::uint8_t value)
{
    sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_REQ p;
    p.byValue = value;
    return SendLocked(TU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendTolvarTournamentIndividualInfoReq(std::uint16_t first, std::uint16_t second)
{
    sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_REQ p;
    p.wFirstEntry = first;
    p.wSecondEntry = second;
    return SendLocked(TU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendTolvarTournamentTeamListReq(std::uint8_t value)
{
    sUT_TOLVAR_TOURNAMENT_TEAM_LIST_REQ p;
    p.byValue = value;
    return SendLocked(TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendTolvarTournamentTeamInfoReq(std::uint16_t first, std::uint16_t second)
{
    sUT_TOLVAR_TOURNAMENT_TEAM_INFO_REQ p;
    p.wFirstEntry = first;
    p.wSecondEntry = second;
    return SendLocked(TU_TOLVAR_TOURNAMENT_TEAM_INFO_RES, p.Body());
}

ESendResult CChatPacketGenerator::SendDojo_NoticeChangeReq(std::uint16_t length, const wchar_t* text)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    // Tests the lock but must not take it, since SendLocked below does both and would return Held
    // on a lock taken here. Testing early makes a pending notice return Failed. A text of 100
    // characters passes and is cut to the field; one of 257 is refused.
    if ((locks && locks->IsLock(TU_DOJO_NOTICE_CHANGE_RES)) || !text || std::wcslen(text) > cpg::kDojoNoticeCharacters)
        return ESendResult::Failed;
    sUT_DOJO_NOTICE_CHANGE_REQ p;
    // The result is kept because it supplies the carried count below; a negative one is raised to
    // 0 there, as the cast would turn -1 into 65535 and let the caller's length through. With 40
    // carried, a length of 100 is sent as 40 and a length of 10 stays 10.
    const int carried = vyr_text::formatear(p.awchNotice.units.data(), p.awchNotice.units.size(), L"%s", text);
    // Departure [dojo-notice-length-carried]: a notice cut to the request's 64 units is sent with the count
    // of units it carries, where the caller's count goes as it is: that count would claim text the request lacks.
    p.wNoticeLength = std::min<std::uint16_t>(length, static_cast<std::uint16_t>(std::max(carried, 0)));
    return SendLocked(TU_DOJO_NOTICE_CHANGE_RES, p.Body());
}
