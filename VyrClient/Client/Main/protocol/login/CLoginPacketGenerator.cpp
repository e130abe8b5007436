// The login server's requests, packed little-endian.
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"

#include "VyrClient/Client/Main/protocol/login/VyrLoginPackets.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"

#include <cstring>

bool CLoginPacketGenerator::Send(void* body, int size)
{
    return m_pNetSender && m_pNetSender->SendPacket(size, body);
}

bool CLoginPacketGenerator::SendLonInReq(const wchar_t* user, const wchar_t* password, std::uint16_t version1,
                                         std::uint16_t version2, const std::uint8_t* address)
{
    sUA_LOGIN_REQ packet{};
    packet.wOpCode = UA_LOGIN_REQ;
    Vyr_ToWireText(packet.awchUserId, user);
    Vyr_SecretDigest(password, packet.achPasswordDigest);
    packet.wVersion1 = version1;
    packet.wVersion2 = version2;
    if (address)
        std::memcpy(packet.abyMacAddress, address, sizeof packet.abyMacAddress);
    const bool sent = Send(&packet, sizeof packet);
    Vyr_Wipe(&packet, sizeof packet);
    return sent;
}

bool CLoginPacketGenerator::SendLogOutReq(const wchar_t* user, bool flag)
{
    sUA_LOGIN_DISCONNECT_REQ packet{};
    packet.wOpCode = UA_LOGIN_DISCONNECT_REQ;
    Vyr_ToWireText(packet.awchUserId, user);
    packet.byFlag = flag ? 1 : 0;
    return Send(&packet, sizeof packet);
}
