// Petitions to the game masters: the client's petition and its rating, the
// chat server's replies, the game master's chat about a petition both ways,
// and the game server's open petition at entry.
#pragma once
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

struct sUT_PETITION_USER_INSERT_REQ : CVyrWirePacket<sUT_PETITION_USER_INSERT_REQ, UT_PETITION_USER_INSERT_REQ> {
    WireText<17> awchUserCharName;
    WireText<257> awchQuestionContent;
    std::int32_t nCategory1 = 0;
    std::int32_t nCategory2 = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.awchUserCharName, p.awchQuestionContent, p.nCategory1, p.nCategory2);
    }
};

struct sUT_PETITION_CONTENT_MODIFY_REQ
    : CVyrWirePacket<sUT_PETITION_CONTENT_MODIFY_REQ, UT_PETITION_CONTENT_MODIFY_REQ> {
    std::uint32_t petitionID = 0;
    WireText<257> awchQuestionContent;
    std::int32_t nCategory1 = 0;
    std::int32_t nCategory2 = 0;
    static auto Fields(auto& p) { return std::tie(p.petitionID, p.awchQuestionContent, p.nCategory1, p.nCategory2); }
};

struct sUT_PETITION_SATISFACTION_NFY : CVyrWirePacket<sUT_PETITION_SATISFACTION_NFY, UT_PETITION_SATISFACTION_NFY> {
    std::uint32_t petitionID = 0;
    WireSkip<4> reserved;
    std::uint8_t bySatisfactionRate = 0;
    static auto Fields(auto& p) { return std::tie(p.petitionID, p.reserved, p.bySatisfactionRate); }
};

// The client's answer to a game master: to the start of a chat, to a line.
template <eVyrOpcode Opcode>
struct SPetitionChatAnswer : CVyrWirePacket<SPetitionChatAnswer<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint32_t gmAccountID = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.gmAccountID); }
};
using sUT_PETITION_CHAT_START_RES = SPetitionChatAnswer<UT_PETITION_CHAT_START_RES>;
using sUT_PETITION_CHAT_GM_SAY_RES = SPetitionChatAnswer<UT_PETITION_CHAT_GM_SAY_RES>;

// The whole 257-unit field goes, whatever the count.
struct sUT_PETITION_CHAT_USER_SAY_REQ : CVyrWirePacket<sUT_PETITION_CHAT_USER_SAY_REQ, UT_PETITION_CHAT_USER_SAY_REQ> {
    std::uint32_t gmAccountID = 0;
    std::uint16_t wMessageLength = 0;
    WireText<257> awchMessage;
    static auto Fields(auto& p) { return std::tie(p.gmAccountID, p.wMessageLength, p.awchMessage); }
};

// A game master asks to talk; a non-zero flag asks the player to rate it after.
struct sTU_PETITION_CHAT_START_REQ : CVyrWirePacket<sTU_PETITION_CHAT_START_REQ, TU_PETITION_CHAT_START_REQ> {
    std::uint32_t petitionID = 0;
    std::uint8_t bNeedSatisfactionParam = 0;
    std::uint32_t gmAccountID = 0;
    WireText<17> awchGMCharName;
    static auto Fields(auto& p)
    {
        return std::tie(p.petitionID, p.bNeedSatisfactionParam, p.gmAccountID, p.awchGMCharName);
    }
};

// The line runs to the body's end, read up to its 0 unit: at most 257 units.
struct sTU_PETITION_CHAT_GM_SAY_REQ : CVyrWirePacket<sTU_PETITION_CHAT_GM_SAY_REQ, TU_PETITION_CHAT_GM_SAY_REQ> {
    std::uint32_t gmAccountID = 0;
    WireSkip<2> unread;
    WireRest<2 * 257> awchMessage;
    static auto Fields(auto& p) { return std::tie(p.gmAccountID, p.unread, p.awchMessage); }
};

// The replies that carry their result alone.
template <eVyrOpcode Opcode>
struct SPetitionResult : CVyrWirePacket<SPetitionResult<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
using sTU_PETITION_CHAT_USER_SAY_RES = SPetitionResult<TU_PETITION_CHAT_USER_SAY_RES>;

struct sTU_PETITION_CHAT_GM_END_NFY : CVyrWirePacket<sTU_PETITION_CHAT_GM_END_NFY, TU_PETITION_CHAT_GM_END_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sTU_PETITION_USER_INSERT_RES : CVyrWirePacket<sTU_PETITION_USER_INSERT_RES, TU_PETITION_USER_INSERT_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t petitionID = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.petitionID); }
};

struct sGU_AVATAR_PETITION_INFO : CVyrWirePacket<sGU_AVATAR_PETITION_INFO, GU_AVATAR_PETITION_INFO> {
    std::uint32_t petitionID = 0;
    WireText<257> awchQuestionContent;
    std::int32_t nCategory1 = 0;
    std::int32_t nCategory2 = 0;
    static auto Fields(auto& p) { return std::tie(p.petitionID, p.awchQuestionContent, p.nCategory1, p.nCategory2); }
};

// A notice that carries nothing but its opcode.
struct sTU_PETITION_FINISH_NFY : CVyrWirePacket<sTU_PETITION_FINISH_NFY, TU_PETITION_FINISH_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
