// The client's dojo requests that the game-server builder sends: creating a
// dojo, adding a function, challenging a dojo and answering a challenge; and
// the dojo's replies and notices of both servers.
#pragma once
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_DOJO_CREATE_REQ : CVyrWirePacket<sUG_DOJO_CREATE_REQ, UG_DOJO_CREATE_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

// The mixing stone the upgrade takes; 255, 255 when it takes none.
struct sUG_DOJO_FUNCTION_ADD_REQ : CVyrWirePacket<sUG_DOJO_FUNCTION_ADD_REQ, UG_DOJO_FUNCTION_ADD_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byFunction = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byFunction, p.byPlace, p.byPos); }
};

struct sUG_DOJO_SCRAMBLE_REQ : CVyrWirePacket<sUG_DOJO_SCRAMBLE_REQ, UG_DOJO_SCRAMBLE_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

struct sUG_DOJO_NPC_INFO_REQ : CVyrWirePacket<sUG_DOJO_NPC_INFO_REQ, UG_DOJO_NPC_INFO_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

struct sUG_DOJO_SCRAMBLE_RESPONSE_REQ : CVyrWirePacket<sUG_DOJO_SCRAMBLE_RESPONSE_REQ, UG_DOJO_SCRAMBLE_RESPONSE_REQ> {
    std::uint8_t bIsAccept = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsAccept); }
};

// ---- the dojo's replies and notices of both servers

// A reply that carries its result alone.
struct sGU_DOJO_CREATE_RES : CVyrWirePacket<sGU_DOJO_CREATE_RES, GU_DOJO_CREATE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_DOJO_SCRAMBLE_RES : CVyrWirePacket<sGU_DOJO_SCRAMBLE_RES, GU_DOJO_SCRAMBLE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_DOJO_FUNCTION_ADD_RES : CVyrWirePacket<sGU_DOJO_FUNCTION_ADD_RES, GU_DOJO_FUNCTION_ADD_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byFunction = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byFunction); }
};

// The challenging guild, and 1 when the challenge was accepted.
struct sGU_DOJO_SCRAMBLE_RESPONSE_RES : CVyrWirePacket<sGU_DOJO_SCRAMBLE_RESPONSE_RES, GU_DOJO_SCRAMBLE_RESPONSE_RES> {
    std::uint16_t wResultCode = 0;
    WireText<17> wszGuildName;
    std::uint8_t byIsAccept = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.wszGuildName, p.byIsAccept); }
};

struct sGU_DOJO_LEVEL_CHANGED_NFY : CVyrWirePacket<sGU_DOJO_LEVEL_CHANGED_NFY, GU_DOJO_LEVEL_CHANGED_NFY> {
    std::uint32_t dojoTblidx = 0;
    std::uint8_t byLevel = 0;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.byLevel); }
};

// A seal's state: its owner byte and its eight bytes of place.
struct sGU_DOJO_SEAL_CURRENT_STATE_NFY
    : CVyrWirePacket<sGU_DOJO_SEAL_CURRENT_STATE_NFY, GU_DOJO_SEAL_CURRENT_STATE_NFY> {
    std::uint32_t sealObjectTblidx = 0;
    std::uint8_t byState = 0;
    WireBytes<8> abySealData;
    static auto Fields(auto& p) { return std::tie(p.sealObjectTblidx, p.byState, p.abySealData); }
};

struct sGU_DOJO_SEAL_ATTACK_BEGIN_NFY : CVyrWirePacket<sGU_DOJO_SEAL_ATTACK_BEGIN_NFY, GU_DOJO_SEAL_ATTACK_BEGIN_NFY> {
    std::uint32_t sealObjectTblidx = 0;
    std::uint8_t byState = 0;
    WireBytes<8> abySealData;
    static auto Fields(auto& p) { return std::tie(p.sealObjectTblidx, p.byState, p.abySealData); }
};

struct sGU_DOJO_SEAL_ATTACK_END_NFY : CVyrWirePacket<sGU_DOJO_SEAL_ATTACK_END_NFY, GU_DOJO_SEAL_ATTACK_END_NFY> {
    std::uint32_t sealObjectTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.sealObjectTblidx); }
};

// The dojo brief as the world entry carries it (guild, dojo, level, emblem).
struct sTU_DOJO_BRIEF_NFY : CVyrWirePacket<sTU_DOJO_BRIEF_NFY, TU_DOJO_BRIEF_NFY> {
    std::uint32_t guildId = 0;
    std::uint32_t dojoTblidx = 0;
    std::uint8_t byLevel = 0;
    WireBytes<6> abyEmblem;
    static auto Fields(auto& p) { return std::tie(p.guildId, p.dojoTblidx, p.byLevel, p.abyEmblem); }
};

// A guild challenges the avatar's dojo.
struct sTU_DOJO_SCRAMBLE_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_NFY, TU_DOJO_SCRAMBLE_NFY> {
    WireText<17> wszGuildName;
    static auto Fields(auto& p) { return std::tie(p.wszGuildName); }
};

struct sTU_DOJO_ADD_TOLVAR_SEED_ADD_RES
    : CVyrWirePacket<sTU_DOJO_ADD_TOLVAR_SEED_ADD_RES, TU_DOJO_ADD_TOLVAR_SEED_ADD_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t uiValue = 0;
    WireText<17> wszCharName;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.uiValue, p.wszCharName); }
};

struct sTU_DOJO_NOTICE_CHANGE_RES : CVyrWirePacket<sTU_DOJO_NOTICE_CHANGE_RES, TU_DOJO_NOTICE_CHANGE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sTU_DOJO_SCRAMBLE_INFORM_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_INFORM_NFY, TU_DOJO_SCRAMBLE_INFORM_NFY> {
    std::uint32_t dojoTblidx = 0;
    std::uint8_t byState = 0;
    std::uint64_t tmNextStepTime = 0;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.byState, p.tmNextStepTime); }
};

struct sTU_DOJO_SCRAMBLE_REJECT_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_REJECT_NFY, TU_DOJO_SCRAMBLE_REJECT_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

// The scores of both sides, each pair team 1's first; the dojo index starts the record.
struct sTU_DOJO_SCRAMBLE_POINT_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_POINT_NFY, TU_DOJO_SCRAMBLE_POINT_NFY> {
    std::uint32_t dojoTblidx = 0;
    WireBytes<20> abyPoints;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.abyPoints); }
};

// The scramble accepted: what follows the dojo is passed on as it came.
struct sTU_DOJO_SCRAMBLE_RECEIVE_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_RECEIVE_NFY, TU_DOJO_SCRAMBLE_RECEIVE_NFY> {
    std::uint32_t dojoTblidx = 0;
    WireRest<64> rest;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.rest); }
};

// The scramble's two sides: the defending guild first.
struct sTU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY
    : CVyrWirePacket<sTU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY, TU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY> {
    std::uint32_t dojoTblidx = 0;
    std::uint32_t defGuildId = 0;
    std::uint32_t attGuildId = 0;
    WireText<17> wszDefGuildName;
    WireText<17> wszAttGuildName;
    WireBytes<6> abyDefEmblem;
    WireBytes<6> abyAttEmblem;
    static auto Fields(auto& p)
    {
        return std::tie(p.dojoTblidx, p.defGuildId, p.attGuildId, p.wszDefGuildName, p.wszAttGuildName, p.abyDefEmblem,
                        p.abyAttEmblem);
    }
};

struct sTU_DOJO_SCRAMBLE_REWARD_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_REWARD_NFY, TU_DOJO_SCRAMBLE_REWARD_NFY> {
    std::uint32_t dojoTblidx = 0;
    std::uint32_t dwFirstReward = 0;
    std::uint32_t dwSecondReward = 0;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.dwFirstReward, p.dwSecondReward); }
};

struct sTU_DOJO_SCRAMBLE_RESULT_NFY : CVyrWirePacket<sTU_DOJO_SCRAMBLE_RESULT_NFY, TU_DOJO_SCRAMBLE_RESULT_NFY> {
    std::uint32_t dojoTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx); }
};

// ---- the dojo's NPC information, its emblem, seals, creation, loss and notice

// What the dojo NPC tells of its dojo; the dojo dialogs read it as it came.
struct sVYR_DOJO_NPC_INFO : CVyrWireRecord<sVYR_DOJO_NPC_INFO> {
    std::uint32_t dojoTblidx = 0;
    WireText<17> wszName; // the owning guild's; empty without one
    std::uint8_t byLevel = 0;
    std::uint32_t dwGuildReputation = 0;
    std::uint32_t dwMaxGuildPointEver = 0;
    std::uint8_t byPeaceStatus = 0;
    WireText<17> wszSeedCharName;
    WireText<17> wszNoticeCharName;
    WireText<65> wszNotice;
    WireText<17> wszChallengeName;
    WireText<17> wszChallengeLeaderName;
    static auto Fields(auto& p)
    {
        return std::tie(p.dojoTblidx, p.wszName, p.byLevel, p.dwGuildReputation, p.dwMaxGuildPointEver, p.byPeaceStatus,
                        p.wszSeedCharName, p.wszNoticeCharName, p.wszNotice, p.wszChallengeName,
                        p.wszChallengeLeaderName);
    }
};

struct sGU_DOJO_NPC_INFO_RES : CVyrWirePacket<sGU_DOJO_NPC_INFO_RES, GU_DOJO_NPC_INFO_RES> {
    std::uint16_t wResultCode = 0;
    sVYR_DOJO_NPC_INFO sDojoData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sDojoData); }
};

// The emblem's six bytes come as layer and colour pairs.
struct sGU_DOJO_MARK_CHANGED_NFY : CVyrWirePacket<sGU_DOJO_MARK_CHANGED_NFY, GU_DOJO_MARK_CHANGED_NFY> {
    std::uint32_t dojoTblidx = 0;
    WireSkip<4> unread;
    WireBytes<6> abyEmblem;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.unread, p.abyEmblem); }
};

// A seal taken by a guild during the scramble.
struct sGU_DOJO_SCRAMBLE_SHIFT_SEAL_STATE_NFY
    : CVyrWirePacket<sGU_DOJO_SCRAMBLE_SHIFT_SEAL_STATE_NFY, GU_DOJO_SCRAMBLE_SHIFT_SEAL_STATE_NFY> {
    std::uint32_t dojoTblidx = 0;
    std::uint32_t sealObjectTblidx = 0;
    std::uint32_t guildId = 0;
    WireText<17> wszGuildName;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx, p.sealObjectTblidx, p.guildId, p.wszGuildName); }
};

struct sTU_DOJO_CREATE_NFY : CVyrWirePacket<sTU_DOJO_CREATE_NFY, TU_DOJO_CREATE_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sTU_DOJO_DESTORY_NFY : CVyrWirePacket<sTU_DOJO_DESTORY_NFY, TU_DOJO_DESTORY_NFY> {
    std::uint32_t dojoTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.dojoTblidx); }
};

// The notice's units follow their count; a longer count than the body is cut.
struct sTU_DOJO_NOTICE_CHANGE_NFY : CVyrWirePacket<sTU_DOJO_NOTICE_CHANGE_NFY, TU_DOJO_NOTICE_CHANGE_NFY> {
    std::uint32_t dojoTblidx = 0;
    WireText<17> wszCharName;
    std::uint16_t wNoticeLengthInUnicode = 0;
    WireRest<1024> awchNotice;
    static auto Fields(auto& p)
    {
        return std::tie(p.dojoTblidx, p.wszCharName, p.wNoticeLengthInUnicode, p.awchNotice);
    }
};

// ---- the uniform's replies

struct sGU_DOGI_CREATE_RES : CVyrWirePacket<sGU_DOGI_CREATE_RES, GU_DOGI_CREATE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_DOGI_CHANGE_RES : CVyrWirePacket<sGU_DOGI_CHANGE_RES, GU_DOGI_CHANGE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// A player's uniform colours; the guild keeps the block from the guild id on.
struct sGU_DOGI_UPDATE_NFY : CVyrWirePacket<sGU_DOGI_UPDATE_NFY, GU_DOGI_UPDATE_NFY> {
    std::uint32_t hPc = 0;
    std::uint32_t guildId = 0;
    std::uint8_t byUnread = 0;
    std::uint8_t byGuildColor = 255;
    std::uint8_t byDojoColor = 255;
    static auto Fields(auto& p) { return std::tie(p.hPc, p.guildId, p.byUnread, p.byGuildColor, p.byDojoColor); }
};
