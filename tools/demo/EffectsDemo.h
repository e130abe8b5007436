// The demo's effect files: the sparks of a blow on its target and the
// streaks, lights and ring round a player who levels up; the ring's model;
// and the damage numbers' digit pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/terrain/SectorRecordWriter.h"

namespace vyr_demo {

// "demo_fx" burns ahead on the right of the start for good: magenta sparks of light, white streaks and a
// turning ring over a cyan circle on the ground, with its sound.
inline constexpr float kPositionDemoFx[3] = {-4.0f, 0.0f, 9.0f};
inline constexpr unsigned char kColorLightsDemoFx[3] = {255, 60, 200};
inline constexpr unsigned char kDemoFxCircleColor[4] = {40, 210, 255, 200};

// The marks over a quest giver's head, lights rising in a narrow column for good, one colour a mark:
// a quest to start, one in progress, one whose goal is reached, one to meet.
// The light over a free duel's spot.
inline constexpr unsigned char kRefereeColor[3] = {240, 240, 255};
inline constexpr unsigned char kColorMarkQuest[4][3] = {
    {255, 200, 0}, {150, 255, 40}, {80, 180, 255}, {255, 255, 255}};

// The direction indicator's arrow at the character, orange, and its mark on the point, yellow.
inline constexpr std::array<std::uint8_t, 4> kIndicatorColor{255, 140, 0, 255};
inline constexpr std::array<std::uint8_t, 4> kColorMarkDestination{255, 255, 0, 255};

std::vector<std::uint8_t> FileEffectsDemo();
// The models the effects show, under Effect/, and the pictures of the characters' shadow and "demo_fx".
bool WriteModelsEffectsDemo(const std::string& folder);

// The world's effects of the sector that holds the point (x, z); none elsewhere.
std::vector<vyr::tools::SectorNamedPosition> SectorEffects(float x0, float z0, float side);

// The forty digit pictures under Texture/Effect/, drawn from DejaVu Sans Bold:
// damage on players red, on the rest yellow, recoveries green.
bool WriteDigitsDemo(const std::string& folder);

} // namespace vyr_demo
