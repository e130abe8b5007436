// The character server's requests, written through their layouts.
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"

#include <algorithm>
#include <cwchar>

namespace {

// Counted in wchar_t without the terminator, and the limit itself is allowed: 16 characters go
// out, 17 do not.
constexpr std::size_t kMaxNameLength = 16;

} // namespace

// The one way out for every request here. Without a sender the && stops before the call and the
// result is that of a failed send. The cast only meets SendPacket's non-const parameter.
ESendResult CLobbyPacketGenerator::Send(const CQelBodyWriter& body)
{
    return SendResultOf(m_pNetSender && m_pNetSender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data())));
}

// A null key still sends the request, with the key field as the packet's constructor left it.
ESendResult CLobbyPacketGenerator::SendCharLogInReq(std::uint32_t accountId, const std::uint8_t* key,
                                                    std::uint8_t serverFarm)
{
    sUC_LOGIN_REQ packet;
    packet.accountId = accountId;
    // The server reads the key as far as its first 0 byte: what follows it
    // leaves as zeros.
    if (key) {
        // If no 0 byte turns up within the field's length, find returns the end and the whole key
        // is copied. A key starting 5, 7, 0, 9 gives 5, 7 and nothing after. The caller's buffer
        // must therefore hold a 0 byte or be at least as long as the field.
        const std::uint8_t* end = std::find(key, key + packet.abyAuthKey.bytes.size(), std::uint8_t{0});
        std::copy(key, end, packet.abyAuthKey.bytes.begin());
    }
    packet.serverFarmId = serverFarm;
    return Send(packet.Body());
}

ESendResult CLobbyPacketGenerator::SendCharServerListReq()
{
    return Send(sUC_CHARACTER_SERVERLIST_REQ{}.Body());
}

ESendResult CLobbyPacketGenerator::SendCharServerListOneReq()
{
    return Send(sUC_CHARACTER_SERVERLIST_ONE_REQ{}.Body());
}

// Unlike SendCharRenameReq, this makes no length check of its own before the name goes to
// Vyr_ToWireText.
ESendResult CLobbyPacketGenerator::SendCharAddReq(const wchar_t* name, std::uint8_t race, std::uint8_t charClass,
                                                  std::uint8_t gender, std::uint8_t face, std::uint8_t hair,
                                                  std::uint8_t hairColor, std::uint8_t skinColor, std::uint8_t extra)
{
    sUC_CHARACTER_ADD_REQ packet;
    Vyr_ToWireText(packet.awchCharName.Span(), name);
    packet.byRace = race;
    packet.byClass = charClass;
    packet.byGender = gender;
    packet.byFace = face;
    packet.byHair = hair;
    packet.byHairColor = hairColor;
    packet.bySkinColor = skinColor;
    packet.byExtra = extra;
    return Send(packet.Body());
}

// Shared by deleting and cancelling, whose layouts both have charId and achCodeDigest. The code
// itself never enters the packet, only its digest. Being defined in this file, the template can be
// used only from here.
template <class Packet>
ESendResult CLobbyPacketGenerator::SendCode(std::uint32_t charId, const wchar_t* code)
{
    Packet packet;
    packet.charId = charId;
    char digest[kVyrDigestSize];
    static_assert(sizeof digest == sizeof packet.achCodeDigest.chars);
    Vyr_SecretDigest(code, digest);
    std::copy_n(digest, kVyrDigestSize, packet.achCodeDigest.chars.begin());
    // Each place that held the digest is wiped in turn: this local, then the written body, then
    // the packet. Leaving one out would keep the digest in memory after the call.
    Vyr_Wipe(digest, sizeof digest);
    CQelBodyWriter body = Vyr_SecretBody(packet);
    const ESendResult sent = Send(body);
    // Has to follow the send, which reads these very bytes. The result is held in a local so that
    // the wiping can stand between sending and returning.
    Vyr_Wipe(const_cast<std::uint8_t*>(body.Data()), body.Bytes().size());
    Vyr_Wipe(&packet, sizeof packet);
    return sent;
}

ESendResult CLobbyPacketGenerator::SendCharDelReq(std::uint32_t charId, const wchar_t* code)
{
    return SendCode<sUC_CHARACTER_DEL_REQ>(charId, code);
}

ESendResult CLobbyPacketGenerator::SendCharDelCancelReq(std::uint32_t charId, const wchar_t* code)
{
    return SendCode<sUC_CHARACTER_DEL_CANCEL_REQ>(charId, code);
}

ESendResult CLobbyPacketGenerator::SendCharSelectReq(std::uint32_t charId, std::uint8_t channel)
{
    sUC_CHARACTER_SELECT_REQ packet;
    packet.charId = charId;
    packet.byServerChannelId = channel;
    return Send(packet.Body());
}

ESendResult CLobbyPacketGenerator::SendCharDisconnectReq(bool flag)
{
    sUC_CHARACTER_EXIT_REQ packet;
    packet.byFlag = flag ? 1 : 0;
    return Send(packet.Body());
}

ESendResult CLobbyPacketGenerator::SendCharLoadReq(std::uint32_t accountId, std::uint8_t serverFarm)
{
    sUC_CHARACTER_LOAD_REQ packet;
    packet.accountId = accountId;
    packet.serverFarmId = serverFarm;
    return Send(packet.Body());
}

ESendResult CLobbyPacketGenerator::SendCharConnectGameServer_WaitCheckReq(std::uint8_t channel)
{
    sUC_CONNECT_WAIT_CHECK_REQ packet;
    packet.byServerChannelId = channel;
    return Send(packet.Body());
}

ESendResult CLobbyPacketGenerator::SendCharConnectGameServer_WaitCancelReq(std::uint8_t channel)
{
    sUC_CONNECT_WAIT_CANCEL_REQ packet;
    packet.byServerChannelId = channel;
    return Send(packet.Body());
}

// The second parameter is unnamed because nothing uses it; callers may pass any value. The null
// test comes first, as wcslen needs a valid string.
ESendResult CLobbyPacketGenerator::SendCharRenameReq(std::uint32_t charId, std::uint32_t, const wchar_t* name)
{
    // A name that cannot go is dropped here and reads as handled, as the
    // rename answer has always taken it.
    if (!name || std::wcslen(name) > kMaxNameLength)
        return ESendResult::Sent;
    sUC_CHARACTER_RENAME_REQ packet;
    packet.charId = charId;
    Vyr_ToWireText(packet.awchCharName.Span(), name);
    return Send(packet.Body());
}
