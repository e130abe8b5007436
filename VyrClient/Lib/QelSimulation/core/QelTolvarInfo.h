// The server's tournament records as the client keeps them: the
// tournament's state, the two competitions' states, the avatar's entry, a
// team's points and the tournament areas. They are filled from their records
// in the wire library; the entry and the two byte blocks stay bytes the
// windows read through those records.
#pragma once
#include <cstdint>

// The tournament's state and one competition's match state; the
// simulation's state notices carry them as they are.
struct sTOLVAR_UPDATE_STATE_INFO {
    std::uint8_t byState;
    std::uint8_t abyReserved[4];
    std::int32_t nCountDown; // seconds
    std::uint16_t wStateTag;
};

struct sTOLVAR_UPDATE_MATCH_STATE_INFO {
    std::uint8_t byMatchState;
    std::uint8_t abyReserved[4];
    std::int32_t nCountDown; // seconds
};

struct sTOLVAR_JOIN_INFO {
    std::uint8_t byJoinKind; // 0 individual, 1 team, 0xFF none
    std::uint8_t byJoinState;
    std::uint8_t byJoinResult;
    std::uint8_t abyRegistration[244]; // the individual or the team entry
};
static_assert(sizeof(sTOLVAR_JOIN_INFO) == 247);

// One team member's name and points, and one tournament-area record: read by
// the tournament's dialogs, passed on here as they came.
struct sTOLVAR_TEAM_POINT_INFO {
    std::uint8_t abyData[40];
};
struct sTOLVAR_TREVIK_INFO {
    std::uint8_t abyData[68];
};

// The tournament part of the simulation globals: the latest state notice.
struct SQelTolvarStateBlock {
    static constexpr int kCompetitions = 2; // individual, team
    sTOLVAR_UPDATE_STATE_INFO sStateInfo;
    sTOLVAR_UPDATE_MATCH_STATE_INFO asMatchStateInfo[kCompetitions];
    sTOLVAR_JOIN_INFO sJoinInfo;
    std::uint8_t abyReserved[60];
};
