// A writer of the engine's binary stream format: clumps with their frame
// lists, geometries (morph targets, material lists with textures, meshes),
// atomics, lights and cameras, and plug-in extension chunks. Written from
// the format's layout alone; it shares no code with the engine's readers.
// Each writer also records the byte offset of every count and index it
// writes, so that tests can corrupt them one by one.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyr::tools {

using Bytes = std::vector<uint8_t>;

// One extension sub-chunk: a plug-in id and its payload.
struct StreamExtension {
    uint32_t pluginId = 0;
    Bytes payload;
};

struct StreamFrame {
    std::array<float, 12> matrix{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}; // right, up, at, position
    int32_t parent = -1;
    std::vector<StreamExtension> extensions;
};

struct StreamTexture {
    std::string name;
    std::string mask;
    uint32_t filterAddressing = 0x1102; // the struct word, bit 16 included
    std::vector<StreamExtension> extensions;
};

struct StreamMaterial {
    std::array<uint8_t, 4> colour{255, 255, 255, 255};
    std::array<float, 3> surface{1, 1, 1}; // ambient, specular, diffuse
    bool textured = false;
    StreamTexture texture;
    std::vector<StreamExtension> extensions;
};

struct StreamMorphTarget {
    std::array<float, 4> sphere{0, 0, 0, 0};
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;
};

struct StreamTriangle {
    uint16_t v0, v1, v2, material;
};

struct StreamMesh {
    uint32_t materialIndex = 0;
    std::vector<uint32_t> indices;
};

struct StreamGeometry {
    uint32_t flags = 0x02;
    uint32_t numVertices = 0;
    std::vector<std::array<uint8_t, 4>> prelit;                  // when flags & 0x08
    std::vector<std::vector<std::array<float, 2>>> texCoordSets; // as many as the flags say
    std::vector<StreamTriangle> triangles;
    std::vector<StreamMorphTarget> morphTargets;
    // Material list entries: -1 a new material (next in `materials`), or an earlier index.
    std::vector<int32_t> materialEntries;
    std::vector<StreamMaterial> materials;
    // A mesh extension (0x50E) written when `writeMeshes` is set.
    bool writeMeshes = false;
    uint32_t meshType = 0;
    std::vector<StreamMesh> meshes;
    std::vector<StreamExtension> extensions;
};

struct StreamAtomic {
    int32_t frameIndex = 0;
    int32_t geometryIndex = 0;
    uint32_t flags = 0x05;
    std::vector<StreamExtension> extensions;
};

struct StreamLight {
    int32_t frameIndex = 0;
    float radius = 0;
    std::array<float, 3> colour{1, 1, 1};
    float minusCosAngle = 0;
    uint32_t flagsAndType = 0x00010003; // bits 0-7 flags, 16-23 type
    std::vector<StreamExtension> extensions;
};

struct StreamCamera {
    int32_t frameIndex = 0;
    std::array<float, 8> body{0.5f, 0.5f, 0, 0, 0.1f, 100, 50, 0}; // window, offset, near, far, fog, (projection)
    uint32_t projection = 1;
};

struct StreamClump {
    std::vector<StreamFrame> frames;
    std::vector<StreamGeometry> geometries;
    std::vector<StreamAtomic> atomics;
    std::vector<StreamLight> lights;
    std::vector<StreamCamera> cameras;
    std::vector<StreamExtension> extensions;
};

// One user data array: integers (1), reals (2) or strings (3).
struct StreamUserDataArray {
    std::string name; // empty: no name
    int32_t format = 1;
    std::vector<int32_t> ints;
    std::vector<float> reals;
    std::vector<std::string> strings; // an empty string is written as a null one
};

// A UV animation: a named, keyed texture-space transform (six values a key)
// with the UV channel each node drives.
struct StreamUVKeyFrame {
    float time = 0;
    std::array<float, 6> values{1, 0, 0, 1, 0, 0};
    int32_t previous = -1;
};

struct StreamUVAnimation {
    int32_t schemeId = 0x1C0;
    float duration = 1;
    std::string name;
    std::array<uint32_t, 8> channels{};
    std::vector<StreamUVKeyFrame> keyFrames;
};

// One material effect slot: its kind (1 bump, 2 environment, 4 dual, other:
// no fields) with the fields that kind carries.
struct StreamMatFXSlot {
    int32_t kind = 0;
    float coefficient = 0;
    int32_t fbAlpha = 0;
    int32_t srcBlend = 0, dstBlend = 0;
    std::optional<StreamTexture> bumpTexture;
    std::optional<StreamTexture> texture;
};

// A collision tree half: axis byte offset (0, 4, 8), child (0xFF: a split,
// else a leaf's triangle count), split index or first slot, value.
struct StreamCollHalf {
    uint8_t type = 0;
    uint8_t child = 0;
    uint16_t index = 0;
    float value = 0;
};

struct StreamCollTree {
    uint32_t flags = 1;
    std::array<float, 3> lower{0, 0, 0};
    std::array<float, 3> upper{1, 1, 1};
    uint32_t numTriangles = 0;
    std::vector<std::pair<StreamCollHalf, StreamCollHalf>> splits;
    std::vector<uint16_t> map; // written when flags bit 0 is set
    int32_t engineVersion = 0x37002;
};

// The layout of files before 0x36001: split records {A, B, left, right},
// leaf words (count << 16 | first), a 32-bit map entry per triangle.
struct StreamCollTreeOld {
    int32_t numTriangles = 0;
    std::vector<std::array<uint32_t, 4>> splits;
    std::vector<uint32_t> leaves;
    std::vector<uint32_t> map;
};

// The twelve triangles of a box whose eight corners start at `base`, corner
// bit 0 along x, bit 1 along y, bit 2 along z, each face wound outwards.
void AppendBoxTriangles(StreamGeometry& geometry, uint16_t base, uint16_t material);

// A collision tree over a geometry's triangles by median splits of their
// centres on the widest axis, leaves of at most `leafSize` triangles.
StreamCollTree BuildCollisionTree(const std::vector<std::array<float, 3>>& positions,
                                  const std::vector<StreamTriangle>& triangles, size_t leafSize = 8);

struct StreamHAnimNode {
    int32_t id = 0;
    int32_t index = 0;
    int32_t flags = 0;
};

// A geometry's skin: per vertex four bone indices and four weights, a
// skin-to-bone matrix (16 floats) per bone. The old layout has no used-bone
// list, a 4-byte pad before every matrix and no split header.
struct StreamSkin {
    uint8_t numBones = 0;
    std::vector<uint8_t> usedBones;
    uint8_t maxWeights = 0;
    std::vector<std::array<uint8_t, 4>> indices;
    std::vector<std::array<float, 4>> weights;
    std::vector<std::array<float, 16>> matrices;
    bool oldLayout = false;
    int32_t boneLimit = 0;
    int32_t splitMeshes = 0;
    int32_t splitRuns = 0;
    Bytes splitData; // numBones + 2 x meshes + 2 x runs bytes when meshes > 0
};

// Extension chunks of the plug-ins, each laid out as its chunk describes.
struct StreamExtensions {
    static StreamExtension UserData(const std::vector<StreamUserDataArray>& arrays); // 0x11F
    static StreamExtension Id(uint32_t id);
    // A world's visibility flag, and a sector's id with its visibility bitset.
    // Light-map data of an atomic or sector, of a world and of a material, each
    // an inner chunk of the plug-in's id.
    static StreamExtension LtMapObject(uint32_t flags, uint32_t secondWord, uint32_t size,
                                       const std::string& name); // 0x114
    static StreamExtension LtMapWorld(uint32_t value);
    static StreamExtension LtMapMaterial(uint32_t flags, float density, std::array<uint8_t, 4> colour);
    static StreamExtension WorldPVS(uint32_t hasPVS);                                         // 0x12A
    static StreamExtension SectorPVS(int32_t sectorId, const Bytes& bitset, int32_t key = 0); // 0x12A // 0x137
    // The per-atomic record in format 2.
    static StreamExtension QelAtomic(uint32_t flags, uint16_t value1, float value2, uint16_t envTexIndex); // 0x7FE
    // The material extension carrying an extra texture.
    static StreamExtension QelMaterial(const StreamTexture& texture);             // 0x1FC
    static StreamExtension RightToRender(uint32_t pluginId, uint32_t pluginData); // 0x1F
    static StreamExtension Skin(const StreamSkin& skin);                          // 0x116
    // A geometry's toon data: its triangles, unit ink widths, two unnamed ink slots and no
    // edges, so it is toon-shaded and unlined. Needs its first morph target.
    static StreamExtension Toon(const StreamGeometry& geometry); // 0x12E
    // A material's effects value and its two effect slots.
    static StreamExtension MatFX(int32_t effects, const StreamMatFXSlot& slot0, const StreamMatFXSlot& slot1); // 0x120
    static StreamExtension MatFXEnabled();
    static StreamExtension Collision(const StreamCollTree& tree);       // 285
    static StreamExtension CollisionOld(const StreamCollTreeOld& tree); // 285  // 0x120 on an atomic
    // A material's UV animation slots: the name in each filled slot (empty: unfilled).
    static StreamExtension UVAnim(const std::array<std::string, 8>& slots); // 0x135
    // A frame's node id and, with nodes, the hierarchy it carries.
    static StreamExtension HAnim(int32_t nodeId, const std::vector<StreamHAnimNode>& nodes = {},
                                 int32_t hierarchyFlags = 0); // 0x11E
};

// A bone key frame as the animation chunk stores it; previous is the index of
// the node's previous key frame, -1 for none (written as index x 36).
struct StreamBoneKeyFrame {
    float time = 0;
    std::array<float, 4> rotation{0, 0, 0, 1}; // x, y, z, w
    std::array<float, 3> translation{0, 0, 0};
    int32_t previous = -1;
};

struct StreamAnimation {
    int32_t version = 0x100;
    int32_t schemeId = 1;
    int32_t flags = 0;
    float duration = 1;
    std::vector<StreamBoneKeyFrame> keyFrames;
    // Key frames the header declares, when not the number written.
    std::optional<int32_t> declaredCount;
};

// An atomic sector of a world: vertex arrays as the world's flags ask,
// triangles in memory order (vertices, then the material relative to the
// window base), and a mesh extension: one tri-list mesh per material in
// order of first use unless `meshes` gives them.
struct StreamWorldSector {
    int32_t windowBase = 0;
    std::array<float, 3> tightInf{0, 0, 0};
    std::array<float, 3> tightSup{0, 0, 0};
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<uint8_t, 4>> normals;                 // when flags & 0x10
    std::vector<std::array<uint8_t, 4>> prelit;                  // when flags & 0x08
    std::vector<std::vector<std::array<float, 2>>> texCoordSets; // as many as the flags say
    std::vector<StreamTriangle> triangles;
    bool writeMeshes = true;
    std::optional<std::vector<StreamMesh>> meshes;
    // 0x36001 and older store each triangle with its material first.
    uint32_t structVersion = 0x37002;
    std::vector<StreamExtension> extensions;
};
// A node of a world's partition: an atomic sector (type -1) or a plane
// across x, y or z (type 0, 4, 8) with its two halves.
struct StreamWorldNode {
    int32_t type = -1;
    float value = 0;
    float leftValue = 0, rightValue = 0; // as the stream carries them
    std::vector<StreamWorldNode> children;
    StreamWorldSector sector;
    static StreamWorldNode Leaf(StreamWorldSector sector = {});
    // A plane whose left and right values equal its value.
    static StreamWorldNode Plane(int32_t type, float value, StreamWorldNode left, StreamWorldNode right);
};
struct StreamWorld {
    uint32_t flags = 0;
    std::array<float, 3> origin{0, 0, 0}; // as stored: the world keeps its negation
    std::array<float, 3> sup{1, 1, 1};
    std::array<float, 3> inf{0, 0, 0};
    std::vector<int32_t> materialEntries;
    std::vector<StreamMaterial> materials;
    StreamWorldNode root;
    int32_t legacySize = 0;
    std::vector<StreamExtension> extensions;
};

class EngineStreamWriter
{
public:
    static constexpr uint32_t kVersion = 0x37002;
    static constexpr uint32_t kBuild = 0x65;

    Bytes Clump(const StreamClump& clump);
    Bytes Geometry(const StreamGeometry& geometry);
    Bytes Texture(const StreamTexture& texture);
    Bytes Atomic(const StreamAtomic& atomic, const StreamGeometry* inlineGeometry);
    // A UV animation dictionary chunk (0x2B) of UV animation chunks.
    Bytes UVAnimDictionary(const std::vector<StreamUVAnimation>& animations);
    // An animation chunk (27) of bone key frames.
    Bytes Animation(const StreamAnimation& animation);

    // A world chunk (11); counts of sectors, vertices and triangles follow the tree.
    Bytes World(const StreamWorld& world);
    // Offsets of the counts, indices and chunk lengths written by the last call.
    const std::map<std::string, size_t>& Fields() const { return m_fields; }
    // The version stamp of a chunk header.
    static uint32_t Stamp(uint32_t version, uint32_t build);

private:
    // A chunk under construction: its header's length is patched at close.
    size_t Open(uint32_t type, const std::string& name);
    void Close(size_t at);
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v);
    void Raw(const void* data, size_t size);
    void Field(const std::string& name) { m_fields[name] = m_out.size(); }
    void String(const std::string& text);
    void Extension(const std::vector<StreamExtension>& extensions, const std::string& name);
    void WriteTexture(const StreamTexture& texture, const std::string& name);
    void WriteMaterial(const StreamMaterial& material, const std::string& name);
    void WriteGeometry(const StreamGeometry& geometry, const std::string& name);
    void WriteMaterialList(const std::vector<int32_t>& entries, const std::vector<StreamMaterial>& materials,
                           const std::string& name);
    void WriteMeshes(uint32_t meshType, const std::vector<StreamMesh>& meshes, bool native, const std::string& name);
    void WriteWorldNode(const StreamWorld& world, const StreamWorldNode& node, const std::string& name);
    void WriteAtomic(const StreamAtomic& atomic, const StreamGeometry* inlineGeometry, const std::string& name);

    Bytes m_out;
    std::map<std::string, size_t> m_fields;
};

} // namespace vyr::tools
