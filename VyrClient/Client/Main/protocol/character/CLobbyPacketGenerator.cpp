// The character server's requests.
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"

#include "VyrClient/Client/Main/protocol/character/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"

#include <cstring>
#include <cwchar>

namespace {

constexpr std::size_t kMaxNameLength = 16;

bool SendOpcode(CQelNetSender* sender, std::uint16_t opcode)
{
    return sender && sender->SendPacket(sizeof opcode, &opcode);
}

} // namespace

bool CLobbyPacketGenerator::Send(void* body, int size)
{
    return m_pNetSender && m_pNetSender->SendPacket(size, body);
}

bool CLobbyPacketGenerator::SendCharLogInReq(std::uint32_t accountId, const std::uint8_t* key, std::uint8_t serverFarm)
{
    sUC_LOGIN_REQ packet{};
    packet.wOpCode = UC_LOGIN_REQ;
    packet.accountId = accountId;
    // The key is binary: all sixteen bytes, zero bytes included.
    if (key)
        std::memcpy(packet.abyAuthKey, key, sizeof packet.abyAuthKey);
    packet.serverFarmId = serverFarm;
    return Send(&packet, sizeof packet);
}

bool CLobbyPacketGenerator::SendCharServerListReq()
{
    return SendOpcode(m_pNetSender, UC_CHARACTER_SERVERLIST_REQ);
}

bool CLobbyPacketGenerator::SendCharServerListOneReq()
{
    return SendOpcode(m_pNetSender, UC_CHARACTER_SERVERLIST_ONE_REQ);
}

bool CLobbyPacketGenerator::SendCharAddReq(const wchar_t* name, std::uint8_t race, std::uint8_t charClass,
                                           std::uint8_t gender, std::uint8_t face, std::uint8_t hair,
                                           std::uint8_t hairColor, std::uint8_t skinColor, std::uint8_t extra)
{
    sUC_CHARACTER_ADD_REQ packet{};
    packet.wOpCode = UC_CHARACTER_ADD_REQ;
    Vyr_ToWireText(packet.awchCharName, name);
    packet.byRace = race;
    packet.byClass = charClass;
    packet.byGender = gender;
    packet.byFace = face;
    packet.byHair = hair;
    packet.byHairColor = hairColor;
    packet.bySkinColor = skinColor;
    packet.byExtra = extra;
    return Send(&packet, sizeof packet);
}

bool CLobbyPacketGenerator::SendCode(std::uint16_t opcode, std::uint32_t charId, const wchar_t* code)
{
    sUC_CHARACTER_CODE_REQ packet{};
    packet.wOpCode = opcode;
    packet.charId = charId;
    Vyr_SecretDigest(code, packet.achCodeDigest);
    const bool sent = Send(&packet, sizeof packet);
    Vyr_Wipe(&packet, sizeof packet);
    return sent;
}

bool CLobbyPacketGenerator::SendCharDelReq(std::uint32_t charId, const wchar_t* code)
{
    return SendCode(UC_CHARACTER_DEL_REQ, charId, code);
}

bool CLobbyPacketGenerator::SendCharDelCancelReq(std::uint32_t charId, const wchar_t* code)
{
    return SendCode(UC_CHARACTER_DEL_CANCEL_REQ, charId, code);
}

bool CLobbyPacketGenerator::SendCharSelectReq(std::uint32_t charId, std::uint8_t channel)
{
    sUC_CHARACTER_SELECT_REQ packet{UC_CHARACTER_SELECT_REQ, charId, channel};
    return Send(&packet, sizeof packet);
}

bool CLobbyPacketGenerator::SendCharDisconnectReq(bool flag)
{
    std::uint8_t packet[3] = {};
    const std::uint16_t opcode = UC_CHARACTER_EXIT_REQ;
    std::memcpy(packet, &opcode, sizeof opcode);
    packet[2] = flag ? 1 : 0;
    return Send(packet, sizeof packet);
}

bool CLobbyPacketGenerator::SendCharLoadReq(std::uint32_t accountId, std::uint8_t serverFarm)
{
    sUC_CHARACTER_LOAD_REQ packet{UC_CHARACTER_LOAD_REQ, accountId, serverFarm};
    return Send(&packet, sizeof packet);
}

bool CLobbyPacketGenerator::SendChannel(std::uint16_t opcode, std::uint8_t channel)
{
    std::uint8_t packet[3] = {};
    std::memcpy(packet, &opcode, sizeof opcode);
    packet[2] = channel;
    return Send(packet, sizeof packet);
}

bool CLobbyPacketGenerator::SendCharConnectGameServer_WaitCheckReq(std::uint8_t channel)
{
    return SendChannel(UC_CONNECT_WAIT_CHECK_REQ, channel);
}

bool CLobbyPacketGenerator::SendCharConnectGameServer_WaitCancelReq(std::uint8_t channel)
{
    return SendChannel(UC_CONNECT_WAIT_CANCEL_REQ, channel);
}

bool CLobbyPacketGenerator::SendCharRenameReq(std::uint32_t charId, std::uint32_t, const wchar_t* name)
{
    if (!name || std::wcslen(name) > kMaxNameLength)
        return true;
    sUC_CHARACTER_RENAME_REQ packet{};
    packet.wOpCode = UC_CHARACTER_RENAME_REQ;
    packet.charId = charId;
    Vyr_ToWireText(packet.awchCharName, name);
    return Send(&packet, sizeof packet);
}
