// The character server's packets: the client's login, list, create, delete,
// select and queue requests, and the replies and notices that fill the
// lobbies and hand over the game server.
#pragma once
#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

constexpr std::uint16_t kVyrCharSuccess = 200;
// The wait-check reply's "wait in the queue".
constexpr std::uint16_t kVyrCharConnectWait = 229;

struct sUC_LOGIN_REQ : CVyrWirePacket<sUC_LOGIN_REQ, UC_LOGIN_REQ> {
    std::uint32_t accountId = 0;
    WireBytes<16> abyAuthKey;
    std::uint8_t serverFarmId = 0;
    static auto Fields(auto& p) { return std::tie(p.accountId, p.abyAuthKey, p.serverFarmId); }
};

struct sUC_CHARACTER_SERVERLIST_REQ : CVyrWirePacket<sUC_CHARACTER_SERVERLIST_REQ, UC_CHARACTER_SERVERLIST_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUC_CHARACTER_SERVERLIST_ONE_REQ
    : CVyrWirePacket<sUC_CHARACTER_SERVERLIST_ONE_REQ, UC_CHARACTER_SERVERLIST_ONE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUC_CHARACTER_ADD_REQ : CVyrWirePacket<sUC_CHARACTER_ADD_REQ, UC_CHARACTER_ADD_REQ> {
    WireText<17> awchCharName;
    std::uint8_t byRace = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byGender = 0;
    std::uint8_t byFace = 0;
    std::uint8_t byHair = 0;
    std::uint8_t byHairColor = 0;
    std::uint8_t bySkinColor = 0;
    std::uint8_t byExtra = 0;
    WireSkip<4> unread;
    static auto Fields(auto& p)
    {
        return std::tie(p.awchCharName, p.byRace, p.byClass, p.byGender, p.byFace, p.byHair, p.byHairColor,
                        p.bySkinColor, p.byExtra, p.unread);
    }
};

// The deletion and its cancel carry the deletion code as its digest.
struct sUC_CHARACTER_DEL_REQ : CVyrWirePacket<sUC_CHARACTER_DEL_REQ, UC_CHARACTER_DEL_REQ> {
    std::uint32_t charId = 0;
    WireChars<33> achCodeDigest;
    static auto Fields(auto& p) { return std::tie(p.charId, p.achCodeDigest); }
};

struct sUC_CHARACTER_DEL_CANCEL_REQ : CVyrWirePacket<sUC_CHARACTER_DEL_CANCEL_REQ, UC_CHARACTER_DEL_CANCEL_REQ> {
    std::uint32_t charId = 0;
    WireChars<33> achCodeDigest;
    static auto Fields(auto& p) { return std::tie(p.charId, p.achCodeDigest); }
};

struct sUC_CHARACTER_SELECT_REQ : CVyrWirePacket<sUC_CHARACTER_SELECT_REQ, UC_CHARACTER_SELECT_REQ> {
    std::uint32_t charId = 0;
    std::uint8_t byServerChannelId = 0;
    static auto Fields(auto& p) { return std::tie(p.charId, p.byServerChannelId); }
};

// 1 once the game server has taken the entry, 0 when the player goes back.
struct sUC_CHARACTER_EXIT_REQ : CVyrWirePacket<sUC_CHARACTER_EXIT_REQ, UC_CHARACTER_EXIT_REQ> {
    std::uint8_t byFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.byFlag); }
};

struct sUC_CHARACTER_LOAD_REQ : CVyrWirePacket<sUC_CHARACTER_LOAD_REQ, UC_CHARACTER_LOAD_REQ> {
    std::uint32_t accountId = 0;
    std::uint8_t serverFarmId = 0;
    static auto Fields(auto& p) { return std::tie(p.accountId, p.serverFarmId); }
};

struct sUC_CONNECT_WAIT_CHECK_REQ : CVyrWirePacket<sUC_CONNECT_WAIT_CHECK_REQ, UC_CONNECT_WAIT_CHECK_REQ> {
    std::uint8_t byServerChannelId = 0;
    static auto Fields(auto& p) { return std::tie(p.byServerChannelId); }
};

struct sUC_CONNECT_WAIT_CANCEL_REQ : CVyrWirePacket<sUC_CONNECT_WAIT_CANCEL_REQ, UC_CONNECT_WAIT_CANCEL_REQ> {
    std::uint8_t byServerChannelId = 0;
    static auto Fields(auto& p) { return std::tie(p.byServerChannelId); }
};

struct sUC_CHARACTER_RENAME_REQ : CVyrWirePacket<sUC_CHARACTER_RENAME_REQ, UC_CHARACTER_RENAME_REQ> {
    std::uint32_t charId = 0;
    WireText<17> awchCharName;
    static auto Fields(auto& p) { return std::tie(p.charId, p.awchCharName); }
};

// The records below are kept by the lobby as they came, byte for byte; the
// fields named are the ones the client and the demo servers look at.

struct sGAME_SERVER_FARM_RECORD : CVyrWireRecord<sGAME_SERVER_FARM_RECORD> {
    std::uint8_t serverFarmId = 0;
    WireText<33> wszGameServerFarmName;
    std::uint8_t byServerStatus = 0;
    WireBytes<4> abyReserved;
    std::uint32_t dwLoad = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.serverFarmId, p.wszGameServerFarmName, p.byServerStatus, p.abyReserved, p.dwLoad);
    }
};

struct sGAME_SERVER_CHANNEL_RECORD : CVyrWireRecord<sGAME_SERVER_CHANNEL_RECORD> {
    std::uint8_t serverFarmId = 0;
    std::uint8_t serverChannelId = 0;
    std::uint8_t byServerStatus = 0;
    std::uint8_t byReserved = 0;
    std::uint32_t dwMaxLoad = 0;
    std::uint32_t dwLoad = 0;
    WireBytes<107> abyRest;
    static auto Fields(auto& p)
    {
        return std::tie(p.serverFarmId, p.serverChannelId, p.byServerStatus, p.byReserved, p.dwMaxLoad, p.dwLoad,
                        p.abyRest);
    }
};

// A character's summary: its id, name and looks, then its money, flags,
// equipment and place as one block.
struct sPC_SUMMARY_RECORD : CVyrWireRecord<sPC_SUMMARY_RECORD> {
    std::uint32_t charId = 0;
    WireText<17> awchName;
    std::uint8_t byRace = 0;
    std::uint8_t byClass = 0;
    std::uint8_t bIsAdult = 0;
    std::uint8_t byGender = 0;
    std::uint8_t byFace = 0;
    std::uint8_t byHair = 0;
    std::uint8_t byHairColor = 0;
    std::uint8_t bySkinColor = 0;
    std::uint8_t byLevel = 0;
    WireBytes<173> abyRest;
    static auto Fields(auto& p)
    {
        return std::tie(p.charId, p.awchName, p.byRace, p.byClass, p.bIsAdult, p.byGender, p.byFace, p.byHair,
                        p.byHairColor, p.bySkinColor, p.byLevel, p.abyRest);
    }
};

struct sDELETE_WAIT_CHARACTER_RECORD : CVyrWireRecord<sDELETE_WAIT_CHARACTER_RECORD> {
    std::uint32_t charId = 0;
    std::uint32_t dwPastTick = 0;
    static auto Fields(auto& p) { return std::tie(p.charId, p.dwPastTick); }
};

struct sCU_SERVER_FARM_INFO : CVyrWirePacket<sCU_SERVER_FARM_INFO, CU_SERVER_FARM_INFO> {
    sGAME_SERVER_FARM_RECORD sFarm;
    static auto Fields(auto& p) { return std::tie(p.sFarm); }
};

// The count stays as the server sent it, so that a count cut to the records
// present or to a farm's ten channels can be told.
struct sCU_SERVER_CHANNEL_INFO : CVyrWirePacket<sCU_SERVER_CHANNEL_INFO, CU_SERVER_CHANNEL_INFO> {
    std::uint8_t byCount = 0;
    WireList<std::uint8_t, sGAME_SERVER_CHANNEL_RECORD, 10> aChannel;
    static auto Fields(auto& p) { return std::tie(p.byCount); }
    bool Read(CQelBodyReader& reader) { return CVyrWirePacket::Read(reader) && aChannel.ReadRecords(reader, byCount); }
    void Write(CQelBodyWriter& writer) const
    {
        CVyrWirePacket::Write(writer);
        aChannel.WriteRecords(writer);
    }
};

struct sCU_LOGIN_RES : CVyrWirePacket<sCU_LOGIN_RES, CU_LOGIN_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t lastServerFarmId = 0;
    std::uint32_t dwFunctionFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.lastServerFarmId, p.dwFunctionFlag); }
};

struct sCU_CHARACTER_SERVERLIST_RES : CVyrWirePacket<sCU_CHARACTER_SERVERLIST_RES, CU_CHARACTER_SERVERLIST_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sCU_CHARACTER_SERVERLIST_ONE_RES
    : CVyrWirePacket<sCU_CHARACTER_SERVERLIST_ONE_RES, CU_CHARACTER_SERVERLIST_ONE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sCU_CHARACTER_ADD_RES : CVyrWirePacket<sCU_CHARACTER_ADD_RES, CU_CHARACTER_ADD_RES> {
    std::uint16_t wResultCode = 0;
    sPC_SUMMARY_RECORD sPcData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sPcData); }
};

struct sCU_CHARACTER_DEL_RES : CVyrWirePacket<sCU_CHARACTER_DEL_RES, CU_CHARACTER_DEL_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t charId = 0;
    std::uint32_t dwRemainTick = 0; // milliseconds until the deletion
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.charId, p.dwRemainTick); }
};

struct sCU_CHARACTER_SELECT_RES : CVyrWirePacket<sCU_CHARACTER_SELECT_RES, CU_CHARACTER_SELECT_RES> {
    std::uint16_t wResultCode = 0;
    WireSkip<4> unread;
    WireBytes<16> abyAuthKey;
    WireChars<65> achGameServerIP;
    std::uint16_t wGameServerPort = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.unread, p.abyAuthKey, p.achGameServerIP, p.wGameServerPort);
    }
};

// Eight deletion waits, entry i for character i, then the characters; the
// count stays as the server sent it.
struct sCU_CHARACTER_INFO : CVyrWirePacket<sCU_CHARACTER_INFO, CU_CHARACTER_INFO> {
    WireArray<sDELETE_WAIT_CHARACTER_RECORD, 8> asDelData;
    std::uint8_t byCount = 0;
    WireList<std::uint8_t, sPC_SUMMARY_RECORD, 8> asPcData;
    static auto Fields(auto& p) { return std::tie(p.asDelData, p.byCount); }
    bool Read(CQelBodyReader& reader) { return CVyrWirePacket::Read(reader) && asPcData.ReadRecords(reader, byCount); }
    void Write(CQelBodyWriter& writer) const
    {
        CVyrWirePacket::Write(writer);
        asPcData.WriteRecords(writer);
    }
};

struct sCU_CHARACTER_LOAD_RES : CVyrWirePacket<sCU_CHARACTER_LOAD_RES, CU_CHARACTER_LOAD_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sCU_CHARACTER_DEL_CANCEL_RES : CVyrWirePacket<sCU_CHARACTER_DEL_CANCEL_RES, CU_CHARACTER_DEL_CANCEL_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t charId = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.charId); }
};

// The result is the reason the character server closes.
struct sCU_DISCONNECTED_NFY : CVyrWirePacket<sCU_DISCONNECTED_NFY, CU_DISCONNECTED_NFY> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sCU_SERVER_FARM_INFO_REFRESHED_NFY
    : CVyrWirePacket<sCU_SERVER_FARM_INFO_REFRESHED_NFY, CU_SERVER_FARM_INFO_REFRESHED_NFY> {
    std::uint8_t serverFarmId = 0;
    std::uint8_t byServerStatus = 0;
    WireSkip<4> unread;
    std::uint32_t dwLoad = 0;
    static auto Fields(auto& p) { return std::tie(p.serverFarmId, p.byServerStatus, p.unread, p.dwLoad); }
};

struct sCU_SERVER_CHANNEL_INFO_REFRESHED_NFY
    : CVyrWirePacket<sCU_SERVER_CHANNEL_INFO_REFRESHED_NFY, CU_SERVER_CHANNEL_INFO_REFRESHED_NFY> {
    sGAME_SERVER_CHANNEL_RECORD sChannel;
    static auto Fields(auto& p) { return std::tie(p.sChannel); }
};

struct sCU_CONNECT_WAIT_CHECK_RES : CVyrWirePacket<sCU_CONNECT_WAIT_CHECK_RES, CU_CONNECT_WAIT_CHECK_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sCU_CONNECT_WAIT_COUNT_NFY : CVyrWirePacket<sCU_CONNECT_WAIT_COUNT_NFY, CU_CONNECT_WAIT_COUNT_NFY> {
    std::uint32_t dwCountWaiting = 0; // players ahead
    static auto Fields(auto& p) { return std::tie(p.dwCountWaiting); }
};

struct sCU_CONNECT_WAIT_CANCEL_RES : CVyrWirePacket<sCU_CONNECT_WAIT_CANCEL_RES, CU_CONNECT_WAIT_CANCEL_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// 2 the character server failed, 3 the game server and 6 the community
// server are being checked.
struct sCU_CONNECT_WAIT_CANCEL_NFY : CVyrWirePacket<sCU_CONNECT_WAIT_CANCEL_NFY, CU_CONNECT_WAIT_CANCEL_NFY> {
    std::uint8_t byReason = 0;
    static auto Fields(auto& p) { return std::tie(p.byReason); }
};

struct sCU_CHARACTER_DEL_NFY : CVyrWirePacket<sCU_CHARACTER_DEL_NFY, CU_CHARACTER_DEL_NFY> {
    std::uint32_t charId = 0;
    static auto Fields(auto& p) { return std::tie(p.charId); }
};

struct sCU_CHARACTER_RENAME_RES : CVyrWirePacket<sCU_CHARACTER_RENAME_RES, CU_CHARACTER_RENAME_RES> {
    std::uint32_t charId = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.charId, p.wResultCode); }
};

// A reply that carries nothing but its opcode.
struct sCU_CHARACTER_EXIT_RES : CVyrWirePacket<sCU_CHARACTER_EXIT_RES, CU_CHARACTER_EXIT_RES> {
    static auto Fields(auto&) { return std::tie(); }
};
