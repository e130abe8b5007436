// The game server's notices of the tournament's three match kinds (the minor
// or preliminary, the major and the final match): states, teams, players,
// scores, selections, the ends of stages and matches and the awards. Where
// two or three kinds share a layout it is written once for each opcode. The
// score and selection records and the variable blocks go on to the
// tournament as they came.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// A body's length has 15 bits: a variable block holds at most this much.
inline constexpr std::size_t kMatchBlockBytes = kVyrWireBodyMost;
// The team-score list's count is one byte, capped nowhere else.
inline constexpr std::size_t kMatchTeamScores = 0xFF;
// Tighter than the one-byte count in front of the list, which could say 255. Fifteen records of
// three bytes make 45 bytes at most.
inline constexpr std::size_t kMinorMatchSelections = 15;

// The two sides' scores.
using SMatchScoreRecord = WireBytes<2>;
// u16 team, u8 score.
using SMinorMatchTeamScoreRecord = WireBytes<3>;
using SMinorMatchSelectionRecord = WireBytes<3>;

// A variable block's head: two bytes, then the size of the data after them.
struct SMatchBlockHead : CVyrWireRecord<SMatchBlockHead> {
    WireBytes<2> abyHead;
    // Counts only what follows the head: with a value of 10 the block takes 2 + 2 + 10 = 14 bytes.
    // Two bytes can say 65535, more than kMatchBlockBytes, so the number alone does not prove that
    // the data is there.
    std::uint16_t wDataSize = 0;
    static auto Fields(auto& p) { return std::tie(p.abyHead, p.wDataSize); }
};

// One layout for three opcodes. The opcode is a template argument, so each alias below is a type
// of its own and a handler can be chosen by type, but a change to a member changes all three
// notices. The body is 1 + 1 + 1 + 4 = 7 bytes; in memory padding normally precedes dwTime, so
// sizeof is not the wire length.
template <eVyrOpcode Opcode>
struct SMatchStateUpdateNotice : CVyrWirePacket<SMatchStateUpdateNotice<Opcode>, Opcode> {
    std::uint8_t byMatchState = 0;
    std::uint8_t byFlag = 0; // non-zero when the state is entered
    std::uint8_t byStage = 0;
    std::uint32_t dwTime = 0; // seconds
    static auto Fields(auto& p) { return std::tie(p.byMatchState, p.byFlag, p.byStage, p.dwTime); }
};
using sGU_MATCH_MINORMATCH_STATE_UPDATE_NFY = SMatchStateUpdateNotice<GU_MATCH_MINORMATCH_STATE_UPDATE_NFY>;
using sGU_MATCH_MAJORMATCH_STATE_UPDATE_NFY = SMatchStateUpdateNotice<GU_MATCH_MAJORMATCH_STATE_UPDATE_NFY>;
using sGU_MATCH_FINALMATCH_STATE_UPDATE_NFY = SMatchStateUpdateNotice<GU_MATCH_FINALMATCH_STATE_UPDATE_NFY>;

// Shared by the three match kinds like the state notice; the kind is told by the opcode alone,
// since no field in the body names it.
template <eVyrOpcode Opcode>
struct SMatchPlayerStateNotice : CVyrWirePacket<SMatchPlayerStateNotice<Opcode>, Opcode> {
    std::uint32_t hPc = 0;
    std::uint8_t byPcState = 0;
    static auto Fields(auto& p) { return std::tie(p.hPc, p.byPcState); }
};
using sGU_MATCH_MINORMATCH_PLAYER_STATE_NFY = SMatchPlayerStateNotice<GU_MATCH_MINORMATCH_PLAYER_STATE_NFY>;
using sGU_MATCH_MAJORMATCH_PLAYER_STATE_NFY = SMatchPlayerStateNotice<GU_MATCH_MAJORMATCH_PLAYER_STATE_NFY>;
using sGU_MATCH_FINALMATCH_PLAYER_STATE_NFY = SMatchPlayerStateNotice<GU_MATCH_FINALMATCH_PLAYER_STATE_NFY>;

// Kept apart from SMatchTeamInfoNotice because the minor match sends no depth byte: four fixed
// bytes come first here, five there.
struct sGU_MATCH_MINORMATCH_TEAM_INFO_NFY
    : CVyrWirePacket<sGU_MATCH_MINORMATCH_TEAM_INFO_NFY, GU_MATCH_MINORMATCH_TEAM_INFO_NFY> {
    std::uint8_t byMatchIndex = 0;
    std::uint8_t byTeamCount = 0;
    std::uint16_t wTeamInfoIndex = 0;
    // Stays last in Fields: it takes what remains of the body and no count of its own stands
    // before it, so a field placed after it would find nothing left.
    WireRest<kMatchBlockBytes> sData;
    static auto Fields(auto& p) { return std::tie(p.byMatchIndex, p.byTeamCount, p.wTeamInfoIndex, p.sData); }
};

// The major and final matches put byMatchDepth first. Read with the minor layout, the depth would
// pass for the match index and each later field would be one byte out.
template <eVyrOpcode Opcode>
struct SMatchTeamInfoNotice : CVyrWirePacket<SMatchTeamInfoNotice<Opcode>, Opcode> {
    std::uint8_t byMatchDepth = 0;
    std::uint8_t byMatchIndex = 0;
    std::uint8_t byTeamCount = 0;
    std::uint16_t wTeamInfoIndex = 0;
    WireRest<kMatchBlockBytes> sData;
    static auto Fields(auto& p)
    {
        return std::tie(p.byMatchDepth, p.byMatchIndex, p.byTeamCount, p.wTeamInfoIndex, p.sData);
    }
};
using sGU_MATCH_MAJORMATCH_TEAM_INFO_NFY = SMatchTeamInfoNotice<GU_MATCH_MAJORMATCH_TEAM_INFO_NFY>;
using sGU_MATCH_FINALMATCH_TEAM_INFO_NFY = SMatchTeamInfoNotice<GU_MATCH_FINALMATCH_TEAM_INFO_NFY>;

// One team's new score. It opens with the same u16 team and u8 score as
// SMinorMatchTeamScoreRecord, here as separate fields, and two further values bring it to 11
// bytes.
struct sGU_MATCH_MINORMATCH_UPDATE_SCORE_NFY
    : CVyrWirePacket<sGU_MATCH_MINORMATCH_UPDATE_SCORE_NFY, GU_MATCH_MINORMATCH_UPDATE_SCORE_NFY> {
    std::uint16_t wTeam = 0;
    std::uint8_t byScore = 0;
    std::uint32_t dwValue1 = 0;
    std::uint32_t dwValue2 = 0;
    static auto Fields(auto& p) { return std::tie(p.wTeam, p.byScore, p.dwValue1, p.dwValue2); }
};

// The scores of several teams at once: a count byte, then three bytes for each team. Two teams
// take 1 + 2 * 3 = 7 bytes, and the most the count can say, 255, takes 766, well within a body.
struct sGU_MATCH_MINORMATCH_TEAM_SCORE_NFY
    : CVyrWirePacket<sGU_MATCH_MINORMATCH_TEAM_SCORE_NFY, GU_MATCH_MINORMATCH_TEAM_SCORE_NFY> {
    WireList<std::uint8_t, SMinorMatchTeamScoreRecord, kMatchTeamScores> aTeamScore;
    static auto Fields(auto& p) { return std::tie(p.aTeamScore); }
};

// The team comes once, before the list, and applies to the whole of it. A full list of 15 makes a
// body of 2 + 1 + 45 = 48 bytes.
struct sGU_MATCH_MINORMATCH_SELECTION_NFY
    : CVyrWirePacket<sGU_MATCH_MINORMATCH_SELECTION_NFY, GU_MATCH_MINORMATCH_SELECTION_NFY> {
    std::uint16_t wTeam = 0;
    WireList<std::uint8_t, SMinorMatchSelectionRecord, kMinorMatchSelections> aSelection;
    static auto Fields(auto& p) { return std::tie(p.wTeam, p.aSelection); }
};

struct sGU_MATCH_AWARDING_NFY : CVyrWirePacket<sGU_MATCH_AWARDING_NFY, GU_MATCH_AWARDING_NFY> {
    // Exactly four entries with no count before them, so the block after them starts 8 bytes into
    // the body.
    WireArray<std::uint16_t, 4> awTeamNameIndex;
    WireRest<kMatchBlockBytes> sData;
    static auto Fields(auto& p) { return std::tie(p.awTeamNameIndex, p.sData); }
};

// Only the two sides' scores, kept as raw bytes; no team is named, so the receiver has to know
// already which side is which.
template <eVyrOpcode Opcode>
struct SMatchUpdateScoreNotice : CVyrWirePacket<SMatchUpdateScoreNotice<Opcode>, Opcode> {
    SMatchScoreRecord sScore;
    static auto Fields(auto& p) { return std::tie(p.sScore); }
};
using sGU_MATCH_MAJORMATCH_UPDATE_SCORE_NFY = SMatchUpdateScoreNotice<GU_MATCH_MAJORMATCH_UPDATE_SCORE_NFY>;
using sGU_MATCH_FINALMATCH_UPDATE_SCORE_NFY = SMatchUpdateScoreNotice<GU_MATCH_FINALMATCH_UPDATE_SCORE_NFY>;

// The minor match ends a stage without a score or flag: three bytes, against six in
// SMatchStageFinishNotice.
struct sGU_MATCH_MINORMATCH_STAGE_FINISH_NFY
    : CVyrWirePacket<sGU_MATCH_MINORMATCH_STAGE_FINISH_NFY, GU_MATCH_MINORMATCH_STAGE_FINISH_NFY> {
    std::uint8_t byStageResult = 0;
    std::uint16_t wStageWinner = 0;
    static auto Fields(auto& p) { return std::tie(p.byStageResult, p.wStageWinner); }
};

template <eVyrOpcode Opcode>
struct SMatchStageFinishNotice : CVyrWirePacket<SMatchStageFinishNotice<Opcode>, Opcode> {
    std::uint8_t byStageResult = 0;
    std::uint16_t wStageWinner = 0;
    // Sits between the winner and the flag, so byFlag is the sixth byte of the body. The order in
    // Fields has to keep it there.
    SMatchScoreRecord sScore;
    std::uint8_t byFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.byStageResult, p.wStageWinner, p.sScore, p.byFlag); }
};
using sGU_MATCH_MAJORMATCH_STAGE_FINISH_NFY = SMatchStageFinishNotice<GU_MATCH_MAJORMATCH_STAGE_FINISH_NFY>;
using sGU_MATCH_FINALMATCH_STAGE_FINISH_NFY = SMatchStageFinishNotice<GU_MATCH_FINALMATCH_STAGE_FINISH_NFY>;

// Begins like SMatchMatchFinishNotice but ends in a single byte where that one has the two-byte
// score: 4 bytes against 5. The two layouts cannot stand in for each other.
struct sGU_MATCH_MINORMATCH_MATCH_FINISH_NFY
    : CVyrWirePacket<sGU_MATCH_MINORMATCH_MATCH_FINISH_NFY, GU_MATCH_MINORMATCH_MATCH_FINISH_NFY> {
    std::uint8_t byMatchResult = 0;
    std::uint16_t wMatchWinner = 0;
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.byMatchResult, p.wMatchWinner, p.byValue); }
};

// The stage finish without its trailing flag, for the end of a whole match in the major and final
// kinds.
template <eVyrOpcode Opcode>
struct SMatchMatchFinishNotice : CVyrWirePacket<SMatchMatchFinishNotice<Opcode>, Opcode> {
    std::uint8_t byMatchResult = 0;
    std::uint16_t wMatchWinner = 0;
    SMatchScoreRecord sScore;
    static auto Fields(auto& p) { return std::tie(p.byMatchResult, p.wMatchWinner, p.sScore); }
};
using sGU_MATCH_MAJORMATCH_MATCH_FINISH_NFY = SMatchMatchFinishNotice<GU_MATCH_MAJORMATCH_MATCH_FINISH_NFY>;
using sGU_MATCH_FINALMATCH_MATCH_FINISH_NFY = SMatchMatchFinishNotice<GU_MATCH_FINALMATCH_MATCH_FINISH_NFY>;
