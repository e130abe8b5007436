// Writes "1.4" sector records (outdoor and indoor) block by block from a
// plain description, and notes where each block starts, so tests can check
// the skippers and corrupt any count or name length.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyr::tools {

using Vec3 = std::array<float, 3>;
using Matrix16 = std::array<float, 16>;

struct SectorLayer {
    std::string texture;
    bool hasAlpha = false; // TileNum x TileNum alpha bytes when set
};

struct SectorShadowEntry {
    std::string texture;
    std::int32_t size = 2; // S x S x 3 texel bytes
    // Red, green, blue of each texel row by row; empty writes filler bytes.
    std::vector<std::uint8_t> texels;
    float extent = 8.0f;
    // The light's matrix, right, up, at and position rows of four; empty writes a filler matrix.
    std::vector<float> projection;
};

// A light's values after its bone name, as the record stores them.
struct SectorLightValues {
    std::int32_t type = 1, realLight = 1;
    Vec3 position{0, 0, 0}, rotation{0, 0, 0};
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};
    float radius = 5.0f, angle = 30.0f;
    std::int32_t decal = 0, worldLight = 0;
};

struct SectorLightAttach {
    std::string name;
    // Without values the record holds filler bytes there.
    std::optional<SectorLightValues> values;
};

struct SectorLightmapAtomic {
    bool present = true;
    std::string atomic = "atomic";
    std::string texture = "lightmap";
    std::vector<std::array<float, 2>> uvs;
};

struct SectorObject {
    std::string property = "object";
    Vec3 scale{1, 1, 1}, rotation{0, 0, 0}, position{0, 0, 0};
    std::int32_t type = 0; // 1 and 2 carry the 429-byte type-property block
    std::string shellName = "shell";
    std::uint32_t shellFogColour = 0xFF203040u;
    float shellFogNear = 5.0f, shellFogFar = 120.0f;
    std::array<std::int32_t, 5> values{0, 0, 0, 0, 0};
    std::vector<SectorShadowEntry> shadows;
    bool hasExtra = false;
    std::uint32_t nameText = 42; // the tooltip text behind hasExtra
    std::vector<SectorLightAttach> lights;
    bool hasLightmap = false; // outdoor: behind a flag; indoor: always written
    std::vector<SectorLightmapAtomic> lightmapAtomics;
    std::uint32_t atomicLightmapFlags = 1, materialLightmapFlags = 2;
};

// How a sector's water looks; without one the record holds filler bytes there.
struct SectorWaterLook {
    std::uint32_t colour = 0xFFFFFFFFu; // red, green, blue, alpha from the low byte up
    std::int32_t srcBlend = 5, destBlend = 6;
    float rotate = 0.0f, scale = 1.0f;
    std::int32_t type = 0;
};

struct SectorWater {
    float height = 0;
    std::int32_t depthSize = 4;
    bool hasDepthMap = true;
    std::optional<SectorWaterLook> look;
};

struct SectorProjectedShadow {
    std::int32_t size = 4;
};

struct SectorNamedPosition {
    std::string name;
    Vec3 position{0, 0, 0};
};

// A sound placed in the sector: its file under the environment sounds, where it stands, its volume
// and the distances within which it is heard whole and beyond which not at all.
struct SectorSound {
    std::string name;
    Vec3 position{0, 0, 0};
    float volume = 1.0f;
    float minRadius = 10.0f, maxRadius = 50.0f;
};

// One vertex of a shore strip's triangle list.
struct SectorShoreVertex {
    Vec3 position{0, 0, 0};
    std::uint32_t colour = 0xFFFFFFFFu;
    float u = 0, v = 0;
};

struct SectorShoreLine {
    std::string container = "shore";
    std::int32_t vertices = 3; // filler vertices, when `points` is empty
    std::int32_t type = 0;     // the container's kind: 1 single slide, 2 dual, 3 sequence
    std::vector<SectorShoreVertex> points;
};

struct SectorPlantSet {
    std::int32_t id = 0;
    std::vector<std::int32_t> tiles;
};

struct SectorOccluder {
    std::int32_t functionFlags = 0;
    std::string trigger;
    Vec3 position{0, 0, 0};
    std::int32_t planeType = 1;
    // Relative to the position; without them the corners are filler bytes.
    std::optional<std::array<Vec3, 4>> corners;
};

struct SectorDojo {
    std::int32_t id = 0;
    // For levels 0 to 7 in turn: model, level-up effect, level-down effect.
    std::array<std::string, 24> names{};
    // Without a place the scale, rotation and position are filler bytes.
    std::optional<Vec3> position;
    float fadeIn = 1.0f, fadeOut = 2.0f;
};

struct SectorRecord {
    bool indoor = false;
    // Terrain (outdoor only).
    std::string baseTexture = "base.dds";
    std::array<std::optional<SectorLayer>, 5> layers{};
    float heightSeed = 0; // heights are seed + row, colours 0xFF000000 | index
    std::vector<SectorObject> objects;
    std::optional<SectorWater> water;
    std::optional<SectorProjectedShadow> shadow;
    std::vector<SectorNamedPosition> effects;
    std::vector<SectorSound> sounds;
    std::vector<SectorNamedPosition> bgmSounds;
    std::int32_t cull = 0;
    std::int32_t tileTransparency = 0;
    std::optional<SectorShoreLine> shoreLine;
    std::vector<SectorNamedPosition> decals;
    std::vector<SectorPlantSet> plants;
    std::int32_t lightSpheres = 0;
    std::int32_t lightBoxes = 0;
    std::vector<SectorOccluder> occluders;
    std::int32_t heatHazes = 0;
    std::int32_t lightObjects = 0;
    std::vector<std::string> decalVolumes; // indoor only
    std::int32_t gameProperties = 0;       // indoor only
    std::vector<SectorDojo> dojos;
};

class SectorRecordWriter
{
public:
    SectorRecordWriter(int tilesPerSector) : m_tiles(tilesPerSector) {}

    // The record's bytes; Offsets() then names where each block starts ("objects", "water", ...)
    // and where each count or name length lies ("objects.count", "objects[0].name", ...).
    std::vector<std::uint8_t> Bytes(const SectorRecord& record);
    const std::map<std::string, std::size_t>& Offsets() const { return m_offsets; }
    // One object's own part, after its head and type number, as the object reads it.
    std::vector<std::uint8_t> ObjectOwnData(const SectorObject& object, bool indoor);

private:
    int m_tiles;
    std::map<std::string, std::size_t> m_offsets;
};

} // namespace vyr::tools
