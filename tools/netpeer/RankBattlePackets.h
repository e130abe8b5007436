// The rank battle's packets as the scripted peer sends them: the ranking
// board's pages of the chat server (through their layouts in
// VyrShared/VyrWire/packets/VyrChatContentPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

// The demo ladder holds this many players: two full pages.
inline constexpr int kDemoLadderPlayers = 20;

// One player of the demo ladder, rank from 1.
struct DemoLadderEntry {
    std::u16string name;
    std::u16string guild;
    std::uint8_t level = 1;
    std::uint8_t charClass = 0;
    std::int32_t points = 0;
    std::uint16_t straightWins = 0;
    std::uint32_t compareRank = 0xFFFFFFFF;
};
DemoLadderEntry DemoLadder(int rank);

// The demo's arenas (rank battle table rows): the valley's and the crag's
// for single fighters, the guilds' for parties.
inline constexpr std::uint32_t kDemoArena = 80, kDemoArenaCrag = 81, kDemoArenaGuilds = 82;
// Where the rank battle road's avatar stands before the arena board (the demo world's, at -300, 0, 300).
inline constexpr std::array<float, 3> kBesideTheArenaBoard{-305.0f, 0.0f, 296.0f};

// The arena board of that kind: its arenas with their applicants, a minute to the next match; the avatar
// counted in the arena it applied for, if any.
Bytes RankBattleInfoRes(std::uint8_t battleMode, std::uint32_t applied = 0xFFFFFFFF);
// The board's answer to the avatar's application for the arena at the board object: taken, with the
// arenas of its kind and their applicants, the avatar counted.
Bytes RankBattleJoinRes(std::uint32_t board, std::uint32_t arena);
// The server's word that the avatar's application for the arena stands.
Bytes RankBattleJoinNfy(std::uint32_t arena);
Bytes RankBattleLeaveRes();

// The match of the rank battle road: the rival's object and name, the stage score and the result.
inline constexpr std::uint32_t kDemoRankRival = 0x1500;
inline constexpr const char16_t* kDemoRankRivalName = u"Rasca";
// The avatar's teammate, who stands beside it.
inline constexpr std::uint32_t kDemoRankAlly = 0x1501;
inline constexpr const char16_t* kDemoRankAllyName = u"Ria";
Bytes RankBattleMatchStartNfy(std::int16_t result);
// Team 1 holds the avatar and its teammate, team 2 the rival; all still to fight.
Bytes RankBattleTeamInfoNfy(std::uint32_t avatar, std::uint32_t rival);
Bytes RankBattleStateUpdateNfy(std::uint8_t state, std::uint8_t stage);
Bytes RankBattleStageFinishNfy(std::uint8_t result, std::uint8_t team1Score, std::uint8_t team2Score);
// The winning team, both teams' result values, the avatar's team's bonus and score.
Bytes RankBattleMatchFinishNfy(std::uint8_t winner, std::uint8_t team1Value, std::uint8_t team2Value, float bonus,
                               std::int32_t score);
Bytes RankBattleEndNfy(std::uint8_t winner);
Bytes RankBattleLeaveNfy();
// The road's acts. The match starts: the start and the arena (its world information, as given).
std::vector<Bytes> RankMatchStarts(Bytes arenaWorld);
// In the arena: the rival ahead of the avatar, its teammate beside it, the teams and the introduction.
std::vector<Bytes> RankMatchIntro(std::uint32_t avatar, const std::array<float, 3>& at,
                                  const std::array<float, 3>& facing);
// The stage gets ready, runs and is fought (states 3, 4, 5).
std::vector<Bytes> RankMatchStage();
// The stage ends 1 to 0 and the match with it, the avatar's team winning.
std::vector<Bytes> RankMatchFinishes();
// The battle ends, the avatar is back in the open world (as given), the rival leaves and the application ends;
// then the avatar's total score with the win: its 24 bytes, the three counts (won, drawn, lost) at 8 and the
// rank points (f32) at 20.
std::vector<Bytes> RankMatchEnds(Bytes openWorld);
inline constexpr std::uint32_t kDemoRankWon = 7, kDemoRankDrawn = 1, kDemoRankLost = 3;
inline constexpr float kDemoRankPoints = 1250.0f;
Bytes RankBattleTotalScoreUpdateNfy(std::uint32_t won, std::uint32_t drawn, std::uint32_t lost, float points);

// The page of ten the board asked for; a page past the ladder comes back with no records. The avatar, when
// named, stands on it at its own level.
Bytes RankBattleRankListRes(std::uint32_t page, std::uint8_t compareDay, const std::u16string& avatar = {},
                            std::uint8_t avatarLevel = 0);

} // namespace vyr::netpeer
