// FigureModelWriter: bones as frames below the clump's root, the hierarchy
// on the first bone; each limb a box whose vertices follow one bone.
#include "tools/engine/FigureModelWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace vyr::tools {

namespace {

struct Bone {
    const char* name;
    int parent;
    std::array<float, 3> offset; // from the parent, in the bind pose
    int part;                    // 0 skin, 1 top, 2 legs; -1 no box
    std::array<float, 3> half;   // the box's half sizes
};

// Depth first, as the hierarchy lists its nodes.
constexpr Bone kBones[] = {
    {"Bip01", -1, {0, 0, 0}, -1, {}},
    {"Bip01 Pelvis", 0, {0, 0.9f, 0}, 2, {0.16f, 0.08f, 0.1f}},
    {"Bip01 Spine", 1, {0, 0.1f, 0}, 1, {0.18f, 0.22f, 0.11f}},
    {"Bip01 Neck", 2, {0, 0.45f, 0}, 0, {0.05f, 0.05f, 0.05f}},
    {"Bip01 Head", 3, {0, 0.2f, 0}, 0, {0.12f, 0.13f, 0.12f}},
    {"Bip01 L UpperArm", 2, {0.24f, 0.4f, 0}, 1, {0.06f, 0.15f, 0.06f}},
    {"Bip01 L Forearm", 5, {0, -0.3f, 0}, 0, {0.05f, 0.13f, 0.05f}},
    {"Bip01 L Hand", 6, {0, -0.26f, 0}, 0, {0.05f, 0.06f, 0.04f}},
    {"Bip01 R UpperArm", 2, {-0.24f, 0.4f, 0}, 1, {0.06f, 0.15f, 0.06f}},
    {"Bip01 R Forearm", 8, {0, -0.3f, 0}, 0, {0.05f, 0.13f, 0.05f}},
    {"Bip01 R Hand", 9, {0, -0.26f, 0}, 0, {0.05f, 0.06f, 0.04f}},
    {"Bip01 L Thigh", 1, {0.1f, 0, 0}, 2, {0.08f, 0.21f, 0.08f}},
    {"Bip01 L Calf", 11, {0, -0.44f, 0}, 2, {0.07f, 0.2f, 0.07f}},
    {"Bip01 L Foot", 12, {0, -0.42f, 0}, 2, {0.07f, 0.04f, 0.12f}},
    {"Bip01 R Thigh", 1, {-0.1f, 0, 0}, 2, {0.08f, 0.21f, 0.08f}},
    {"Bip01 R Calf", 14, {0, -0.44f, 0}, 2, {0.07f, 0.2f, 0.07f}},
    {"Bip01 R Foot", 15, {0, -0.42f, 0}, 2, {0.07f, 0.04f, 0.12f}},
};
constexpr int kBoneCount = static_cast<int>(sizeof kBones / sizeof kBones[0]);

std::array<float, 3> bindPosition(int bone)
{
    std::array<float, 3> at{0, 0, 0};
    for (int b = bone; b >= 0; b = kBones[b].parent)
        for (int i = 0; i < 3; ++i)
            at[i] += kBones[b].offset[i];
    return at;
}

bool hasChildren(int bone)
{
    for (const Bone& b : kBones)
        if (b.parent == bone)
            return true;
    return false;
}

bool hasLaterSibling(int bone)
{
    for (int b = bone + 1; b < kBoneCount; ++b)
        if (kBones[b].parent == kBones[bone].parent)
            return true;
    return false;
}

// The box of a limb hangs from its joint towards its child (the head, pelvis and feet sit on theirs).
std::array<float, 3> boxCentre(int bone)
{
    std::array<float, 3> c = bindPosition(bone);
    const std::string name = kBones[bone].name;
    if (name.find("Arm") != std::string::npos || name.find("Forearm") != std::string::npos ||
        name.find("Thigh") != std::string::npos || name.find("Calf") != std::string::npos)
        c[1] -= kBones[bone].half[1];
    else if (name.find("Spine") != std::string::npos || name.find("Head") != std::string::npos)
        c[1] += kBones[bone].half[1];
    else if (name.find("Hand") != std::string::npos)
        c[1] -= kBones[bone].half[1];
    else if (name.find("Foot") != std::string::npos)
        c[2] += kBones[bone].half[2] * 0.5f;
    return c;
}

StreamExtension nameData(const std::string& name, int arrays)
{
    std::vector<StreamUserDataArray> data;
    StreamUserDataArray n;
    n.name = "name";
    n.format = 3;
    n.strings = {name};
    data.push_back(n);
    for (int i = 1; i < arrays; ++i) {
        StreamUserDataArray extra;
        extra.name = "type";
        extra.format = 1;
        extra.ints = {0};
        data.push_back(extra);
    }
    return StreamExtensions::UserData(data);
}

// A turn about the x axis (forward and back) or the z axis (out to the side).
std::array<float, 4> rotationAbout(int axis, float degrees)
{
    const float half = degrees * 3.14159265f / 360.0f;
    return axis == 2 ? std::array<float, 4>{0, 0, std::sin(half), std::cos(half)}
                     : std::array<float, 4>{std::sin(half), 0, 0, std::cos(half)};
}

// A bone's swing at each of the animation's keys (degrees).
using Swing = float (*)(int bone, float phase);

// The hips sink `bob` `bobs` times a cycle; bones turn by their swing about `axis`.
Bytes animationOf(float duration, int keys, Swing swing, float bob, int axis = 0, float bobs = 4.0f)
{
    StreamAnimation a;
    a.duration = duration;
    for (int k = 0; k < keys; ++k) {
        const float phase = static_cast<float>(k) / static_cast<float>(keys - 1);
        for (int b = 0; b < kBoneCount; ++b) {
            StreamBoneKeyFrame f;
            f.time = duration * phase;
            f.rotation = rotationAbout(axis, swing(b, phase));
            f.translation = kBones[b].offset;
            const float sink = std::sin(phase * 3.14159265f * bobs);
            if (b == 1)
                f.translation[1] -= bob * sink * sink;
            f.previous = k == 0 ? -1 : (k - 1) * kBoneCount + b;
            a.keyFrames.push_back(f);
        }
    }
    return EngineStreamWriter().Animation(a);
}

bool isCalf(int b);

// Sitting on the ground: at 1 the thighs stand forward, the calves hang back under them and the hips
// rest a little above the ground; `from` and `to` are how far down the pose starts and ends.
Bytes sittingOf(float duration, int keys, float from, float to)
{
    StreamAnimation a;
    a.duration = duration;
    for (int k = 0; k < keys; ++k) {
        const float phase = static_cast<float>(k) / static_cast<float>(keys - 1);
        const float down = from + (to - from) * phase;
        for (int b = 0; b < kBoneCount; ++b) {
            StreamBoneKeyFrame f;
            f.time = duration * phase;
            const std::string name = kBones[b].name;
            const float angle = name.find("Thigh") != std::string::npos ? -90.0f * down
                                : isCalf(b)                             ? 90.0f * down
                                                                        : 0.0f;
            f.rotation = rotationAbout(0, angle);
            f.translation = kBones[b].offset;
            if (b == 1)
                f.translation[1] -= 0.45f * down;
            f.previous = k == 0 ? -1 : (k - 1) * kBoneCount + b;
            a.keyFrames.push_back(f);
        }
    }
    return EngineStreamWriter().Animation(a);
}

float sideOf(int bone)
{
    const std::string name = kBones[bone].name;
    return name.find(" L ") != std::string::npos ? 1.0f : (name.find(" R ") != std::string::npos ? -1.0f : 0.0f);
}

bool isCalf(int b)
{
    return std::string(kBones[b].name).find("Calf") != std::string::npos;
}

bool isThigh(int b)
{
    return std::string(kBones[b].name).find("Thigh") != std::string::npos;
}

bool isUpperArm(int b)
{
    return std::string(kBones[b].name).find("UpperArm") != std::string::npos;
}

// One box skinned to one bone, in the bind pose.
struct Box {
    int bone;
    std::array<float, 3> centre;
    std::array<float, 3> half;
    std::array<uint8_t, 4> colour;
    uint16_t material; // 0 skin, 1 top, 2 legs, 3 eyes
};

// The limb boxes of the bones `keep` accepts, in their part's colour.
std::vector<Box> limbBoxes(const FigureLook& look, bool (*keep)(int bone))
{
    const std::array<std::array<uint8_t, 4>, 3> colours = {look.skin, look.top, look.legs};
    std::vector<Box> boxes;
    for (int b = 0; b < kBoneCount; ++b)
        if (kBones[b].part >= 0 && keep(b))
            boxes.push_back({b, boxCentre(b), kBones[b].half, colours[static_cast<size_t>(kBones[b].part)],
                             static_cast<uint16_t>(kBones[b].part)});
    return boxes;
}

constexpr std::array<uint8_t, 4> kEyes{30, 30, 40, 255};

int boneNamed(const char* name)
{
    for (int b = 0; b < kBoneCount; ++b)
        if (std::string(kBones[b].name) == name)
            return b;
    return -1;
}

// The skeleton with the boxes skinned to its bones; the atomic on the clump's
// frame (a model) or on the root bone's (a skinned item).
Bytes skinnedClump(const std::vector<Box>& boxes, int atomicFrame, const FigureLook& look)
{
    StreamClump c;
    c.frames.resize(1 + kBoneCount);
    std::vector<StreamHAnimNode> nodes;
    for (int b = 0; b < kBoneCount; ++b) {
        const int32_t flags = (hasChildren(b) ? 0 : 1) | (hasLaterSibling(b) ? 2 : 0);
        nodes.push_back({b, b, flags});
    }
    for (int b = 0; b < kBoneCount; ++b) {
        StreamFrame& f = c.frames[1 + b];
        f.parent = kBones[b].parent + 1;
        f.matrix[9] = kBones[b].offset[0];
        f.matrix[10] = kBones[b].offset[1];
        f.matrix[11] = kBones[b].offset[2];
        f.extensions.push_back(b == 0 ? StreamExtensions::HAnim(b, nodes, 0) : StreamExtensions::HAnim(b));
        f.extensions.push_back(nameData(b == 1 && look.pelvisName ? look.pelvisName : kBones[b].name, 1));
    }

    StreamGeometry g;
    // Positions, prelit colours, modulated by the material colour; toon: one texture set, normals, lit.
    g.flags = 0x02 | 0x08 | 0x40 | (look.toon ? 0x04 | 0x10 | 0x20 : 0);
    if (look.toon)
        g.texCoordSets.resize(1);
    StreamMorphTarget mt;
    StreamSkin skin;
    skin.numBones = static_cast<uint8_t>(kBoneCount);
    skin.maxWeights = 1;
    for (const Box& box : boxes) {
        const auto base = static_cast<uint16_t>(mt.positions.size());
        for (int v = 0; v < 8; ++v) {
            mt.positions.push_back({box.centre[0] + (v & 1 ? box.half[0] : -box.half[0]),
                                    box.centre[1] + (v & 2 ? box.half[1] : -box.half[1]),
                                    box.centre[2] + (v & 4 ? box.half[2] : -box.half[2])});
            // The underside darker, so the box reads as solid without lights.
            std::array<uint8_t, 4> colour = box.colour;
            if (!(v & 2))
                for (int i = 0; i < 3; ++i)
                    colour[static_cast<size_t>(i)] = static_cast<uint8_t>(colour[static_cast<size_t>(i)] * 3 / 4);
            g.prelit.push_back(colour);
            if (look.toon) {
                const float n[3] = {v & 1 ? 1.0f : -1.0f, v & 2 ? 1.0f : -1.0f, v & 4 ? 1.0f : -1.0f};
                mt.normals.push_back({n[0] * 0.57735f, n[1] * 0.57735f, n[2] * 0.57735f});
                g.texCoordSets[0].push_back({0.5f, 0.5f});
            }
            skin.indices.push_back({static_cast<uint8_t>(box.bone), 0, 0, 0});
            skin.weights.push_back({1, 0, 0, 0});
        }
        AppendBoxTriangles(g, static_cast<uint16_t>(base), box.material);
    }
    for (int b = 0; b < kBoneCount; ++b) {
        const std::array<float, 3> at = bindPosition(b);
        skin.matrices.push_back({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at[0], -at[1], -at[2], 1});
        skin.usedBones.push_back(static_cast<uint8_t>(b));
    }
    g.numVertices = static_cast<uint32_t>(mt.positions.size());
    mt.sphere = {0, FigureModelWriter::kHeight * 0.5f, 0, FigureModelWriter::kHeight * 0.6f};
    g.morphTargets = {mt};
    // Each part's colour is its material's texture, as the toon pipes draw it.
    std::array<std::array<uint8_t, 4>, 4> colours{};
    std::array<bool, 4> used{};
    for (const Box& box : boxes) {
        colours[box.material] = box.colour;
        used[box.material] = true;
    }
    const auto& names = look.materials;
    for (size_t i = 0; i < names.size(); ++i) {
        StreamMaterial m;
        m.textured = look.toon && used[i];
        m.texture.name = FigureModelWriter::TextureName(colours[i]);
        m.extensions.push_back(nameData(names[i], 1));
        g.materials.push_back(m);
        g.materialEntries.push_back(-1);
    }
    g.extensions = {StreamExtensions::Skin(skin), nameData("body", 2)};
    if (look.toon)
        g.extensions.push_back(StreamExtensions::Toon(g));
    c.geometries = {g};
    StreamAtomic atom;
    atom.frameIndex = atomicFrame;
    atom.geometryIndex = 0;
    if (look.envMap != 0)
        atom.extensions.push_back(StreamExtensions::QelAtomic(0, 0, 0.0f, look.envMap));
    c.atomics = {atom};
    return EngineStreamWriter().Clump(c);
}

bool nameHas(int bone, std::initializer_list<const char*> parts)
{
    const std::string name = kBones[bone].name;
    return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return name.find(p) != std::string::npos; });
}

} // namespace

std::string FigureModelWriter::TextureName(std::array<uint8_t, 4> colour)
{
    char name[16];
    std::snprintf(name, sizeof name, "figure_%02x%02x%02x", colour[0], colour[1], colour[2]);
    return name;
}

std::vector<std::array<uint8_t, 4>> FigureModelWriter::Colours(const FigureLook& look)
{
    return {look.skin, look.top, look.legs, kEyes};
}

const std::vector<std::string>& FigureModelWriter::BoneNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Bone& b : kBones)
            out.emplace_back(b.name);
        return out;
    }();
    return names;
}

Bytes FigureModelWriter::Clump(const FigureLook& look)
{
    return skinnedClump(limbBoxes(look, [](int) { return true; }), 0, look);
}

Bytes FigureModelWriter::Jacket(std::array<uint8_t, 4> colour, const FigureLook& look)
{
    const int spine = boneNamed("Bip01 Spine");
    std::array<float, 3> half = kBones[spine].half;
    for (float& v : half)
        v *= 1.15f;
    return skinnedClump({{spine, boxCentre(spine), half, colour, 1}}, 1, look);
}

Bytes FigureModelWriter::Piece(FigurePiece piece, const FigureLook& look)
{
    switch (piece) {
    case FigurePiece::Head:
        return skinnedClump(limbBoxes(look, [](int b) { return nameHas(b, {"Neck", "Head"}); }), 1, look);
    case FigurePiece::Face: {
        // Two eyes on the front of the head's box.
        const int head = boneNamed("Bip01 Head");
        const std::array<float, 3> centre = boxCentre(head);
        const float front = centre[2] + kBones[head].half[2] + 0.01f;
        std::vector<Box> eyes;
        for (float side : {-1.0f, 1.0f})
            eyes.push_back(
                {head, {centre[0] + side * 0.045f, centre[1] + 0.03f, front}, {0.02f, 0.015f, 0.01f}, kEyes, 3});
        return skinnedClump(eyes, 1, look);
    }
    case FigurePiece::Jacket:
        return skinnedClump(limbBoxes(look,
                                      [](int b) {
                                          return nameHas(b, {"Spine", "Arm", "Forearm", "Hand"});
                                      }),
                            1, look);
    case FigurePiece::Pants:
        return skinnedClump(limbBoxes(look, [](int b) { return nameHas(b, {"Pelvis", "Thigh", "Calf"}); }), 1, look);
    case FigurePiece::Boots: return skinnedClump(limbBoxes(look, [](int b) { return nameHas(b, {"Foot"}); }), 1, look);
    }
    return {};
}

Bytes FigureModelWriter::Hat(std::array<uint8_t, 4> colour)
{
    return Weapon(colour, {});
}

Bytes FigureModelWriter::Weapon(std::array<uint8_t, 4> colour, const std::vector<std::string>& hands)
{
    StreamClump c;
    c.frames.resize(1);
    // Each hand a named frame under the clump's own, a little further up the grip than the one before.
    for (std::size_t i = 0; i < hands.size(); ++i) {
        StreamFrame hand;
        hand.parent = 0;
        hand.matrix[10] = 0.1f * static_cast<float>(i + 1);
        hand.extensions.push_back(nameData(hands[i], 1));
        c.frames.push_back(hand);
    }
    StreamGeometry g;
    g.flags = 0x02 | 0x08 | 0x40;
    StreamMorphTarget mt;
    static constexpr float kHalf[3] = {0.15f, 0.06f, 0.15f};
    for (int v = 0; v < 8; ++v) {
        // Sits on the head bone's joint, over the head's box.
        mt.positions.push_back(
            {v & 1 ? kHalf[0] : -kHalf[0], 0.3f + (v & 2 ? kHalf[1] : -kHalf[1]), v & 4 ? kHalf[2] : -kHalf[2]});
        g.prelit.push_back(colour);
    }
    AppendBoxTriangles(g, 0, 0);
    g.numVertices = 8;
    mt.sphere = {0, 0.3f, 0, 0.25f};
    g.morphTargets = {mt};
    StreamMaterial m;
    m.extensions.push_back(nameData("hat", 1));
    g.materials.push_back(m);
    g.materialEntries.push_back(-1);
    g.extensions = {nameData("hat", 2)};
    c.geometries = {g};
    StreamAtomic atom;
    atom.frameIndex = 0;
    atom.geometryIndex = 0;
    c.atomics = {atom};
    return EngineStreamWriter().Clump(c);
}

Bytes FigureModelWriter::Animation(uint32_t id)
{
    switch (id) {
    case kIdle:
        // Breathing: the arms sway out and back once and the hips sink once, out of step with each
        // other, so that no two moments half a cycle apart look the same.
        return animationOf(
            2.0f, 9, [](int b, float p) { return isUpperArm(b) ? 4.0f * std::sin(p * 6.2831853f) * sideOf(b) : 0.0f; },
            0.02f, 2, 1.0f);
    case kWalk:
        return animationOf(
            1.0f, 9,
            [](int b, float p) {
                const float s = std::sin(p * 6.2831853f);
                return isThigh(b) ? 28.0f * s * sideOf(b) : isUpperArm(b) ? -22.0f * s * sideOf(b) : 0.0f;
            },
            0.03f);
    case kRun:
        return animationOf(
            0.6f, 9,
            [](int b, float p) {
                const float s = std::sin(p * 6.2831853f);
                return isThigh(b) ? 45.0f * s * sideOf(b) : isUpperArm(b) ? -40.0f * s * sideOf(b) : 0.0f;
            },
            0.06f);
    case kAttack:
        return animationOf(
            0.8f, 5,
            [](int b, float p) {
                return std::string(kBones[b].name) == "Bip01 R UpperArm" ? -100.0f * std::sin(p * 3.14159265f) : 0.0f;
            },
            0.0f);
    case kJumpStart:
    case kJumpLandingShort:
    case kJumpLandingLong: {
        // A knee bend down and up, the arms swung back: short for the take-off and the running landing.
        const float duration = id == kJumpLandingLong ? 0.4f : 0.2f;
        return animationOf(
            duration, 5,
            [](int b, float p) {
                const float bend = std::sin(p * 3.14159265f);
                return isThigh(b) ? -30.0f * bend : isUpperArm(b) ? 25.0f * bend * sideOf(b) : 0.0f;
            },
            0.15f, 0, 1.0f);
    }
    case kJumpHover:
        // The arms held out, the legs drawn up a little.
        return animationOf(
            0.5f, 5, [](int b, float) { return isThigh(b)      ? -20.0f
                                               : isUpperArm(b) ? 35.0f * sideOf(b)
                                                               : 0.0f; }, 0.0f);
    case kHurt:
        // The arms jerk up and fall back.
        return animationOf(
            0.4f, 5,
            [](int b, float p) { return isUpperArm(b) ? 40.0f * std::sin(p * 3.14159265f) * sideOf(b) : 0.0f; }, 0.0f);
    case kFainting:
        // The knees give way and the arms drop forward, and the body stays down.
        return animationOf(
            1.0f, 5,
            [](int b, float p) { return isThigh(b)      ? -80.0f * p
                                        : isUpperArm(b) ? -50.0f * p * sideOf(b)
                                                        : 0.0f; },
            0.0f);
    case kFightPose:
        // Fists up.
        return animationOf(
            1.0f, 5, [](int b, float) { return isUpperArm(b) ? -45.0f : 0.0f; }, 0.0f);
    case kFightPoseEnd:
        // The stance's end lowers them again.
        return animationOf(
            0.3f, 5, [](int b, float p) { return isUpperArm(b) ? -45.0f * (1.0f - p) : 0.0f; }, 0.0f);
    case kSitDown: return sittingOf(0.5f, 5, 0.0f, 1.0f);
    case kSitIdle: return sittingOf(1.0f, 2, 1.0f, 1.0f);
    case kSitUp: return sittingOf(0.5f, 5, 1.0f, 0.0f);
    default: return {};
    }
}

} // namespace vyr::tools
