// The battle dungeon and the free battle as the demo's peer plays them: the
// dungeon keeper it brings ahead of the avatar, its answers to the entry
// request and the duel's notices, written through their layouts
// (VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h, VyrFreeBattlePackets.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"

namespace vyr::netpeer {

// The keeper's handle and NPC table row, and the duel's challenger (the dungeon road's own range).
constexpr std::uint32_t kDungeonKeeper = 0x1100, kDungeonKeeperRow = 90, kDuelChallenger = 0x1101;

// GU_BATTLE_DUNGEON_ENTER_RES: the entry's result.
Bytes BattleDungeonEnterRes(std::uint16_t result);
// The keeper standing ahead of one at `at` facing `way`, a little to the right, facing back.
Bytes DungeonKeeperAhead(const std::array<float, 3>& at, const std::array<float, 3>& way);
// The free battle's challenge from the player of that handle, its start
// against him on a stage centred at `centre`, and its end (0 the avatar won).
Bytes FreeBattleAcceptReq(std::uint32_t challenger);
Bytes FreeBattleStartNfy(std::uint32_t opponent, const std::array<float, 3>& centre);
Bytes FreeBattleEndNfy(std::uint8_t outcome);

// The challenger Duro, beside one at `at` facing `way`, and his challenge.
std::vector<Bytes> DuelChallenge(const std::array<float, 3>& at, const std::array<float, 3>& way);
// The duel won by the avatar, and Duro gone.
std::vector<Bytes> DuelEnds();

// The battle dungeon's run: the world the avatar enters for it (the demo's
// world under the dungeon's rule), a boss stage of it with its time limit
// cleared, the reward choice after it, and the way out (Garo gone too).
std::vector<Bytes> DungeonEntered(const std::array<float, 3>& at, const std::vector<DojoRecord>& dojos);
std::vector<Bytes> DungeonStageCleared();
std::vector<Bytes> DungeonRewardOffered();
std::vector<Bytes> DungeonLeft(const std::array<float, 3>& at, const std::vector<DojoRecord>& dojos);
// The stage the demo's run clears, and the text ids of its two aims.
constexpr std::uint8_t kDungeonStage = 5;
constexpr std::uint32_t kDungeonAims[2] = {12500, 12501};

// The replies to a request of the dungeon road, empty for any other request;
// an accepted duel is fought on a stage centred at `centre`.
std::vector<Bytes> AnswerDungeons(const Bytes& body, std::uint16_t ok, const std::array<float, 3>& centre);

} // namespace vyr::netpeer
