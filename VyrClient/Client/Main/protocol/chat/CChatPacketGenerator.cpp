// The chat server's requests.
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

#include <cstring>
#include <cwchar>
#include <string>

bool CChatPacketGenerator::SendResultToGM(std::uint16_t opcode, std::uint16_t result, std::uint32_t gmId)
{
    std::uint8_t packet[8];
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &result, 2);
    std::memcpy(packet + 4, &gmId, 4);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendPetitionChatStartRes(std::uint16_t result, std::uint32_t gmId)
{
    return SendResultToGM(UT_PETITION_CHAT_START_RES, result, gmId);
}

bool CChatPacketGenerator::SendPetitionChatGMSayRes(std::uint16_t result, std::uint32_t gmId)
{
    return SendResultToGM(UT_PETITION_CHAT_GM_SAY_RES, result, gmId);
}

bool CChatPacketGenerator::SendPetitionChatUserSayReq(std::uint32_t gmId, const wchar_t* text)
{
    if (!text)
        return false;
    std::uint8_t packet[522] = {};
    const std::uint16_t opcode = UT_PETITION_CHAT_USER_SAY_REQ;
    char16_t units[257] = {};
    Vyr_ToWireText(units, text);
    const auto count = static_cast<std::uint16_t>(std::char_traits<char16_t>::length(units));
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &gmId, 4);
    std::memcpy(packet + 6, &count, 2);
    std::memcpy(packet + 8, units, sizeof units);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendChatEnterReq()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return false;
    std::uint8_t packet[26] = {};
    const std::uint16_t opcode = UT_ENTER_CHAT;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &global->m_uiAccountId, 4);
    std::memcpy(packet + 6, global->GetConnectData().sChatCon.abyAuthKey, 16);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

namespace {
template <std::size_t N>
void PutWire(std::uint8_t* at, const wchar_t* text)
{
    char16_t units[N] = {};
    Vyr_ToWireText(units, text);
    std::memcpy(at, units, sizeof units);
}
} // namespace

bool CChatPacketGenerator::SendPetitionUserInsertReq(const wchar_t* name, const wchar_t* content, std::int32_t category,
                                                     std::int32_t subCategory)
{
    std::uint8_t packet[558] = {};
    const std::uint16_t opcode = UT_PETITION_USER_INSERT_REQ;
    std::memcpy(packet, &opcode, 2);
    PutWire<17>(packet + 2, name);
    PutWire<257>(packet + 36, content);
    std::memcpy(packet + 550, &category, 4);
    std::memcpy(packet + 554, &subCategory, 4);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendPetitionModifyReq(std::uint32_t petitionId, const wchar_t* content,
                                                 std::int32_t category, std::int32_t subCategory)
{
    std::uint8_t packet[528] = {};
    const std::uint16_t opcode = UT_PETITION_CONTENT_MODIFY_REQ;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &petitionId, 4);
    PutWire<257>(packet + 6, content);
    std::memcpy(packet + 520, &category, 4);
    std::memcpy(packet + 524, &subCategory, 4);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendPetitionSatisfaction(std::uint32_t petitionId, std::uint8_t rating)
{
    std::uint8_t packet[11] = {};
    const std::uint16_t opcode = UT_PETITION_SATISFACTION_NFY;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &petitionId, 4);
    packet[10] = rating;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendOpcodeOnly(std::uint16_t opcode)
{
    return m_pNetSender && m_pNetSender->SendPacket(sizeof opcode, &opcode);
}

bool CChatPacketGenerator::SendMember(std::uint16_t opcode, std::uint32_t member)
{
    std::uint8_t packet[6] = {};
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &member, 4);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendGuild_Disband_Req()
{
    return SendOpcodeOnly(UT_GUILD_DISBAND_REQ);
}

bool CChatPacketGenerator::SendGuild_Leave_Req()
{
    return SendOpcodeOnly(UT_GUILD_LEAVE_REQ);
}

bool CChatPacketGenerator::SendGuild_Response_Invitation(std::uint8_t response)
{
    std::uint8_t packet[3] = {};
    const std::uint16_t opcode = UT_GUILD_RESPONSE_INVITATION;
    std::memcpy(packet, &opcode, 2);
    packet[2] = response;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CChatPacketGenerator::SendGuild_Kick_Out_Req(std::uint32_t member)
{
    return SendMember(UT_GUILD_KICK_OUT_REQ, member);
}

bool CChatPacketGenerator::SendGuild_Appoint_Second_Master_Req(std::uint32_t member)
{
    return SendMember(UT_GUILD_APPOINT_SECOND_MASTER_REQ, member);
}

bool CChatPacketGenerator::SendGuild_DIsmiss_Second_Master_Req(std::uint32_t member)
{
    return SendMember(UT_GUILD_DISMISS_SECOND_MASTER_REQ, member);
}

bool CChatPacketGenerator::SendGuild_Change_Guild_Master_Req(std::uint32_t member)
{
    return SendMember(UT_GUILD_CHANGE_GUILD_MASTER_REQ, member);
}

bool CChatPacketGenerator::SendDojo_TolvarSeedAddReq(const wchar_t* name)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    if ((locks && locks->IsLock(7080)) || !name || std::wcslen(name) > 16)
        return false;
    if (locks)
        locks->Lock(7080);
    std::uint8_t packet[36] = {};
    const std::uint16_t opcode = UT_DOJO_TOLVAR_SEED_ADD_REQ;
    std::memcpy(packet, &opcode, 2);
    PutWire<17>(packet + 2, name);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

namespace cchatpacketgenerator_detail {

constexpr std::size_t kLineUnits = 256;
constexpr std::size_t kNameUnits = 17;
constexpr std::size_t kDojoNoticeCharacters = 256;

void PutOpcode(std::uint8_t* packet, std::uint16_t opcode)
{
    std::memcpy(packet, &opcode, 2);
}

} // namespace cchatpacketgenerator_detail

bool CChatPacketGenerator::SendLocked(int replyOpcode, const std::uint8_t* packet, int size)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    if (locks && locks->IsLock(replyOpcode))
        return false;
    if (locks)
        locks->Lock(replyOpcode);
    return m_pNetSender && m_pNetSender->SendPacket(size, const_cast<std::uint8_t*>(packet));
}

bool CChatPacketGenerator::SendLine(std::uint16_t opcode, const std::uint8_t* head, std::size_t headSize,
                                    const wchar_t* text)
{
    using namespace cchatpacketgenerator_detail;
    if (!text)
        return false;
    char16_t units[kLineUnits + 1] = {};
    Vyr_ToWireText(units, text);
    const auto count = static_cast<std::uint16_t>(std::char_traits<char16_t>::length(units));
    std::uint8_t packet[2 + 36 + 2 + 2 * kLineUnits] = {};
    PutOpcode(packet, opcode);
    if (headSize > 0)
        std::memcpy(packet + 2, head, headSize);
    std::memcpy(packet + 2 + headSize, &count, 2);
    std::memcpy(packet + 4 + headSize, units, 2 * std::size_t{count});
    return m_pNetSender && m_pNetSender->SendPacket(static_cast<int>(4 + headSize + 2 * std::size_t{count}), packet);
}

bool CChatPacketGenerator::SendChatMsgSay(const wchar_t* text)
{
    return SendLine(UT_CHAT_MESSAGE_SAY, nullptr, 0, text);
}

bool CChatPacketGenerator::SendChatMsgShout(const wchar_t* text)
{
    return SendLine(UT_CHAT_MESSAGE_SHOUT, nullptr, 0, text);
}

bool CChatPacketGenerator::SendChatMsgWhisper(const wchar_t* text, const wchar_t* receiver)
{
    std::uint8_t name[2 * cchatpacketgenerator_detail::kNameUnits] = {};
    PutWire<cchatpacketgenerator_detail::kNameUnits>(name, receiver);
    return SendLine(UT_CHAT_MESSAGE_WHISPER, name, sizeof name, text);
}

bool CChatPacketGenerator::SendChatMsgParty(std::uint8_t type, const wchar_t* text)
{
    return SendLine(UT_CHAT_MESSAGE_PARTY, &type, 1, text);
}

bool CChatPacketGenerator::SendChatMsgGuild(std::uint8_t type, const wchar_t* text)
{
    return SendLine(UT_CHAT_MESSAGE_GUILD, &type, 1, text);
}

bool CChatPacketGenerator::SendChatMsgTrade(const wchar_t* text)
{
    return SendLine(UT_CHAT_MESSAGE_TRADE, nullptr, 0, text);
}

bool CChatPacketGenerator::SendChatMsgFindParty(const wchar_t* text)
{
    return SendLine(UT_CHAT_MESSAGE_FIND_PARTY, nullptr, 0, text);
}

bool CChatPacketGenerator::SendName(std::uint16_t opcode, int replyOpcode, const wchar_t* name)
{
    std::uint8_t packet[36] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, opcode);
    PutWire<cchatpacketgenerator_detail::kNameUnits>(packet + 2, name);
    return SendLocked(replyOpcode, packet, sizeof packet);
}

bool CChatPacketGenerator::SendIdAndName(std::uint16_t opcode, int replyOpcode, std::uint32_t charId,
                                         const wchar_t* name)
{
    std::uint8_t packet[40] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, opcode);
    std::memcpy(packet + 2, &charId, 4);
    PutWire<cchatpacketgenerator_detail::kNameUnits>(packet + 6, name);
    return SendLocked(replyOpcode, packet, sizeof packet);
}

bool CChatPacketGenerator::SendFriend_Add_Req(const wchar_t* name)
{
    return SendName(UT_FRIEND_ADD_REQ, 7043, name);
}

bool CChatPacketGenerator::SendFriend_Del_Req(std::uint32_t charId, const wchar_t* name)
{
    return SendIdAndName(UT_FRIEND_DEL_REQ, 7044, charId, name);
}

bool CChatPacketGenerator::SendFriend_Move_Req(std::uint32_t charId, const wchar_t* name)
{
    return SendIdAndName(UT_FRIEND_MOVE_REQ, 7045, charId, name);
}

bool CChatPacketGenerator::SendFriend_Black_Add_Req(const wchar_t* name)
{
    return SendName(UT_FRIEND_BLACK_ADD_REQ, 7047, name);
}

bool CChatPacketGenerator::SendFriend_Black_Del_Req(std::uint32_t charId, const wchar_t* name)
{
    return SendIdAndName(UT_FRIEND_BLACK_DEL_REQ, 7048, charId, name);
}

bool CChatPacketGenerator::SendRankBattle_Rank_List_Req(std::int32_t page, std::int8_t compareDay)
{
    std::uint8_t packet[7] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, UT_RANKBATTLE_RANK_LIST_REQ);
    std::memcpy(packet + 2, &page, 4);
    std::memcpy(packet + 6, &compareDay, 1);
    return SendLocked(7051, packet, sizeof packet);
}

bool CChatPacketGenerator::SendRankBattle_Rank_Find_Character_Req(std::int32_t page, std::int8_t compareDay,
                                                                  const wchar_t* name)
{
    std::uint8_t packet[41] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, UT_RANKBATTLE_RANK_FIND_CHARACTER_REQ);
    std::memcpy(packet + 2, &page, 4);
    std::memcpy(packet + 6, &compareDay, 1);
    char16_t units[cchatpacketgenerator_detail::kNameUnits] = {};
    vyr_text::formatear(units, std::size(units), L"%s", name ? name : L"");
    std::memcpy(packet + 7, units, sizeof units);
    return SendLocked(7052, packet, sizeof packet);
}

bool CChatPacketGenerator::SendGuild_Notice_Req(std::uint16_t length, const wchar_t* text)
{
    std::uint8_t packet[518] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, UT_GUILD_CHANGE_NOTICE_REQ);
    std::memcpy(packet + 2, &length, 2);
    PutWire<cchatpacketgenerator_detail::kLineUnits + 1>(packet + 4, text);
    return SendLocked(7057, packet, sizeof packet);
}

bool CChatPacketGenerator::SendByte(std::uint16_t opcode, int replyOpcode, std::uint8_t value)
{
    std::uint8_t packet[3] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, opcode);
    packet[2] = value;
    return SendLocked(replyOpcode, packet, sizeof packet);
}

bool CChatPacketGenerator::SendTwoEntries(std::uint16_t opcode, int replyOpcode, std::uint16_t first,
                                          std::uint16_t second)
{
    std::uint8_t packet[6] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, opcode);
    std::memcpy(packet + 2, &first, 2);
    std::memcpy(packet + 4, &second, 2);
    return SendLocked(replyOpcode, packet, sizeof packet);
}

bool CChatPacketGenerator::SendTolvarTournamentIndividualListReq(std::uint8_t value)
{
    return SendByte(UT_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_REQ, 7062, value);
}

bool CChatPacketGenerator::SendTolvarTournamentIndividualInfoReq(std::uint16_t first, std::uint16_t second)
{
    return SendTwoEntries(UT_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_REQ, 7063, first, second);
}

bool CChatPacketGenerator::SendTolvarTournamentTeamListReq(std::uint8_t value)
{
    return SendByte(UT_TOLVAR_TOURNAMENT_TEAM_LIST_REQ, 7064, value);
}

bool CChatPacketGenerator::SendTolvarTournamentTeamInfoReq(std::uint16_t first, std::uint16_t second)
{
    return SendTwoEntries(UT_TOLVAR_TOURNAMENT_TEAM_INFO_REQ, 7065, first, second);
}

bool CChatPacketGenerator::SendDojo_NoticeChangeReq(std::uint16_t length, const wchar_t* text)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    if ((locks && locks->IsLock(7084)) || !text ||
        std::wcslen(text) > cchatpacketgenerator_detail::kDojoNoticeCharacters)
        return false;
    std::uint8_t packet[134] = {};
    cchatpacketgenerator_detail::PutOpcode(packet, UT_DOJO_NOTICE_CHANGE_REQ);
    std::memcpy(packet + 2, &length, 2);
    char16_t units[65] = {};
    vyr_text::formatear(units, std::size(units), L"%s", text);
    std::memcpy(packet + 4, units, sizeof units);
    return SendLocked(7084, packet, sizeof packet);
}
