// The demo's placed objects: a house and a door near the start, their models,
// the records of the object property set and where the world places them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/terrain/SectorRecordWriter.h"

namespace vyr_demo {

// The house's colour and place, which a test of the drawn world looks for.
inline constexpr unsigned char kHouseColor[3] = {200, 60, 40};
inline constexpr float kPositionHouse[3] = {-5.0f, 0.0f, 18.0f};
// The house's record carries a shadow map for its walls: their half on the start's left in shade, at this share
// (of 255) of their colour, the other half in their own colour.
inline constexpr unsigned char kHouseShadow = 100;

// Two crates ahead on the left: one wholly behind an occluder quad, which no frame draws, one beside it.
inline constexpr unsigned char kColorBox[3] = {230, 200, 40};
inline constexpr float kPositionBoxHidden[3] = {10.0f, 0.0f, 40.0f};
inline constexpr float kPositionBoxView[3] = {24.0f, 0.0f, 40.0f};

// The door by the house is a trigger object (its serial is its row of the world's object table):
// closed in state 0, swinging open and then held open in state 1. The leaf's colour, which the
// tests look for.
inline constexpr std::uint32_t kDoorSeries = 2;
inline constexpr unsigned char kDoorLeafColor[3] = {130, 80, 40};
enum EDoorAnimation : std::uint8_t { kDoorOpening = 1, kDoorOpen = 2, kDoorClosed = 3 };

// The crafting table ahead on the left of the start, a trigger object whose row of the world's object table
// (its serial) says it crafts; its top's colour, which the crafting road looks for.
inline constexpr std::uint32_t kCraftingTableSeries = 260;
inline constexpr unsigned char kCraftingTableColor[3] = {40, 170, 160};
inline constexpr float kPositionTableCrafting[3] = {3.5f, 0.0f, 6.0f};

// The wish altar, a trigger object whose row of the world's object table (its serial) says it is an altar.
// It stands far from the start, out of the other roads' view, where the altar road's jump takes the avatar.
// Its top's colour.
inline constexpr std::uint32_t kAltarSeries = 360;
inline constexpr unsigned char kColorAltar[3] = {200, 170, 60};
// A player's private shop stand: its awning's colour, over a wooden counter.
inline constexpr unsigned char kColorStall[3] = {230, 90, 150};
inline constexpr float kPositionAltar[3] = {300.0f, 0.0f, 300.0f};

// The arena board, a trigger object whose row of the world's object table (its serial) says it takes rank
// battle applications. It stands far from the start, out of the other roads' view, where the rank battle
// road's jump takes the avatar. Its panel's colour.
inline constexpr std::uint32_t kArenaBoardSeries = 1160;
inline constexpr unsigned char kArenaBoardColor[3] = {50, 90, 210};
inline constexpr float kPositionBoardArenas[3] = {-300.0f, 0.0f, 300.0f};

// The auction board, a trigger object whose row of the world's object table (its serial) says it opens the
// auction house, the last row of that table. It stands far from the start, out of the other roads' view, where
// the auction road's jump takes the avatar. Its sign's colour.
inline constexpr std::uint32_t kAuctionBoardSeries = 1470;
inline constexpr unsigned char kAuctionBoardColor[3] = {210, 150, 40};
inline constexpr float kPositionBoardAuction[3] = {300.0f, 0.0f, -300.0f};

// Dojo 1 ahead on the right, whose level 2 model the server's level picks.
inline constexpr unsigned char kColorDojo[3] = {150, 60, 200};
inline constexpr float kPositionDojo[3] = {-16.0f, 0.0f, 36.0f};

// The models (and the door's swing) under the data folder.
bool WriteObjectsDemo(const std::string& folder);
// The object property set's records.
std::vector<std::vector<std::uint8_t>> RecordsObjectsDemo();
// The objects of the sector that holds the point (x, z); none elsewhere.
std::vector<vyr::tools::SectorObject> ObjectsOfSector(float x0, float z0, float side);
// The dojos of that sector.
std::vector<vyr::tools::SectorDojo> SectorDojos(float x0, float z0, float side);
// The occluders of that sector.
std::vector<vyr::tools::SectorOccluder> SectorOccluders(float x0, float z0, float side);

} // namespace vyr_demo
