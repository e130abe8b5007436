// The game server's side of crafting: the avatar's known recipes, a learnt
// recipe, and the answer to a craft, which spends the registered materials
// from the avatar's items and makes the recipe's first result in the first
// free slot of the main bag, with the crafting experience it brings.
#pragma once
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vyr::netpeer {

// The demo's two recipes (its recipe table's rows 60 and 61), their types as listed.
inline constexpr std::uint32_t kTonicRecipe = 60, kCharmRecipe = 61;
// The world's crafting table: the second row of its object table, so the second trigger object.
inline constexpr std::uint32_t kCraftingTable = kTriggerObjectBase + 1;
// Where the demo world stands it, and beside the start, where one facing north has it ahead on the left.
inline constexpr std::array<float, 3> kCraftingTableAt{3.5f, 0.0f, 6.0f}, kBesideTheCraftingTable{-1.5f, 0.0f, 2.0f};
// What the table hands out for one tonic: two herbs and an ore in the main bag's slots 8 and 9.
inline constexpr std::uint32_t kCraftHerbs = 0x8800, kCraftOre = 0x8801;
inline constexpr std::uint8_t kCraftHerbsPos = 8, kCraftOrePos = 9;
// Handles of the crafted items, from the crafting range.
inline constexpr std::uint32_t kFirstCraftedItem = 0x8810;
inline constexpr std::uint32_t kCraftExp = 10, kCraftExpPerLevel = 30;

Bytes QuiboMixRecipeInfo(const std::vector<std::pair<std::uint32_t, std::uint8_t>>& recipes);
Bytes QuiboMixRecipeRegNfy(std::uint32_t recipe);
Bytes QuiboMixItemMakeRes(std::uint16_t result, std::uint32_t item, const std::array<std::uint32_t, 3>& values);
Bytes QuiboMixItemMakeExpNfy(std::uint32_t gained, std::uint32_t total, std::uint8_t level);

// What the avatar's crafting has brought so far.
struct CraftProgress {
    std::uint32_t nextHandle = kFirstCraftedItem;
    std::uint32_t exp = 0;
    // A first-level crafter at the start, a level higher every kCraftExpPerLevel.
    std::uint8_t Level() const { return static_cast<std::uint8_t>(1 + exp / kCraftExpPerLevel); }
};

// The crafting table's materials, into the main bag where those slots are free.
std::vector<Bytes> CraftingTableMaterials(std::vector<ItemRecord>& items);

// A craft of a recipe the peer lacks, or whose pairs do not hold the
// recipe's materials in order and in number, is refused and spends nothing.
std::vector<Bytes> AnswerQuiboMixCreate(const sUG_QUIBOMIX_ITEM_CREATE_REQ& request, std::vector<ItemRecord>& items,
                                        CraftProgress& progress);

} // namespace vyr::netpeer
