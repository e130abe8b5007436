// The login server's requests, written through their layouts.
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"

#include <algorithm>

// Fills the login and logout packets and hands their bodies to the net sender, both through Send.
// Without a sender nothing goes out and the result is built from false. The login request also
// clears its password digest from each buffer it filled, once that buffer has served.
ESendResult CLoginPacketGenerator::Send(const CQelBodyWriter& body)
{
    return SendResultOf(m_pNetSender && m_pNetSender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data())));
}

ESendResult CLoginPacketGenerator::SendLonInReq(const wchar_t* user, const wchar_t* password, std::uint16_t version1,
                                                std::uint16_t version2, const std::uint8_t* address)
{
    sUA_LOGIN_REQ packet;
    Vyr_ToWireText(packet.awchUserId.Span(), user);
    char digest[kVyrDigestSize];
    // The copy below writes kVyrDigestSize characters, so a field of another size must not
    // compile.
    static_assert(sizeof digest == sizeof packet.achPasswordDigest.chars);
    Vyr_SecretDigest(password, digest);
    std::copy_n(digest, kVyrDigestSize, packet.achPasswordDigest.chars.begin());
    Vyr_Wipe(digest, sizeof digest);
    packet.wVersion1 = version1;
    packet.wVersion2 = version2;
    // Without an address the field keeps what the packet's construction gave it.
    if (address)
        std::copy_n(address, packet.abyMacAddress.bytes.size(), packet.abyMacAddress.bytes.begin());
    CQelBodyWriter body = Vyr_SecretBody(packet);
    // The result is held rather than returned at once, so that the body and the packet, which both
    // carry the digest, are wiped after sending.
    const ESendResult sent = Send(body);
    Vyr_Wipe(const_cast<std::uint8_t*>(body.Data()), body.Bytes().size());
    Vyr_Wipe(&packet, sizeof packet);
    return sent;
}

ESendResult CLoginPacketGenerator::SendLogOutReq(const wchar_t* user, bool flag)
{
    sUA_LOGIN_DISCONNECT_REQ packet;
    Vyr_ToWireText(packet.awchUserId.Span(), user);
    packet.byFlag = flag ? 1 : 0;
    return Send(packet.Body());
}
