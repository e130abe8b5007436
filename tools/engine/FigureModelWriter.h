// A small skinned figure for fixtures and the demo: a 17-bone biped named by
// frame user data, one box per limb skinned to its bone with prelit colours,
// named materials textured by colour, toon data, and bone animations for idle, walk, run and one attack.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/engine/EngineStreamWriter.h"

namespace vyr::tools {

struct FigureLook {
    std::array<uint8_t, 4> skin{230, 185, 150, 255};
    std::array<uint8_t, 4> top{60, 90, 210, 255};
    std::array<uint8_t, 4> legs{45, 45, 70, 255};
    // The material names of skin, top, legs and eyes; the names decide how characters colour them.
    std::array<const char*, 4> materials{"skin_body", "cloth_top", "cloth_pants", "eyes"};
    // Toon-shaded: normals, lit, the colours as textures and toon data, for the toon pipes; else prelit only.
    bool toon = false;
    // Another name for the pelvis bone: a figure that stands in for a vehicle names its seat so.
    const char* pelvisName = nullptr;
    // The number of the environment map its atomic names; 0 names none.
    uint16_t envMap = 0;
};

// The default pieces a player's body is made of; together they are the whole figure.
enum class FigurePiece { Head, Face, Jacket, Pants, Boots };

class FigureModelWriter
{
public:
    static constexpr uint32_t kIdle = 2;
    static constexpr uint32_t kWalk = 15;
    static constexpr uint32_t kRun = 16;
    static constexpr uint32_t kAttack = 1000;
    // The jump: take-off, hover (looping), short and long landing.
    static constexpr uint32_t kJumpStart = 11;
    static constexpr uint32_t kJumpHover = 12;
    static constexpr uint32_t kJumpLandingShort = 13;
    static constexpr uint32_t kJumpLandingLong = 14;
    // The flinch of a hit; the collapse, the battle stance (looping) and the stance's end.
    static constexpr uint32_t kHurt = 5;
    static constexpr uint32_t kFainting = 33;
    static constexpr uint32_t kFightPose = 500;
    static constexpr uint32_t kFightPoseEnd = 503;
    // Sitting down on the ground, sitting, and standing up again.
    static constexpr uint32_t kSitDown = 7;
    static constexpr uint32_t kSitIdle = 8;
    static constexpr uint32_t kSitUp = 9;
    static constexpr float kHeight = 1.75f;

    static Bytes Clump(const FigureLook& look = {});
    // A skinned jacket: the figure's skeleton with one box round the spine, its atomic on the root bone.
    static Bytes Jacket(std::array<uint8_t, 4> colour, const FigureLook& look = {});
    // One default piece: the figure's skeleton with that piece's limbs (the face: two eyes), on the root bone.
    static Bytes Piece(FigurePiece piece, const FigureLook& look = {});
    // A hat for the head bone: one box on the clump's own frame.
    static Bytes Hat(std::array<uint8_t, 4> colour);
    // The hat's box with a named frame for each hand bone given, as a weapon carries its grip.
    static Bytes Weapon(std::array<uint8_t, 4> colour, const std::vector<std::string>& hands);
    // The bone animation of one of the four ids above; empty for another.
    static Bytes Animation(uint32_t id);
    static const std::vector<std::string>& BoneNames();
    // The texture (without extension) that gives a part of that colour its colour.
    static std::string TextureName(std::array<uint8_t, 4> colour);
    // The colours of a look's textures: skin, top, legs and eyes.
    static std::vector<std::array<uint8_t, 4>> Colours(const FigureLook& look);
};

} // namespace vyr::tools
