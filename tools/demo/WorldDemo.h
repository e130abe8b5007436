// The demo's one world, "demo": a flat outdoor map of a few fields.
#pragma once

#include <cstdint>

#include <string>

#include "engine/types/RwRGBA.h"

namespace vyr_demo {

// The map-name text of the demo field.
inline constexpr unsigned int kCodeNameMap = 1001;

// A world's PVS file in which no sector hides another.
bool WritePVSOpen(const std::string& world, int sectorsBySide);
// The world header, every field's properties and sectors, and the terrain's base texture.
bool WriteWorldDemo(const std::string& folder);
// The fields' properties again, their sun without its lens flare: the flare's spots cross the whole view, so
// the tests that read the world's pictures pixel by pixel take it away.
bool WriteSunWithoutFlare(const std::string& folder);

// An RGBA image as a PNG file; the demo's writers share the one encoder.
bool WritePngDemo(const std::string& path, int width, int height, const unsigned char* rgba);
// A disc of 64 pixels whose edge fades out: `core` of the radius is solid, the rest a ramp; `ring` leaves
// a hole.
bool WriteDiskDemo(const std::string& path, const unsigned char (&color)[3], float core, float ring);

// Its size and colour, which a test of the drawn world looks for.
inline constexpr int kFieldsBySide = 4;
inline constexpr unsigned char kTerrainColor[3] = {60, 170, 60};
// A pond ahead on the left: the ground sinks 3 units at one vertex of the tile grid and the sector's
// water, a lake half seen through (alpha 160), lies 1 unit below the ground round it.
inline constexpr float kPositionPond[3] = {16.0f, 0.0f, 16.0f};
inline constexpr float kBackgroundPond = -3.0f, kWaterHeight = -1.0f;
inline constexpr std::uint32_t kWaterColor = 0xA0FFFFFFu;
inline constexpr int kKindWater = 1; // the lake: two frames of (60, 120, 150)
// The fields' fog colour, a pale blue, which the far ground turns to.
inline constexpr RwRGBA kFogDemo{180, 190, 210, 255};
// The world map's scale: the world's 2048 units across its 802 texels.
inline constexpr float kScaleMapWorld = 802.0f / 2048.0f;
// The zone map's two landmarks (world x, z): an old tower with its icon and name, and a ford known only by
// name, under war fog piece 1 until the avatar uncovers it.
inline constexpr float kPositionTower[2] = {300.0f, 500.0f};
inline constexpr float kPositionFord[2] = {-300.0f, -200.0f};
inline constexpr unsigned int kFogFord = 1;
inline constexpr unsigned int kNameTower = 1002, kNameFord = 1003;
// The portal keeper (an NPC row) and the portals of the demo: the camp's, where the keeper stands, and the
// two it reaches; their names are map-name texts.
inline constexpr unsigned int kNpcPortal = 4;
inline constexpr unsigned int kPortalCamp = 1, kPortalMill = 2, kPortalStall = 3;
inline constexpr unsigned int kNamePortalCamp = 1010, kNamePortalMill = 1011, kNamePortalStall = 1012;
// The world record's folder of the minimap's tiles, under the GUI textures.
inline constexpr const char* kFolderMinimap = "minimap\\demo\\";

} // namespace vyr_demo
