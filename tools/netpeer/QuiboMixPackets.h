// The game server's side of crafting: the avatar's known recipes, a learnt
// recipe, and the answer to a craft, which spends the registered materials
// from the avatar's items and makes the recipe's first result in the first
// free slot of the main bag, with the crafting experience it brings.
#pragma once
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vyr::netpeer {

// The demo's two recipes (its recipe table's rows 60 and 61), their types as listed.
inline constexpr std::uint32_t kTonicRecipe = 60, kCharmRecipe = 61;
// Handles of the crafted items, from the crafting range.
inline constexpr std::uint32_t kFirstCraftedItem = 0x7E00;
inline constexpr std::uint32_t kCraftExp = 10, kCraftExpPerLevel = 30;

Bytes QuiboMixRecipeInfo(const std::vector<std::pair<std::uint32_t, std::uint8_t>>& recipes);
Bytes QuiboMixRecipeRegNfy(std::uint32_t recipe);
Bytes QuiboMixItemMakeRes(std::uint16_t result, std::uint32_t item, const std::array<std::uint32_t, 3>& values);
Bytes QuiboMixItemMakeExpNfy(std::uint32_t gained, std::uint32_t total, std::uint8_t level);

// What the avatar's crafting has brought so far.
struct CraftProgress {
    std::uint32_t nextHandle = kFirstCraftedItem;
    std::uint32_t exp = 0;
};

// A craft of a recipe the peer lacks, or whose pairs do not hold the
// recipe's materials in order and in number, is refused and spends nothing.
std::vector<Bytes> AnswerQuiboMixCreate(const sUG_QUIBOMIX_ITEM_CREATE_REQ& request, std::vector<ItemRecord>& items,
                                        CraftProgress& progress);

} // namespace vyr::netpeer
