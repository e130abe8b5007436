// The rank battle's packets as the scripted peer sends them: the ranking
// board's pages of the chat server (through their layouts in
// VyrShared/VyrWire/packets/VyrChatContentPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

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

// The arena board of that kind: its arenas with their applicants, a minute to the next match.
Bytes RankBattleInfoRes(std::uint8_t battleMode);
// The server's word that the avatar's application for the arena stands.
Bytes RankBattleJoinNfy(std::uint32_t arena);
Bytes RankBattleLeaveRes();

// The page of ten the board asked for; a page past the ladder comes back with no records.
Bytes RankBattleRankListRes(std::uint32_t page, std::uint8_t compareDay);

} // namespace vyr::netpeer
