// The chat server's requests.
#include "VyrClient/Client/Main/protocol/CChatPacketGenerator.h"

#include "VyrClient/Client/Main/protocol/VyrOpcodes.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"

#include <cstring>

// Builds the chat server's requests as packed byte arrays, the opcode first and each field copied
// to its fixed offset, then hands them to the net sender. A missing sender makes the result false.
bool CChatPacketGenerator::SendPetitionChatStartRes(std::uint16_t result, std::uint32_t gmId)
{
    std::uint8_t packet[8];
    const std::uint16_t opcode = UT_PETITION_CHAT_START_RES;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &result, 2);
    std::memcpy(packet + 4, &gmId, 4);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

// The chat key must already be in the chat connection's record, since it is read from there.
bool CChatPacketGenerator::SendChatEnterReq()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return false;
    // Opcode, account and key fill 22 bytes; the last four go out as zero.
    std::uint8_t packet[26] = {};
    const std::uint16_t opcode = UT_ENTER_CHAT;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &global->m_uiAccountId, 4);
    std::memcpy(packet + 6, global->GetConnectData().sChatCon.abyAuthKey, 16);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}
