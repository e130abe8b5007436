// The login server's packets: the password and token logins, the logout,
// the token request, and the replies that hand over the character servers
// and the session token.
#pragma once
#include "VyrShared/VyrWire/VyrLoginOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

constexpr std::uint16_t kVyrLoginSuccess = 100;

struct sUA_LOGIN_REQ : CVyrWirePacket<sUA_LOGIN_REQ, UA_LOGIN_REQ> {
    WireText<17> awchUserId;
    WireChars<33> achPasswordDigest;
    std::uint16_t wVersion1 = 0;
    std::uint16_t wVersion2 = 0;
    WireBytes<6> abyMacAddress;
    static auto Fields(auto& p)
    {
        return std::tie(p.awchUserId, p.achPasswordDigest, p.wVersion1, p.wVersion2, p.abyMacAddress);
    }
};

struct sUA_LOGIN_DISCONNECT_REQ : CVyrWirePacket<sUA_LOGIN_DISCONNECT_REQ, UA_LOGIN_DISCONNECT_REQ> {
    WireText<17> awchUserId;
    std::uint8_t byFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.awchUserId, p.byFlag); }
};

struct sUA_LOGIN_SESSION_TOKEN_REQ : CVyrWirePacket<sUA_LOGIN_SESSION_TOKEN_REQ, UA_LOGIN_SESSION_TOKEN_REQ> {
    WireText<17> awchUserId;
    WireBytes<32> abyToken;
    WireBytes<16> abyDeviceId;
    std::uint16_t wVersion1 = 0;
    std::uint16_t wVersion2 = 0;
    static auto Fields(auto& p) { return std::tie(p.awchUserId, p.abyToken, p.abyDeviceId, p.wVersion1, p.wVersion2); }
};

struct sUA_SESSION_TOKEN_REQ : CVyrWirePacket<sUA_SESSION_TOKEN_REQ, UA_SESSION_TOKEN_REQ> {
    WireBytes<16> abyDeviceId;
    WireSkip<1> unread;
    static auto Fields(auto& p) { return std::tie(p.abyDeviceId, p.unread); }
};

// A character server the login reply offers; the address ends at its
// first 0 byte or at its 64th character.
struct sVYR_CHARSERVER_ENTRY : CVyrWireRecord<sVYR_CHARSERVER_ENTRY> {
    WireChars<65> achAddress;
    std::uint16_t wPort = 0;
    std::uint32_t uiValue = 0;
    WireSkip<2> unread;
    static auto Fields(auto& p) { return std::tie(p.achAddress, p.wPort, p.uiValue, p.unread); }
};

// The count stays as the server sent it, so that a reply claiming more
// entries than it holds can be told.
struct sAU_LOGIN_RES : CVyrWirePacket<sAU_LOGIN_RES, AU_LOGIN_RES> {
    std::uint16_t wResultCode = 0;
    WireText<17> awchUserId;
    WireBytes<16> abyAuthKey;
    std::uint32_t accountId = 0;
    std::uint8_t lastServerFarmId = 0;
    WireSkip<5> unread;
    std::uint8_t byServerInfoCount = 0;
    WireList<std::uint8_t, sVYR_CHARSERVER_ENTRY, 255> aServerInfo;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.awchUserId, p.abyAuthKey, p.accountId, p.lastServerFarmId, p.unread,
                        p.byServerInfoCount);
    }
    bool Read(CQelBodyReader& reader)
    {
        return CVyrWirePacket::Read(reader) && aServerInfo.ReadRecords(reader, byServerInfoCount);
    }
    void Write(CQelBodyWriter& writer) const
    {
        CVyrWirePacket::Write(writer);
        aServerInfo.WriteRecords(writer);
    }
};

struct sAU_LOGIN_DISCONNECT_RES : CVyrWirePacket<sAU_LOGIN_DISCONNECT_RES, AU_LOGIN_DISCONNECT_RES> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sAU_SESSION_TOKEN_RES : CVyrWirePacket<sAU_SESSION_TOKEN_RES, AU_SESSION_TOKEN_RES> {
    std::uint16_t wResultCode = 0;
    WireBytes<32> abyToken;
    std::uint32_t dwLifetimeSeconds = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.abyToken, p.dwLifetimeSeconds); }
};

// The body of a packet that carries a secret (a digest, a token). A first
// pass without it grows the writer to the whole body, so no freed buffer of
// a later growth keeps a copy of the secret; copying an empty writer over it
// keeps that storage. The caller wipes the body after sending it.
template <class Packet>
CQelBodyWriter Vyr_SecretBody(const Packet& packet)
{
    CQelBodyWriter body = Packet{}.Body();
    const CQelBodyWriter empty;
    body = empty;
    packet.Write(body);
    return body;
}
