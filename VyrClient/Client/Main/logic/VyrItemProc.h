// What the player does to items beyond moving and using them: repair,
// identification, the bead's destruction, equipping with one click, picking
// up what lies in the world. Each checks the client's rules, shows a refusal
// and sends one request or opens one box; the server's reply does the rest.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/base/items/EPlace.h"

class CQelSob;

// At the open NPC shop's NPC; container 6 for equipment or a bag's type.
bool Logic_ItemRepairProc(std::uint8_t container, std::uint8_t slot);
// What repairing everything worn costs.
std::uint32_t Logic_AllRepairCost();
bool Logic_ItemIdentificationProc(std::uint8_t bagIdx, std::uint8_t slot);
// Paid identification at the shop NPC, the avatar's target.
bool Logic_ItemIdentification_in_NPCShop_Proc(std::uint8_t bagIdx, std::uint8_t slot);
// Asks before destroying the bead an item holds.
// The bead the bead dialog holds goes into the socketed item at the bag's slot.
bool Logic_ItemBeadProc(std::uint8_t bagIdx, std::uint8_t slot);
bool Logic_ItemBeadDestroyProc(std::uint8_t bagIdx, std::uint8_t slot);
// Asks before dropping the item being dragged out of the inventory; the box
// carries the item and its place, and the icon waits disabled.
void Logic_ItemDropConfirmProc();
// Into the first free bag slot for a bag, the first fitting equipment slot otherwise.
bool Logic_ItemDirectEquipProc(std::uint32_t serial, EPlace place, std::uint8_t slot);
// Asks the game server for a world item or money pile; false for none.
bool Logic_WorldItemLooting(CQelSob* worldItem);
// A click on a dropped item's label or on a world object: it becomes the
// target, and a community actor within reach is spoken to.
bool Logic_WorldItemPick(std::uint32_t serial);
