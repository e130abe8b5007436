// The chat server's requests.
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"

#include "VyrClient/Client/Main/protocol/core/VyrOpcodes.h"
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
