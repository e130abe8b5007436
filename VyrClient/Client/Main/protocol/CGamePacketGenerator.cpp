// The game server's requests.
#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/protocol/VyrOpcodes.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"

#include <cstdint>
#include <cstring>

// Builds the game server's requests and passes them to the net sender; a missing sender gives
// false. Requests without a body share this helper, while the others lay out a packed array with
// the opcode in its first two bytes.
bool CGamePacketGenerator::SendOpcode(std::uint16_t opcode)
{
    return m_pNetSender && m_pNetSender->SendPacket(sizeof opcode, &opcode);
}

bool CGamePacketGenerator::SendGameEnterReq(std::uint32_t accountId, std::uint32_t charId, const std::uint8_t* key,
                                            bool tutorial)
{
    // The layout is opcode 2, account 4, character 4, key 16 and tutorial flag 1, 27 bytes in all.
    std::uint8_t packet[27] = {};
    const std::uint16_t opcode = UG_GAME_ENTER_REQ;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &accountId, 4);
    std::memcpy(packet + 6, &charId, 4);
    // A null key leaves its zero-filled area in place, so the length and the flag's offset do not
    // change.
    if (key)
        std::memcpy(packet + 10, key, 16);
    packet[26] = tutorial ? 1 : 0;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CGamePacketGenerator::SendEnterWorld()
{
    return SendOpcode(UG_ENTER_WORLD);
}

// The reply's handler stores the key it receives and then enters the chat server.
bool CGamePacketGenerator::SendAuthKeyCommunityServerReq()
{
    return SendOpcode(UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ);
}

bool CGamePacketGenerator::SendCharReadyForCommunityServerNfy()
{
    return SendOpcode(UG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY);
}

bool CGamePacketGenerator::SendGameLeaveReq()
{
    return SendOpcode(UG_GAME_LEAVE_REQ);
}

bool CGamePacketGenerator::SendCharServerExitReq()
{
    return SendOpcode(UG_CHAR_EXIT_REQ);
}

bool CGamePacketGenerator::SendServerChangeReq()
{
    return SendOpcode(UG_CHAR_SERVER_CHANGE_REQ);
}

bool CGamePacketGenerator::SendChannelChangeReq(std::uint8_t channel)
{
    // The channel is a single byte right after the opcode, so the packet is three bytes long.
    std::uint8_t packet[3] = {};
    const std::uint16_t opcode = UG_CHAR_CHANNEL_CHANGE_REQ;
    std::memcpy(packet, &opcode, 2);
    packet[2] = channel;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}
