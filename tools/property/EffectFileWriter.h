// Writes effect files as the effect tools did: spline paths with their baked
// frames, and effects as their parts' records (the header every part shares,
// then its kind's blocks) with the sound and sphere trailer of the version.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr_property {

using Bytes = std::vector<std::uint8_t>;

struct EffectPath {
    std::string name;
    int controlPoints = 4;
    int framesPerSegment = 0;
    // Position x, y, z and time of each baked frame ((controlPoints - 4) * framesPerSegment + 1 of them).
    std::vector<std::array<float, 4>> frames{{0.0f, 0.0f, 0.0f, 0.0f}};
};

// The header every part starts with.
struct EffectPartHeader {
    std::uint32_t dataFlags = 0;
    std::uint32_t subSystem = 0;
    std::uint32_t eternity = 0;
    float startTime = 0.0f;
    float lifeTime = 1.0f;
    std::uint32_t alphaBlend = 1;
    std::uint32_t srcBlend = 5;
    std::uint32_t destBlend = 2;
    std::array<float, 3> position{};
    std::array<float, 3> rotate{};
    std::uint32_t groundSnap = 0;
    float groundOffset = 0.0f;
    float boundingRadius = 5.0f;
    // Written when set: a spline path to follow, the part an end phase links, a texture sequence.
    std::string pathName;
    std::string endAction;
    std::vector<std::string> textures;
};

struct EffectPart {
    std::int32_t type = 9;
    std::string name;
    Bytes record; // the header and the kind's blocks
};

struct EffectSpec {
    std::string name;
    std::vector<EffectPart> parts;
    std::string sound; // the first of the four sound files
    std::int32_t useSphere = 0;
    float sphereRadius = 5.0f;
};

// A burst of streaks: the line kind's settings.
struct EffectLines {
    std::string texture;
    float lineLife = 1.0f;
    std::int32_t maxLines = 100;
    std::int32_t perEmission = 1;
    float gap = 0.03f;
    float radius = 0.0f;
    float startBias = 0.0f;
    float spread = 1.0f;
    float width = 0.2f, length = 10.0f;
    float speed = 50.0f;
    std::int32_t cameraFacing = 1;
    // Start and end colours (0 to 255 per channel), written when set.
    bool colour = false;
    std::array<float, 4> startColour{255, 255, 255, 255}, endColour{255, 255, 255, 255};
    bool sphere = false;
};

// A fountain of engine particles: the particle kind's standard emitter and its optional
// colour block and sphere shape.
struct EffectParticles {
    std::string texture;
    std::uint32_t batch = 32;
    std::int32_t maxParticles = 64;
    float gap = 0.05f;
    std::int32_t perEmission = 2;
    float speed = 1.0f, speedBias = 0.0f;
    float life = 1.0f;
    std::array<float, 3> direction{0.0f, 1.0f, 0.0f}, directionBias{};
    std::array<float, 2> size{0.1f, 0.1f};
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};
    // Start and end colours (0 to 255 per channel), written when set.
    bool colourBlock = false;
    std::array<float, 4> startColour{255, 255, 255, 255}, endColour{255, 255, 255, 255};
    // Particles start on a sphere of this radius when it is above 0.
    float sphereRadius = 0.0f;
};

// A model shown as part of an effect: its files, scale, colour and spin, and the optional colour, turn,
// size and finish blocks, each written when set.
struct EffectMesh {
    std::string model;
    std::string animation;
    std::string uvAnimation;
    std::array<float, 3> scale{1.0f, 1.0f, 1.0f};
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};
    std::array<float, 3> rotateSpeed{}; // degrees per second about x, y and z
    std::uint32_t depthWrite = 1;
    bool colourBlock = false;
    std::array<float, 4> startColour{255, 255, 255, 255}, endColour{255, 255, 255, 255};
    bool rotateBlock = false; // degrees per update, from start to end over the life
    std::array<float, 3> startRotate{}, endRotate{};
    bool sizeBlock = false;
    std::array<float, 3> startSize{1.0f, 1.0f, 1.0f}, endSize{1.0f, 1.0f, 1.0f};
    bool finish = false; // bits 1 fade, 2 shrink, over finishTime
    std::uint32_t finishMode = 1;
    float finishTime = 0.5f;
};

// A texture laid on the ground: its size (x and z), tint, and an optional turn in degrees a second.
struct EffectDecal {
    std::string texture;
    std::uint32_t addressMode = 3; // clamp
    float visibleDistance = 40.0f;
    std::array<float, 3> size{1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    float yOffset = 0.02f;
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};
    float turnSpeed = 0.0f; // written as the rotation block when not 0
};

class CEffectFileWriter
{
public:
    static Bytes File(std::uint32_t version, const std::vector<EffectPath>& paths,
                      const std::vector<EffectSpec>& effects, const std::string& word = "effect");
    // The shared header as the version stores it.
    static Bytes Header(std::uint32_t version, const EffectPartHeader& header);
    // A line record: the header (its flags set for the blocks written), the vertex part and the line block.
    static Bytes Lines(std::uint32_t version, EffectPartHeader header, const EffectLines& lines);
    // A particle record: the header (its flags set for the blocks written), the emitter and its blocks.
    static Bytes Particles(std::uint32_t version, EffectPartHeader header, const EffectParticles& particles);
    // A mesh record: the header (its flags set for the blocks written), the model's part and its blocks.
    static Bytes Mesh(std::uint32_t version, EffectPartHeader header, const EffectMesh& mesh);
    // A decal record: the header, the texture, the standard block of the version, the turn and UV blocks.
    static Bytes Decal(std::uint32_t version, EffectPartHeader header, const EffectDecal& decal);
    // A record of the kind (1-7, 9) with every optional block its flags and the version allow, each filled with
    // the value `fill`; a particle has a point-list shape of two points. The header's flags are set here.
    static Bytes FullPart(std::uint32_t version, int type, EffectPartHeader header, float fill);
    static void PutString(Bytes& out, const std::string& text);
};

} // namespace vyr_property
