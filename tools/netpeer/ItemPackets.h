// The game server's item replies and notices as the scripted peer sends them,
// each written through the client's own layout (VyrItemPackets.h): the
// inventory at entry (its profiles' options empty, rank 1), an item created
// (its data record likewise) or deleted, the equipment worn down, the move and
// stack-move replies, a stack's new count, the item-use reply and the money
// pick-up reply (no party share, no bonus). Dropped money is a world object
// notice of kind 5 (handle, kind, amount, position, fresh flag), which no
// item layout covers.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vyr::netpeer {

struct ItemRecord {
    std::uint32_t handle = 0;
    std::uint32_t tblidx = 0;
    std::uint8_t place = 0;
    std::uint8_t pos = 0;
    std::uint8_t stack = 1;
    std::uint8_t durability = 100;
    bool unidentified = false;
    std::uint8_t grade = 0;
    std::uint8_t restrictState = 0; // 1: binds on use, 100: sealed
    // A time-limited item: its duration type and the server time its use ends.
    std::uint8_t durationType = 0;
    std::int64_t useEndTime = 0;
    std::uint8_t rank = 1;
    // The option set as the wire carries it; none by default (every byte 255).
    std::optional<std::array<std::uint8_t, 56>> options;
};

constexpr std::uint32_t kNoItemHandle = 0xFFFFFFFF;

Bytes ItemProfiles(std::uint8_t start, const std::vector<ItemRecord>& items);
Bytes ItemCreate(const ItemRecord& item, bool isNew);
Bytes ItemDelete(std::uint32_t handle, std::uint8_t place, std::uint8_t pos);
Bytes ItemDurDown(const std::array<std::uint8_t, 17>& durabilities);

struct ItemMove {
    std::uint32_t srcHandle = kNoItemHandle;
    std::uint32_t destHandle = kNoItemHandle;
    std::uint8_t srcPlace = 0, srcPos = 0, destPlace = 0, destPos = 0;
};
Bytes ItemMoveRes(std::uint16_t result, const ItemMove& move);
Bytes ItemStackMoveRes(std::uint16_t result, const ItemMove& move, std::uint8_t srcStack, std::uint8_t destStack);
Bytes ItemStackUpdate(std::uint32_t handle, std::uint8_t stack, bool isNew);
Bytes ItemUseRes(std::uint16_t result, std::uint32_t tblidx, std::uint8_t place, std::uint8_t pos);
// GU_ITEM_IDENTIFY_RES: the item as it reads once identified.
Bytes ItemIdentifyRes(std::uint16_t result, const ItemRecord& item);
Bytes MoneyDrop(std::uint32_t handle, std::uint32_t amount, const float (&at)[3], bool fresh);
Bytes KoldaPickRes(std::uint16_t result, std::uint32_t received, std::uint32_t before);
// GU_ITEM_UPDATE: the item's data as it now stands (a renewed item's new use end time, say).
Bytes ItemUpdate(const ItemRecord& item);
// GU_DURATION_RENEW_RES: a time-limited item's renewal granted or refused.
Bytes DurationRenewRes(std::uint16_t result);
// GU_UPDATE_CHAR_KOLDA: the avatar's money is now `money`; `pickUp` has the client tell the gain itself.
Bytes CharUpdateKolda(std::uint32_t money, bool pickUp, std::uint8_t reason);

} // namespace vyr::netpeer
