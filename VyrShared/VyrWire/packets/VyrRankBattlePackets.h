// The game server's rank battle replies and notices: the arena board,
// joining, the match's start, and the battle's teams, states, scores and
// end. The arena, result and score records go on to the rank battle as they
// came, so their layouts keep them as the rest of the body. The client's
// requests: the board, joining an arena and leaving it.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// A body's length has 15 bits: a rest holds at most this much.
inline constexpr std::size_t kRankBattleRestBytes = kVyrWireBodyMost;

// One arena of the board's list, as the rest of the info and join replies
// holds them back to back.
#pragma pack(push, 1)
struct sRANKBATTLE_ARENA_INFO {
    std::uint32_t rankBattleTblidx;
    std::uint16_t wRegisterCount;
};
#pragma pack(pop)
static_assert(sizeof(sRANKBATTLE_ARENA_INFO) == 6);

struct sGU_RANKBATTLE_INFO_RES : CVyrWirePacket<sGU_RANKBATTLE_INFO_RES, GU_RANKBATTLE_INFO_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byBattleMode = 0;
    std::uint32_t dwRemainTime = 0;
    std::uint8_t byArenaCount = 0;
    WireRest<kRankBattleRestBytes> asArenaInfo;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.byBattleMode, p.dwRemainTime, p.byArenaCount, p.asArenaInfo);
    }
};

struct sGU_RANKBATTLE_JOIN_RES : CVyrWirePacket<sGU_RANKBATTLE_JOIN_RES, GU_RANKBATTLE_JOIN_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t hObject = 0;
    std::uint32_t dwArena = 0;
    std::uint32_t dwValue = 0;
    std::uint8_t byArenaCount = 0;
    WireRest<kRankBattleRestBytes> asArenaInfo;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.hObject, p.dwArena, p.dwValue, p.byArenaCount, p.asArenaInfo);
    }
};

struct sGU_RANKBATTLE_JOIN_NFY : CVyrWirePacket<sGU_RANKBATTLE_JOIN_NFY, GU_RANKBATTLE_JOIN_NFY> {
    std::uint32_t dwArena = 0;
    static auto Fields(auto& p) { return std::tie(p.dwArena); }
};

struct sGU_RANKBATTLE_LEAVE_RES : CVyrWirePacket<sGU_RANKBATTLE_LEAVE_RES, GU_RANKBATTLE_LEAVE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_RANKBATTLE_LEAVE_NFY : CVyrWirePacket<sGU_RANKBATTLE_LEAVE_NFY, GU_RANKBATTLE_LEAVE_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sGU_RANKBATTLE_MATCH_START_NFY : CVyrWirePacket<sGU_RANKBATTLE_MATCH_START_NFY, GU_RANKBATTLE_MATCH_START_NFY> {
    std::int16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY, GU_RANKBATTLE_BATTLE_STATE_UPDATE_NFY> {
    std::uint8_t byBattleState = 0;
    std::uint8_t byStage = 0;
    static auto Fields(auto& p) { return std::tie(p.byBattleState, p.byStage); }
};

// Where the member list and the two team names lie in the block that follows
// (each field there starts with its own length), and the block's length.
struct sGU_RANKBATTLE_BATTLE_TEAM_INFO_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_TEAM_INFO_NFY, GU_RANKBATTLE_BATTLE_TEAM_INFO_NFY> {
    std::uint16_t wFirstValue = 0;
    std::uint16_t wSecondValue = 0;
    std::uint8_t byMemberCount = 0;
    std::uint16_t wMemberInfo = 0;
    std::uint16_t wOwnTeamName = 0;
    std::uint16_t wEnemyTeamName = 0;
    WireSkip<2> unread;
    std::uint16_t wBlockSize = 0;
    WireRest<kRankBattleRestBytes> sData;
    static auto Fields(auto& p)
    {
        return std::tie(p.wFirstValue, p.wSecondValue, p.byMemberCount, p.wMemberInfo, p.wOwnTeamName, p.wEnemyTeamName,
                        p.unread, p.wBlockSize, p.sData);
    }
};

struct sGU_RANKBATTLE_BATTLE_PLAYER_STATE_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_PLAYER_STATE_NFY, GU_RANKBATTLE_BATTLE_PLAYER_STATE_NFY> {
    std::uint32_t hPc = 0;
    std::uint8_t byPCState = 0;
    static auto Fields(auto& p) { return std::tie(p.hPc, p.byPCState); }
};

struct sGU_RANKBATTLE_BATTLE_KILLSCORE_UPDATE_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_KILLSCORE_UPDATE_NFY, GU_RANKBATTLE_BATTLE_KILLSCORE_UPDATE_NFY> {
    std::uint8_t byOwnKillScore = 0;
    std::uint8_t byEnemyKillScore = 0;
    static auto Fields(auto& p) { return std::tie(p.byOwnKillScore, p.byEnemyKillScore); }
};

struct sGU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY, GU_RANKBATTLE_BATTLE_STAGE_FINISH_NFY> {
    std::uint8_t byStageResult = 0;
    WireRest<kRankBattleRestBytes> sStageScore;
    static auto Fields(auto& p) { return std::tie(p.byStageResult, p.sStageScore); }
};

struct sGU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY, GU_RANKBATTLE_BATTLE_MATCH_FINISH_NFY> {
    WireRest<kRankBattleRestBytes> sMatchResult;
    static auto Fields(auto& p) { return std::tie(p.sMatchResult); }
};

struct sGU_RANKBATTLE_BATTLE_END_NFY : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_END_NFY, GU_RANKBATTLE_BATTLE_END_NFY> {
    std::uint8_t byWinner = 0;
    static auto Fields(auto& p) { return std::tie(p.byWinner); }
};

struct sGU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY, GU_RANKBATTLE_TOTAL_SCORE_UPDATE_NFY> {
    std::uint8_t byBattleMode = 0;
    WireRest<kRankBattleRestBytes> sTotalScore;
    static auto Fields(auto& p) { return std::tie(p.byBattleMode, p.sTotalScore); }
};

// The avatar's rank-battle score record at world entry, kept as it came.
struct sGU_CHAR_RANKBATTLE_SCORE : CVyrWirePacket<sGU_CHAR_RANKBATTLE_SCORE, GU_CHAR_RANKBATTLE_SCORE> {
    WireBytes<24> sScoreInfo;
    static auto Fields(auto& p) { return std::tie(p.sScoreInfo); }
};

// 0 the individual board, 1 the party board.
struct sUG_RANKBATTLE_INFO_REQ : CVyrWirePacket<sUG_RANKBATTLE_INFO_REQ, UG_RANKBATTLE_INFO_REQ> {
    std::uint8_t byBattleMode = 0;
    static auto Fields(auto& p) { return std::tie(p.byBattleMode); }
};

struct sUG_RANKBATTLE_JOIN_REQ : CVyrWirePacket<sUG_RANKBATTLE_JOIN_REQ, UG_RANKBATTLE_JOIN_REQ> {
    std::uint32_t hBoardObject = 0;
    std::uint32_t rankBattleTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.hBoardObject, p.rankBattleTblidx); }
};

struct sUG_RANKBATTLE_LEAVE_REQ : CVyrWirePacket<sUG_RANKBATTLE_LEAVE_REQ, UG_RANKBATTLE_LEAVE_REQ> {
    std::uint32_t rankBattleTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.rankBattleTblidx); }
};

// Notices that carry nothing but their opcode.
struct sGU_RANKBATTLE_MATCH_CANCELED_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_MATCH_CANCELED_NFY, GU_RANKBATTLE_MATCH_CANCELED_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_RANKBATTLE_BATTLE_FORCED_LEAVE_NFY
    : CVyrWirePacket<sGU_RANKBATTLE_BATTLE_FORCED_LEAVE_NFY, GU_RANKBATTLE_BATTLE_FORCED_LEAVE_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
