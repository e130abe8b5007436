// The game server's side of the wish altar: the seven wish balls it hands the
// avatar for the altar road, the answer to the altar's check, and the balls
// taken back when the road ends.
#pragma once
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/MovePackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <cstdint>
#include <vector>

namespace vyr::netpeer {

// The world's wish altar: the third row of its object table, so the third trigger object.
inline constexpr std::uint32_t kWishAltar = kTriggerObjectBase + 2;
// The seven balls of the demo's set (item rows 360-366), in the main bag's first free slots from its second
// (slots 1 to 7 when the earlier roads leave them free).
inline constexpr std::uint32_t kFirstWishBall = 0x9F00, kFirstWishBallRow = 360;
inline constexpr std::uint8_t kWishBallBag = 1, kFirstWishBallPos = 1;
// Where the demo world stands the altar.
inline constexpr Vector3 kWishAltarAt{300.0f, 0.0f, 300.0f};
// Beside the altar, facing it, as the crafting table's visit stands to its table.
inline constexpr Vector3 kBesideTheAltar{295.0f, 0.0f, 296.0f};
// The altar's refusal: another player is using it.
inline constexpr std::uint16_t kWishAltarInUse = 747;

// The balls the bag lacks into its first free slots.
std::vector<Bytes> WishBallsGiven(std::vector<ItemRecord>& items);
// The balls taken from the bag.
std::vector<Bytes> WishBallsTaken(std::vector<ItemRecord>& items);
Bytes WishgemCheckRes(std::uint32_t altar, std::uint16_t result);
// The granted wish: the reward's answer, and the balls it spent taken from the bag.
std::vector<Bytes> WishgemRewardGranted(std::uint32_t altar, std::vector<ItemRecord>& items);

} // namespace vyr::netpeer
