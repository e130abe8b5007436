// Writes the model records of the property sets byte by byte from their
// layouts: animation tables with their events, and character records. It
// shares no code with the client's readers, so a test of both meets in the
// bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr_property {

using Bytes = std::vector<std::uint8_t>;

// An event as the table stores it: the id, then the body (a fixed kind's
// whole image, time and id included, or the hit's field-by-field form).
struct AnimEvent {
    std::uint32_t id = 0;
    Bytes body;
};

struct HitEvent {
    float time = 0.0f;
    std::uint32_t damage = 0;
    std::int32_t projectileKind = 2000;
    std::string bone;
    std::int32_t cameraShake = 0;
    float shakeFactor = 8.0f;
    float shakeMaxHeight = 2.0f;
    std::vector<std::array<float, 2>> directions; // kind 2004
};

struct AnimRecord {
    std::string file;
    std::uint32_t id = 0;
    float playTime = 0.0f;
    std::uint32_t flags = 0;
    std::vector<AnimEvent> events;
};

struct BoneEntry {
    float length = 1.0f;
    float width = 1.0f;
    std::array<std::uint32_t, 3> carried{0, 0, 0};
};

struct CharacterRecord {
    std::string name;
    std::uint32_t flag = 0;
    std::string texturePath, soundPath, meshFile, meshPath;
    float alphaDist = 0.0f;
    std::vector<Bytes> linkEffects; // 88 bytes each
    std::string animPath;
    std::vector<AnimRecord> animations;
    std::int32_t boneScale = 0;
    std::int32_t baseScale = 0;
    std::int32_t boneCount = 0;
    std::array<float, 3> posOffset{0, 0, 0};
    std::vector<BoneEntry> bones; // written when boneScale is set
    std::array<float, 3> baseScaleVector{1, 1, 1};
    std::array<float, 6> bbox{0, 0, 0, 0, 0, 0}; // upper x, y, z, lower x, y, z
    std::vector<Bytes> opaque;                   // 28 bytes each
    std::array<float, 3> uiCameraPos{0, 1, 0.5f};
    std::array<float, 3> uiCameraLookAt{0, 1, 0};
    float walkSpeed = 1.0f;
    float runSpeed = 1.0f;
};

struct ItemRecord {
    std::string name;
    std::uint32_t flag = 0;
    std::vector<Bytes> linkEffects; // 88 bytes each
    Bytes trace;                    // 176 bytes; empty writes the defaults
    std::string meshPath, meshFile;
    std::int32_t attachType = 0;
    std::int32_t slotType = 0;
    std::string animPath;
    std::vector<AnimRecord> animations;
    std::array<float, 3> attachOffset{0, 0, 0};
    std::int32_t traceEnable = 0;
    std::string upgradeBone1, upgradeBone2;
    std::array<float, 3> upgradeOffset1{0, 0, 0}, upgradeOffset2{0, 0, 0};
    std::array<std::string, 16> upgradeEffects;
};

// A placed-object kind; the sound is written as its 292-byte record.
struct ObjectRecord {
    std::string name;
    std::uint32_t flag = 0;
    std::string meshFile, uvAnimFile, animFile, collisionMesh;
    std::vector<Bytes> linkEffects;              // 88 bytes each
    std::array<float, 6> bbox{0, 0, 0, 0, 0, 0}; // upper x, y, z, lower x, y, z
    std::int32_t pathCollision = 0;
    std::int32_t shadow = 1;
    float uvAnimSpeed = 1.0f;
    float cullDistance = 300.0f;
    std::int32_t objectType = 0;
    std::int32_t applyPVS = 1;
    std::array<std::string, 4> soundFiles;
    std::int32_t soundType = 7;
    std::int32_t soundLoop = 0;
    float soundVolume = 100.0f, soundDist = 15.0f, soundDecay = 30.0f, pitch = 1.0f, pitchMax = 1.0f;
    std::string animPath;
    std::vector<AnimRecord> animations;
};

class CModelRecordWriter
{
public:
    // A fixed kind's image of `size` bytes: the time and id, zeros after; set fields with Put*.
    static AnimEvent Fixed(std::uint32_t id, float time, std::size_t size);
    static AnimEvent Hit(const HitEvent& hit);
    static void PutText(Bytes& at, std::size_t offset, const std::string& text);
    static void PutU32(Bytes& at, std::size_t offset, std::uint32_t value);
    static void PutF32(Bytes& at, std::size_t offset, float value);

    static Bytes AnimTable(const std::string& path, const std::vector<AnimRecord>& records);
    static Bytes Character(const CharacterRecord& record);
    static Bytes Item(const ItemRecord& record);
    static Bytes Object(const ObjectRecord& record);
    // A sound event's 292-byte image: four names of 64, group, loop, volume, distances and pitches.
    static Bytes Sound(float time, const std::array<std::string, 4>& files, std::int32_t type, std::int32_t loop,
                       std::array<float, 5> values);
    // A trace record with the item defaults: trail times, edges, blends and colours.
    static Bytes DefaultTrace();
    // A link-effect record: effect on a bone at an offset.
    static Bytes LinkEffect(const std::string& effect, const std::string& bone, bool attachBone);
};

} // namespace vyr_property
