// The tournament's packets as the scripted peer sends them: the chat
// server's bracket lists and entry details (their variable-data blocks
// built here, so tests can make the same bytes), and the game server's
// tournament state and entry answers.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

struct TournamentEntry {
    std::uint16_t id = 0xFFFF;
    std::uint8_t dojo = 0;
    std::u16string name;
};

struct TournamentResult {
    std::uint8_t depth = 0;
    std::uint8_t number = 0;
    std::uint8_t result = 2;
    std::uint16_t winner = 0xFFFF;
    std::uint16_t slot0 = 0xFFFF;
    std::uint16_t slot1 = 0xFFFF;
    std::uint8_t score0 = 255;
    std::uint8_t score1 = 255;
};

// A variable-data block: a u16 left 0, the data's size, then its elements.
class TournamentBlock
{
public:
    // Adds one element (its length first) and returns where it starts.
    std::uint16_t Add(const std::vector<std::uint8_t>& bytes);
    std::uint16_t AddText(const std::u16string& text);
    // The entry array of these entries (names added first), 5 bytes a record.
    std::uint16_t AddEntries(const std::vector<TournamentEntry>& entries);
    std::uint16_t AddResults(const std::vector<TournamentResult>& results);
    // Raw bytes, for a block that lies about itself.
    std::vector<std::uint8_t>& Data() { return m_data; }
    std::vector<std::uint8_t> Bytes() const;

private:
    std::vector<std::uint8_t> m_data;
};

// The demo bracket: 32 single fighters, a few first-round results.
std::vector<TournamentEntry> DemoTournamentEntries();
std::vector<TournamentResult> DemoTournamentResults();

// The individual list reply: the block's entry array and results positions (0xFFFF none).
Bytes TolvarTournamentIndividualListRes(const TournamentBlock& block, std::uint16_t entriesAt, std::uint8_t resultCount,
                                        std::uint16_t resultsAt);
// The demo's list, or only its results after the first.
Bytes DemoTournamentIndividualListRes(bool withEntries);
// The details of the two entries asked for (0xFFFF: a side without data).
Bytes DemoTournamentIndividualInfoRes(std::uint16_t first, std::uint16_t second);

// The game server's tournament: the whole state (an open adult tournament
// whose preliminary entry is open, tournament number 7), and the entry answer.
Bytes TolvarStateInfoNfy();
Bytes TolvarJoinIndividualRes();
// The avatar's entry as the server holds it: its kind, state and result.
Bytes TolvarJoinStateRes(std::uint8_t kind, std::uint8_t state, std::uint8_t result);
Bytes TolvarUpdateStateNfy(std::uint8_t state);
// One competition's (0 individual, 1 team) new match state.
Bytes TolvarUpdateMatchStateNfy(std::uint8_t matchType, std::uint8_t state);

// The demo's preliminary match: the avatar's team "Lobos" against "Osos",
// whose one fighter is the peer's player kDemoTourneyRival.
inline constexpr std::uint32_t kDemoTourneyRival = 0x1D00;
inline constexpr const char16_t* kDemoTourneyRivalName = u"Brasa";
inline constexpr std::uint16_t kDemoTourneyTeam = 3;
inline constexpr std::uint16_t kDemoTourneyRivalTeam = 4;
struct TourneyTeam {
    std::uint16_t index = 0;
    std::u16string name;
    std::vector<std::pair<std::uint32_t, std::u16string>> members;
};
// The preliminary's teams in their variable block; a knock-out match's with its depth.
Bytes MinorMatchTeamInfoNfy(const std::vector<TourneyTeam>& teams);
Bytes MajorMatchTeamInfoNfy(std::uint8_t depth, const std::vector<TourneyTeam>& teams);
Bytes MajorMatchStateUpdateNfy(std::uint8_t state, bool enter, std::uint32_t time);
// The stage's end: blue's score, then red's.
Bytes MajorMatchStageFinishNfy(std::uint8_t blue, std::uint8_t red);
// The last 32's match the avatar watches: Duna for blue, Iker for red, ahead of it; the first stage
// went 2 to 1 and the second runs.
inline constexpr std::uint32_t kDemoTourneyBlue = 0x1D01;
inline constexpr std::uint32_t kDemoTourneyRed = 0x1D02;
std::vector<Bytes> DemoTourneyMajorArrival(const std::array<float, 3>& at, const std::array<float, 3>& facing);
// The avatar's own last-32 match: the avatar's "Lobos" for blue against Sable's "Osos" for red, Sable
// ahead of it; the first stage gets ready, the avatar's team leads 1 to 0, and the stage runs.
inline constexpr std::uint32_t kDemoTourneyFoe = 0x3200;
std::vector<Bytes> DemoTourneyMajorFight(std::uint32_t avatar, const std::array<float, 3>& at,
                                         const std::array<float, 3>& facing);
// A knock-out match's end: its result (1 shared, 2 a winner, 5 one-sided), the winner's team, blue's
// score, then red's; the demo fight's: its stage won 2 to 0, the match by the avatar's blue team.
Bytes MajorMatchMatchFinishNfy(std::uint8_t result, std::uint16_t winner, std::uint8_t blue, std::uint8_t red);
std::vector<Bytes> DemoTourneyMajorFinish();
// The party match the observer road's game master enters: the world record of a party arena in the
// demo's own world, and its fighters ahead of the avatar, three a side, in their stage's first state.
inline constexpr std::uint32_t kDemoPartyArenaWorld = 1260;
inline constexpr std::uint32_t kDemoObservedBlue = 0x4280;
inline constexpr std::uint32_t kDemoObservedRed = 0x4290;
inline constexpr int kDemoObservedSide = 3;
std::vector<Bytes> DemoObservedPartyMatch(const std::array<float, 3>& at, const std::array<float, 3>& facing);
// The final match event's notices, as the knock-out's: its teams with the depth (1 a semifinal, 0 the
// final), its states, a stage's end (blue's score, then red's), and the award's four winners' names.
Bytes FinalMatchTeamInfoNfy(std::uint8_t depth, const std::vector<TourneyTeam>& teams);
Bytes FinalMatchStateUpdateNfy(std::uint8_t state, bool enter, std::uint32_t time);
Bytes FinalMatchStageFinishNfy(std::uint8_t blue, std::uint8_t red);
Bytes AwardingNfy(const std::array<std::u16string, 4>& names);
// The demo's final: the avatar's "Lobos" for blue against Ceniza's "Osos" for red, Ceniza ahead of it.
inline constexpr std::uint32_t kDemoFinalFoe = 0x3D00;
inline constexpr const char16_t* kDemoFinalFoeName = u"Ceniza";
// Into the final: the rival, both teams and the final's banner; its first stage, ready and run, the
// avatar's team 1 to 0 ahead; its end, the award for the avatar's win and the awarding.
std::vector<Bytes> DemoFinalArrival(std::uint32_t avatar, const std::array<float, 3>& at,
                                    const std::array<float, 3>& facing);
std::vector<Bytes> DemoFinalStage();
std::vector<Bytes> DemoFinalAwarding();
Bytes MinorMatchStateUpdateNfy(std::uint8_t state, bool enter);
Bytes MinorMatchUpdateScoreNfy(std::uint16_t team, std::uint8_t kills);
// The winner by dice: each team's number.
Bytes MinorMatchSelectionNfy(std::uint16_t winner, const std::vector<std::pair<std::uint16_t, std::uint8_t>>& numbers);
// The match's end: its result (2, a winner) and the winner's team.
Bytes MinorMatchMatchFinishNfy(std::uint8_t result, std::uint16_t winner, std::uint8_t kills);
// In the arena: the rival ahead of the avatar, both teams, and the wait.
std::vector<Bytes> DemoTourneyArrival(std::uint32_t avatar, const std::array<float, 3>& at,
                                      const std::array<float, 3>& facing);
// The fight ends level: the dice settle it for the avatar's team.
std::vector<Bytes> DemoTourneyDice();
std::vector<Bytes> DemoTourneyWinner();

} // namespace vyr::netpeer
