// The engine stream writer: chunk headers with their version stamp, then each
// object's struct, inner chunks and extension chunk in the stream's order.
#include "tools/engine/EngineStreamWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vyr::tools {

namespace {
// Builds binary streams of nested chunks in m_out, where a chunk is a 12-byte header (type,
// length, version stamp) and its contents. Open writes the header with a zero length, the contents
// are appended, and Close fills the length in, so the calls must pair up from the inside out. The
// public methods clear the buffer and the map of field offsets, write one object through the Write
// methods and return a copy. The StreamExtensions functions build plugin payloads apart from this;
// the writer later wraps them in headers. BuildCollisionTree prepares the tree that the Collision
// payload stores.
constexpr uint32_t kStruct = 1, kString = 2, kExtension = 3, kCamera = 5, kTexture = 6, kMaterial = 7,
                   kMaterialList = 8, kFrameList = 14, kGeometry = 15, kClump = 16, kLight = 18, kAtomic = 20,
                   kGeometryList = 26, kMeshPlugin = 0x50E, kAtomicSector = 9, kPlaneSector = 10, kWorld = 11;

// Totals over a whole sector tree. They stand in the world's struct, ahead of the sectors, so they
// are gathered in a pass of their own.
struct WorldCounts {
    uint32_t planes = 0, sectors = 0, vertices = 0, triangles = 0;
};

// Uses the same test for a plane as WriteWorldNode, so the totals agree with the chunks written. A
// plane with a leaf on one side and a plane of two leaves on the other counts 2 planes and 3
// sectors.
void countWorld(const vyr::tools::StreamWorldNode& node, WorldCounts& counts)
{
    if (node.type < 0 || node.children.size() != 2) {
        ++counts.sectors;
        counts.vertices += static_cast<uint32_t>(node.sector.positions.size());
        counts.triangles += static_cast<uint32_t>(node.sector.triangles.size());
        return;
    }
    ++counts.planes;
    countWorld(node.children[0], counts);
    countWorld(node.children[1], counts);
}

// One tri-list mesh per world material, in order of first use.
std::vector<vyr::tools::StreamMesh> derivedMeshes(const vyr::tools::StreamWorldSector& sector)
{
    std::vector<vyr::tools::StreamMesh> meshes;
    for (const vyr::tools::StreamTriangle& t : sector.triangles) {
        // Triangle materials are relative to the sector's window: base 4 and material 2 name world
        // material 6.
        const uint32_t material = static_cast<uint32_t>(sector.windowBase) + t.material;
        auto mesh = std::find_if(meshes.begin(), meshes.end(),
                                 [&](const vyr::tools::StreamMesh& m) { return m.materialIndex == material; });
        if (mesh == meshes.end())
            mesh = meshes.insert(meshes.end(), vyr::tools::StreamMesh{material, {}});
        mesh->indices.insert(mesh->indices.end(), {t.v0, t.v1, t.v2});
    }
    return meshes;
}
} // namespace

// Packs version and build into one word. Version 0x36003 with build 0xFFFF gives 0x360 - 0x300 =
// 0x60 in the top ten bits, 3 in the next six and the build below: 0x1803FFFF. Bits 6 and 7 of the
// version are not stored.
uint32_t EngineStreamWriter::Stamp(uint32_t version, uint32_t build)
{
    return ((((version >> 8) - 0x300) & 0x3FF) << 22) | ((version & 0x3F) << 16) | (build & 0xFFFF);
}

// Returns the header's offset, which Close needs. The offsets of length and version are kept under
// the chunk's name; a name used again replaces the earlier entry, so of several "string" chunks
// only the last can be looked up.
size_t EngineStreamWriter::Open(uint32_t type, const std::string& name)
{
    const size_t at = m_out.size();
    U32(type);
    m_fields[name + ".length"] = m_out.size();
    U32(0);
    m_fields[name + ".version"] = m_out.size();
    U32(Stamp(kVersion, kBuild));
    return at;
}

// The length leaves out the chunk's own header: opened at 100 and closed with the buffer at 132,
// it is 20. Inner chunks count with their headers, so they must be complete by now.
void EngineStreamWriter::Close(size_t at)
{
    const auto length = static_cast<uint32_t>(m_out.size() - at - 12);
    std::memcpy(&m_out[at + 4], &length, 4);
}

// Low byte first whatever the host's order: 0x11223344 is stored as 44 33 22 11.
void EngineStreamWriter::U32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Stores the bit pattern, not a converted number: 1.0 is 0x3F800000. The copy through memcpy
// avoids reading a float through an integer pointer.
void EngineStreamWriter::F32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

// No padding and no change of byte order, so it suits bytes and finished payloads; wider numbers
// go through U32 and F32.
void EngineStreamWriter::Raw(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + size);
}

// The terminator is part of the chunk's length: "abc" takes 4 bytes, "abcd" takes 8, and an empty
// text still takes 4 zeros.
void EngineStreamWriter::String(const std::string& text)
{
    const size_t chunk = Open(kString, "string");
    Raw(text.data(), text.size());
    // The text, its NUL, filled up to a multiple of four.
    const size_t padded = (text.size() + 4) & ~size_t{3};
    m_out.insert(m_out.end(), padded - text.size(), 0);
    Close(chunk);
}

// The outer chunk is written even for an empty list, as a bare header of length 0. The payloads
// are copied as they are, so each must already have its plugin's layout.
void EngineStreamWriter::Extension(const std::vector<StreamExtension>& extensions, const std::string& name)
{
    const size_t chunk = Open(kExtension, name + ".extension");
    for (size_t i = 0; i < extensions.size(); ++i) {
        const size_t sub = Open(extensions[i].pluginId, name + ".extension" + std::to_string(i));
        Raw(extensions[i].payload.data(), extensions[i].payload.size());
        Close(sub);
    }
    Close(chunk);
}

// Both strings are written even when the mask is empty: a reader tells them apart by order alone.
void EngineStreamWriter::WriteTexture(const StreamTexture& texture, const std::string& name)
{
    const size_t chunk = Open(kTexture, name);
    const size_t body = Open(kStruct, name + ".struct");
    U32(texture.filterAddressing);
    Close(body);
    String(texture.name);
    String(texture.mask);
    Extension(texture.extensions, name);
    Close(chunk);
}

void EngineStreamWriter::WriteMaterial(const StreamMaterial& material, const std::string& name)
{
    const size_t chunk = Open(kMaterial, name);
    const size_t body = Open(kStruct, name + ".struct");
    U32(0);
    Raw(material.colour.data(), 4);
    U32(0);
    Field(name + ".textured");
    U32(material.textured ? 1 : 0);
    for (float f : material.surface)
        F32(f);
    Close(body);
    // Must follow the same condition as the flag in the struct, which announces this chunk.
    if (material.textured)
        WriteTexture(material.texture, name + ".texture");
    Extension(material.extensions, name);
    Close(chunk);
}

// The struct holds one entry per material slot, and a negative entry stands for a material stored
// in full after it. Entries -1, 0, -1 with two materials give a count of 3 but two material
// chunks.
void EngineStreamWriter::WriteMaterialList(const std::vector<int32_t>& entries,
                                           const std::vector<StreamMaterial>& materials, const std::string& name)
{
    const size_t list = Open(kMaterialList, name + ".matlist");
    const size_t listBody = Open(kStruct, name + ".matlist.struct");
    Field(name + ".matlist.count");
    U32(static_cast<uint32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        Field(name + ".matlist.entry" + std::to_string(i));
        I32(entries[i]);
    }
    Close(listBody);
    size_t next = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Materials are used up in order by the negative entries. If they run out the remaining
        // entries get no chunk, and surplus materials are not written.
        if (entries[i] >= 0 || next >= materials.size())
            continue;
        WriteMaterial(materials[next], name + ".material" + std::to_string(next));
        ++next;
    }
    Close(list);
}

void EngineStreamWriter::WriteMeshes(uint32_t meshType, const std::vector<StreamMesh>& meshes, bool native,
                                     const std::string& name)
{
    const size_t mesh = Open(kMeshPlugin, name + ".meshes");
    U32(meshType);
    Field(name + ".meshes.count");
    U32(static_cast<uint32_t>(meshes.size()));
    // The sum of the index counts goes ahead of the meshes, so it has to be known before the first
    // one is written.
    uint32_t total = 0;
    for (const StreamMesh& m : meshes)
        total += static_cast<uint32_t>(m.indices.size());
    Field(name + ".meshes.total");
    U32(total);
    for (size_t i = 0; i < meshes.size(); ++i) {
        Field(name + ".mesh" + std::to_string(i) + ".count");
        U32(static_cast<uint32_t>(meshes[i].indices.size()));
        Field(name + ".mesh" + std::to_string(i) + ".material");
        U32(meshes[i].materialIndex);
        // Native data keeps the counts and materials but has no indices here; the total above
        // still includes them.
        if (native)
            continue;
        for (size_t k = 0; k < meshes[i].indices.size(); ++k) {
            // Only the first index of a mesh gets a named field; naming each one would fill the
            // map with entries for large meshes.
            if (k == 0)
                Field(name + ".mesh" + std::to_string(i) + ".index0");
            U32(meshes[i].indices[k]);
        }
    }
    Close(mesh);
}

// Adds no children, and a node without two children is counted and written as a sector.
StreamWorldNode StreamWorldNode::Leaf(StreamWorldSector sector)
{
    StreamWorldNode node;
    node.sector = std::move(sector);
    return node;
}

// Gives both sides the plane's own value, so the halves meet without overlap; leftValue and
// rightValue can be changed afterwards. The subtrees are taken by value and moved in, which spares
// copying their sectors.
StreamWorldNode StreamWorldNode::Plane(int32_t type, float value, StreamWorldNode left, StreamWorldNode right)
{
    StreamWorldNode node;
    node.type = type;
    node.value = node.leftValue = node.rightValue = value;
    node.children.push_back(std::move(left));
    node.children.push_back(std::move(right));
    return node;
}

// Writes the tree depth first, left before right, with both children inside their plane's chunk.
// Field names grow with the path, for example "world.root.left.right".
void EngineStreamWriter::WriteWorldNode(const StreamWorld& world, const StreamWorldNode& node, const std::string& name)
{
    if (node.type >= 0 && node.children.size() == 2) {
        const size_t chunk = Open(kPlaneSector, name);
        const size_t body = Open(kStruct, name + ".struct");
        Field(name + ".type");
        I32(node.type);
        F32(node.value);
        // These two words tell the reader which kind of chunk to expect on each side: 1 for a
        // sector, 0 for another plane.
        I32(node.children[0].type < 0 ? 1 : 0);
        I32(node.children[1].type < 0 ? 1 : 0);
        F32(node.leftValue);
        F32(node.rightValue);
        Close(body);
        WriteWorldNode(world, node.children[0], name + ".left");
        WriteWorldNode(world, node.children[1], name + ".right");
        Close(chunk);
        return;
    }
    const StreamWorldSector& s = node.sector;
    const bool native = (world.flags & 0x01000000) != 0;
    const size_t chunk = Open(kAtomicSector, name);
    const size_t body = Open(kStruct, name + ".struct");
    const uint32_t stamp = Stamp(s.structVersion, kBuild);
    // Open has stamped the header with the writer's own version; this overwrites it for the
    // sector's struct alone, and the chunk around it keeps the usual stamp. The lookup relies on
    // the name Open was given just above.
    std::memcpy(&m_out[m_fields[name + ".struct.version"]], &stamp, 4);
    Field(name + ".windowBase");
    I32(s.windowBase);
    Field(name + ".numTriangles");
    U32(static_cast<uint32_t>(s.triangles.size()));
    Field(name + ".numVertices");
    U32(static_cast<uint32_t>(s.positions.size()));
    for (float f : s.tightInf)
        F32(f);
    for (float f : s.tightSup)
        F32(f);
    U32(0);
    U32(0);
    // For native data the arrays are left out while the counts above stay. Otherwise the number of
    // positions is the one vertex count written, so normals, colours and coordinate sets need one
    // entry per position.
    if (!native) {
        for (const auto& p : s.positions)
            for (float f : p)
                F32(f);
        // The reader learns from the flags which arrays are present, so the bits decide here, not
        // whether the vectors are filled. A filled vector whose bit is clear is left out.
        if (world.flags & 0x10)
            for (const auto& n : s.normals)
                Raw(n.data(), 4);
        if (world.flags & 0x08)
            for (const auto& c : s.prelit)
                Raw(c.data(), 4);
        // One whole set after another, not interleaved by vertex.
        for (const auto& set : s.texCoordSets)
            for (const auto& uv : set) {
                F32(uv[0]);
                F32(uv[1]);
            }
        // The field order follows the struct's version, not the writer's. Vertices 0, 1, 2 with
        // material 5 are stored as 5 0 1 2 up to 0x36001, and as 0 1 2 5 above it.
        const bool materialFirst = s.structVersion <= 0x36001;
        for (size_t t = 0; t < s.triangles.size(); ++t) {
            const StreamTriangle& tri = s.triangles[t];
            const std::array<uint16_t, 4> stored = materialFirst
                                                       ? std::array<uint16_t, 4>{tri.material, tri.v0, tri.v1, tri.v2}
                                                       : std::array<uint16_t, 4>{tri.v0, tri.v1, tri.v2, tri.material};
            Field(name + ".triangle" + std::to_string(t));
            for (uint16_t v : stored) {
                m_out.push_back(static_cast<uint8_t>(v));
                m_out.push_back(static_cast<uint8_t>(v >> 8));
            }
        }
    }
    Close(body);
    // Opened by hand instead of through Extension, because the mesh chunk must sit in the same
    // extension chunk, ahead of the plugins.
    const size_t extension = Open(kExtension, name + ".extension");
    // Meshes set on the sector are written as given, even if they disagree with its triangles;
    // otherwise they are derived from them.
    if (s.writeMeshes && !s.triangles.empty())
        WriteMeshes((world.flags & 0x01) ? 1 : 0, s.meshes ? *s.meshes : derivedMeshes(s), native, name);
    for (size_t i = 0; i < s.extensions.size(); ++i) {
        const size_t sub = Open(s.extensions[i].pluginId, name + ".extension" + std::to_string(i));
        Raw(s.extensions[i].payload.data(), s.extensions[i].payload.size());
        Close(sub);
    }
    Close(extension);
    Close(chunk);
}

// The struct comes first, then the materials the sectors refer to, the sector tree and the world's
// own extensions. Clearing at the start means that field offsets belong to the last stream built.
Bytes EngineStreamWriter::World(const StreamWorld& world)
{
    m_out.clear();
    m_fields.clear();
    WorldCounts counts;
    countWorld(world.root, counts);
    const size_t chunk = Open(kWorld, "world");
    const size_t body = Open(kStruct, "world.struct");
    Field("world.rootIsAtomic");
    I32(world.root.type < 0 || world.root.children.size() != 2 ? 1 : 0);
    for (float f : world.origin)
        F32(f);
    Field("world.numTriangles");
    U32(counts.triangles);
    Field("world.numVertices");
    U32(counts.vertices);
    Field("world.numPlaneSectors");
    U32(counts.planes);
    Field("world.numWorldSectors");
    U32(counts.sectors);
    Field("world.legacySize");
    I32(world.legacySize);
    Field("world.flags");
    U32(world.flags);
    // Here sup goes before inf, whereas a sector's struct has its tightInf first.
    for (float f : world.sup)
        F32(f);
    for (float f : world.inf)
        F32(f);
    Close(body);
    WriteMaterialList(world.materialEntries, world.materials, "world");
    WriteWorldNode(world, world.root, "world.root");
    Extension(world.extensions, "world");
    Close(chunk);
    return m_out;
}

// The stages are the struct with its arrays, the material list, and an extension holding the
// meshes before the plugins. The vertex count comes from its own field, not from the size of an
// array, so the two have to be kept in step.
void EngineStreamWriter::WriteGeometry(const StreamGeometry& g, const std::string& name)
{
    const bool native = (g.flags & 0x01000000) != 0;
    const size_t chunk = Open(kGeometry, name);
    const size_t body = Open(kStruct, name + ".struct");
    Field(name + ".flags");
    U32(g.flags);
    Field(name + ".numTriangles");
    U32(static_cast<uint32_t>(g.triangles.size()));
    Field(name + ".numVertices");
    U32(g.numVertices);
    Field(name + ".numMorphTargets");
    U32(static_cast<uint32_t>(g.morphTargets.size()));
    // Without vertices, or with native data, colours, coordinates and triangles are skipped; the
    // morph targets below are written regardless.
    if (!native && g.numVertices > 0) {
        if (g.flags & 0x08)
            for (const auto& c : g.prelit)
                Raw(c.data(), 4);
        for (const auto& set : g.texCoordSets)
            for (const auto& uv : set) {
                F32(uv[0]);
                F32(uv[1]);
            }
        for (size_t t = 0; t < g.triangles.size(); ++t) {
            const StreamTriangle& tri = g.triangles[t];
            Field(name + ".triangle" + std::to_string(t));
            // Two 16-bit values share a word, the first in the high half. With v0 = 1 and v1 = 2
            // the word is 0x00010002, stored as 02 00 01 00, so in the stream v1 comes before v0
            // and the material before v2.
            U32(static_cast<uint32_t>(tri.v0) << 16 | tri.v1);
            U32(static_cast<uint32_t>(tri.v2) << 16 | tri.material);
        }
    }
    for (size_t m = 0; m < g.morphTargets.size(); ++m) {
        const StreamMorphTarget& mt = g.morphTargets[m];
        for (float f : mt.sphere)
            F32(f);
        // Two presence words say which arrays follow, so a target without normals is simply
        // shorter.
        U32(mt.positions.empty() ? 0 : 1);
        U32(mt.normals.empty() ? 0 : 1);
        for (const auto& p : mt.positions)
            for (float f : p)
                F32(f);
        for (const auto& n : mt.normals)
            for (float f : n)
                F32(f);
    }
    Close(body);

    WriteMaterialList(g.materialEntries, g.materials, name);

    const size_t extension = Open(kExtension, name + ".extension");
    // Nothing is derived from the triangles here, unlike in a world sector: an empty mesh list
    // gives a chunk with a count of 0.
    if (g.writeMeshes)
        WriteMeshes(g.meshType, g.meshes, native, name);
    for (size_t i = 0; i < g.extensions.size(); ++i) {
        const size_t sub = Open(g.extensions[i].pluginId, name + ".extension" + std::to_string(i));
        Raw(g.extensions[i].payload.data(), g.extensions[i].payload.size());
        Close(sub);
    }
    Close(extension);
    Close(chunk);
}

// The geometry is embedded only when a pointer is given. Clump passes null because its geometries
// stand in a list of their own, which geometryIndex refers to.
void EngineStreamWriter::WriteAtomic(const StreamAtomic& a, const StreamGeometry* inlineGeometry,
                                     const std::string& name)
{
    const size_t chunk = Open(kAtomic, name);
    const size_t body = Open(kStruct, name + ".struct");
    Field(name + ".frameIndex");
    I32(a.frameIndex);
    Field(name + ".geometryIndex");
    I32(a.geometryIndex);
    U32(a.flags);
    U32(0);
    Close(body);
    if (inlineGeometry)
        WriteGeometry(*inlineGeometry, name + ".geometry");
    Extension(a.extensions, name);
    Close(chunk);
}

// Writes a struct with the number of animations, then one chunk for each of them inside the
// dictionary's chunk.
Bytes EngineStreamWriter::UVAnimDictionary(const std::vector<StreamUVAnimation>& animations)
{
    m_out.clear();
    m_fields.clear();
    const size_t dict = Open(0x2B, "dictionary");
    const size_t header = Open(1, "dictionary.struct");
    Field("dictionary.count");
    U32(static_cast<uint32_t>(animations.size()));
    Close(header);
    for (size_t a = 0; a < animations.size(); ++a) {
        const StreamUVAnimation& anim = animations[a];
        const std::string name = "uvanim" + std::to_string(a);
        const size_t at = Open(27, name);
        I32(0x100);
        I32(anim.schemeId);
        Field(name + ".count");
        I32(static_cast<int32_t>(anim.keyFrames.size()));
        I32(0);
        F32(anim.duration);
        U32(0);
        char text[32] = {};
        // At most 31 characters are copied into the zeroed 32-byte field, so a NUL stays at its
        // end.
        std::memcpy(text, anim.name.data(), std::min<size_t>(anim.name.size(), 31));
        Raw(text, sizeof(text));
        for (uint32_t c : anim.channels)
            U32(c);
        for (const StreamUVKeyFrame& key : anim.keyFrames) {
            F32(key.time);
            for (float v : key.values)
                F32(v);
            // Stored as the plain key number, unlike in Animation, where it is multiplied.
            I32(key.previous);
        }
        Close(at);
    }
    Close(dict);
    return m_out;
}

Bytes EngineStreamWriter::Animation(const StreamAnimation& animation)
{
    m_out.clear();
    m_fields.clear();
    const size_t at = Open(27, "animation");
    Field("animation.version");
    I32(animation.version);
    Field("animation.scheme");
    I32(animation.schemeId);
    Field("animation.count");
    // A declared count, when set, replaces the real one without changing the keys written: 5
    // declared with 3 keys gives a stream that announces more than it holds.
    I32(animation.declaredCount.value_or(static_cast<int32_t>(animation.keyFrames.size())));
    I32(animation.flags);
    Field("animation.duration");
    F32(animation.duration);
    for (size_t i = 0; i < animation.keyFrames.size(); ++i) {
        const StreamBoneKeyFrame& key = animation.keyFrames[i];
        F32(key.time);
        for (float r : key.rotation)
            F32(r);
        for (float t : key.translation)
            F32(t);
        Field("animation.key" + std::to_string(i) + ".previous");
        // The link to the previous key is stored as 36 times its number, so key 2 becomes 72. A
        // negative link stays -1 and is not multiplied.
        I32(key.previous < 0 ? -1 : key.previous * 36);
    }
    Close(at);
    return m_out;
}

// MatFX and QelMaterial also use this to obtain a complete texture chunk for embedding in a
// payload.
Bytes EngineStreamWriter::Texture(const StreamTexture& texture)
{
    m_out.clear();
    m_fields.clear();
    WriteTexture(texture, "texture");
    return m_out;
}

Bytes EngineStreamWriter::Geometry(const StreamGeometry& geometry)
{
    m_out.clear();
    m_fields.clear();
    WriteGeometry(geometry, "geometry");
    return m_out;
}

Bytes EngineStreamWriter::Atomic(const StreamAtomic& atomic, const StreamGeometry* inlineGeometry)
{
    m_out.clear();
    m_fields.clear();
    WriteAtomic(atomic, inlineGeometry, "atomic");
    return m_out;
}

// The struct's three counts tell a reader how many atomics, lights and cameras follow. Frames and
// geometries come before them, as the later objects refer to both by index.
Bytes EngineStreamWriter::Clump(const StreamClump& c)
{
    m_out.clear();
    m_fields.clear();
    const size_t chunk = Open(kClump, "clump");
    const size_t body = Open(kStruct, "clump.struct");
    Field("clump.numAtomics");
    U32(static_cast<uint32_t>(c.atomics.size()));
    Field("clump.numLights");
    U32(static_cast<uint32_t>(c.lights.size()));
    Field("clump.numCameras");
    U32(static_cast<uint32_t>(c.cameras.size()));
    Close(body);

    const size_t frames = Open(kFrameList, "frames");
    const size_t framesBody = Open(kStruct, "frames.struct");
    Field("frames.count");
    U32(static_cast<uint32_t>(c.frames.size()));
    for (size_t i = 0; i < c.frames.size(); ++i) {
        for (float f : c.frames[i].matrix)
            F32(f);
        Field("frame" + std::to_string(i) + ".parent");
        I32(c.frames[i].parent);
        U32(0);
    }
    Close(framesBody);
    // One extension chunk for each frame, in the order of the struct above and even when it is
    // empty, because position is what pairs it with its frame.
    for (size_t i = 0; i < c.frames.size(); ++i)
        Extension(c.frames[i].extensions, "frame" + std::to_string(i));
    Close(frames);

    const size_t geometries = Open(kGeometryList, "geometries");
    const size_t geometriesBody = Open(kStruct, "geometries.struct");
    Field("geometries.count");
    U32(static_cast<uint32_t>(c.geometries.size()));
    Close(geometriesBody);
    for (size_t i = 0; i < c.geometries.size(); ++i)
        WriteGeometry(c.geometries[i], "geometry" + std::to_string(i));
    Close(geometries);

    for (size_t i = 0; i < c.atomics.size(); ++i)
        WriteAtomic(c.atomics[i], nullptr, "atomic" + std::to_string(i));
    for (size_t i = 0; i < c.lights.size(); ++i) {
        const StreamLight& l = c.lights[i];
        const std::string name = "light" + std::to_string(i);
        // The frame index has a struct chunk of its own before the light, as a sibling and not
        // inside it; cameras do the same below.
        const size_t index = Open(kStruct, name + ".frame");
        Field(name + ".frameIndex");
        I32(l.frameIndex);
        Close(index);
        const size_t light = Open(kLight, name);
        const size_t lightBody = Open(kStruct, name + ".struct");
        F32(l.radius);
        for (float f : l.colour)
            F32(f);
        F32(l.minusCosAngle);
        U32(l.flagsAndType);
        Close(lightBody);
        Extension(l.extensions, name);
        Close(light);
    }
    for (size_t i = 0; i < c.cameras.size(); ++i) {
        const StreamCamera& cam = c.cameras[i];
        const std::string name = "camera" + std::to_string(i);
        const size_t index = Open(kStruct, name + ".frame");
        Field(name + ".frameIndex");
        I32(cam.frameIndex);
        Close(index);
        const size_t camera = Open(kCamera, name);
        const size_t cameraBody = Open(kStruct, name + ".struct");
        // Exactly seven floats are taken from the body; the projection follows as an integer.
        for (int k = 0; k < 7; ++k)
            F32(cam.body[static_cast<size_t>(k)]);
        U32(cam.projection);
        Close(cameraBody);
        Extension({}, name);
        Close(camera);
    }
    Extension(c.extensions, "clump");
    Close(chunk);
    return m_out;
}

namespace {
// The same byte order as U32, for payloads that are put together without a writer.
void put32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putFloat(Bytes& out, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    put32(out, bits);
}
// The length counts the NUL: "ab" is stored as 3, then a, b, 0. An empty text is the single word 0
// with no NUL, and unlike String nothing is padded.
void putText(Bytes& out, const std::string& text)
{
    if (text.empty()) {
        put32(out, 0);
        return;
    }
    put32(out, static_cast<uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}
} // namespace

// An array is its name, format, element count and elements. Format 1 takes the integers and 2 the
// reals; any other value is written as given but takes the strings. The vectors that do not match
// the format are ignored.
StreamExtension StreamExtensions::UserData(const std::vector<StreamUserDataArray>& arrays)
{
    StreamExtension e{0x11F, {}};
    put32(e.payload, static_cast<uint32_t>(arrays.size()));
    for (const StreamUserDataArray& a : arrays) {
        putText(e.payload, a.name);
        put32(e.payload, static_cast<uint32_t>(a.format));
        if (a.format == 1) {
            put32(e.payload, static_cast<uint32_t>(a.ints.size()));
            for (int32_t v : a.ints)
                put32(e.payload, static_cast<uint32_t>(v));
        } else if (a.format == 2) {
            put32(e.payload, static_cast<uint32_t>(a.reals.size()));
            for (float v : a.reals)
                putFloat(e.payload, v);
        } else {
            put32(e.payload, static_cast<uint32_t>(a.strings.size()));
            for (const std::string& text : a.strings)
                putText(e.payload, text);
        }
    }
    return e;
}

StreamExtension StreamExtensions::HAnim(int32_t nodeId, const std::vector<StreamHAnimNode>& nodes,
                                        int32_t hierarchyFlags)
{
    StreamExtension e{0x11E, {}};
    put32(e.payload, 0x100);
    put32(e.payload, static_cast<uint32_t>(nodeId));
    put32(e.payload, static_cast<uint32_t>(nodes.size()));
    // A node outside the root of a hierarchy has an empty list and ends here with 12 bytes; flags
    // and the per-node records follow only when there are nodes.
    if (nodes.empty())
        return e;
    put32(e.payload, static_cast<uint32_t>(hierarchyFlags));
    put32(e.payload, 36);
    for (const StreamHAnimNode& node : nodes) {
        put32(e.payload, static_cast<uint32_t>(node.id));
        put32(e.payload, static_cast<uint32_t>(node.index));
        put32(e.payload, static_cast<uint32_t>(node.flags));
    }
    return e;
}

// The body is built first because its length stands before it. With slots 0 and 2 in use the mask
// is 1 + 4 = 5 and the body is 4 + 2 * 32 = 68 bytes.
StreamExtension StreamExtensions::UVAnim(const std::array<std::string, 8>& slots)
{
    Bytes body;
    uint32_t mask = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].empty())
            mask |= 1u << i;
    put32(body, mask);
    for (const std::string& slot : slots) {
        // Empty slots take no room; the mask alone tells a reader which slot a name belongs to.
        if (slot.empty())
            continue;
        char text[32] = {};
        std::memcpy(text, slot.data(), std::min<size_t>(slot.size(), 31));
        body.insert(body.end(), text, text + 32);
    }
    StreamExtension e{0x135, {}};
    // From here a chunk header is written by hand: type, length and stamp, then the body.
    put32(e.payload, 1);
    put32(e.payload, static_cast<uint32_t>(body.size()));
    put32(e.payload, EngineStreamWriter::Stamp(EngineStreamWriter::kVersion, EngineStreamWriter::kBuild));
    e.payload.insert(e.payload.end(), body.begin(), body.end());
    return e;
}

StreamExtension StreamExtensions::MatFX(int32_t effects, const StreamMatFXSlot& slot0, const StreamMatFXSlot& slot1)
{
    StreamExtension e{0x120, {}};
    auto texture = [&e](const std::optional<StreamTexture>& t) {
        // A presence word, then a whole texture chunk if there is one. A writer of its own
        // collects it, since Texture clears the buffer it writes to.
        put32(e.payload, t ? 1 : 0);
        if (!t)
            return;
        EngineStreamWriter writer;
        const Bytes bytes = writer.Texture(*t);
        e.payload.insert(e.payload.end(), bytes.begin(), bytes.end());
    };
    put32(e.payload, static_cast<uint32_t>(effects));
    // Both slots are written, even unused ones: a kind other than 1, 2 or 4 leaves just its kind
    // word.
    for (const StreamMatFXSlot* slot : {&slot0, &slot1}) {
        put32(e.payload, static_cast<uint32_t>(slot->kind));
        if (slot->kind == 1) {
            putFloat(e.payload, slot->coefficient);
            texture(slot->bumpTexture);
            texture(slot->texture);
        } else if (slot->kind == 2) {
            putFloat(e.payload, slot->coefficient);
            put32(e.payload, static_cast<uint32_t>(slot->fbAlpha));
            texture(slot->texture);
        } else if (slot->kind == 4) {
            put32(e.payload, static_cast<uint32_t>(slot->srcBlend));
            put32(e.payload, static_cast<uint32_t>(slot->dstBlend));
            texture(slot->texture);
        }
    }
    return e;
}

StreamExtension StreamExtensions::Collision(const StreamCollTree& tree)
{
    StreamExtension e{285, {}};
    const bool withMap = (tree.flags & 1) != 0;
    // The outer chunk's length: 12 bytes of inner header, 36 of flags, box and counts, 16 for each
    // split and 2 for each map entry. Three splits and eight entries give 48 + 48 + 16 = 112. The
    // inner length is 12 less, so a field added below must be added here too.
    const uint32_t t = 48 + 16 * static_cast<uint32_t>(tree.splits.size()) +
                       (withMap ? 2 * static_cast<uint32_t>(tree.map.size()) : 0);
    const uint32_t stamp = EngineStreamWriter::Stamp(EngineStreamWriter::kVersion, EngineStreamWriter::kBuild);
    put32(e.payload, static_cast<uint32_t>(tree.engineVersion));
    put32(e.payload, 0x2C);
    put32(e.payload, t);
    put32(e.payload, stamp);
    put32(e.payload, 1);
    put32(e.payload, t - 12);
    put32(e.payload, stamp);
    put32(e.payload, tree.flags);
    for (float f : tree.lower)
        putFloat(e.payload, f);
    for (float f : tree.upper)
        putFloat(e.payload, f);
    put32(e.payload, tree.numTriangles);
    put32(e.payload, static_cast<uint32_t>(tree.splits.size()));
    for (const auto& split : tree.splits)
        for (const StreamCollHalf* h : {&split.first, &split.second}) {
            e.payload.push_back(h->type);
            e.payload.push_back(h->child);
            e.payload.push_back(static_cast<uint8_t>(h->index));
            e.payload.push_back(static_cast<uint8_t>(h->index >> 8));
            putFloat(e.payload, h->value);
        }
    if (withMap)
        for (uint16_t m : tree.map) {
            e.payload.push_back(static_cast<uint8_t>(m));
            e.payload.push_back(static_cast<uint8_t>(m >> 8));
        }
    return e;
}

namespace {
// State of one tree build. The slots hold triangle numbers and are reordered in place, so that a
// node covers one unbroken range of them and a leaf needs just a start and a count. The positions
// and triangles are references and must outlive the build.
struct TreeBuild {
    const std::vector<std::array<float, 3>>& positions;
    const std::vector<StreamTriangle>& triangles;
    size_t leafSize;
    std::vector<uint16_t> slots;
    StreamCollTree tree;

    float corner(uint16_t t, int axis, bool highest) const
    {
        const StreamTriangle& tri = triangles[t];
        float v = positions[tri.v0][axis];
        for (uint16_t i : {tri.v1, tri.v2})
            v = highest ? std::max(v, positions[i][axis]) : std::min(v, positions[i][axis]);
        return v;
    }
    // The middle of the triangle's extent on the axis, not the mean of its corners: corners at 0,
    // 0 and 6 give 3, not 2.
    float centre(uint16_t t, int axis) const { return (corner(t, axis, true) + corner(t, axis, false)) * 0.5f; }

    // Fills `half` for slots [first, first + count): a leaf, or a new split.
    void node(size_t first, size_t count, int depth, StreamCollHalf& half)
    {
        // A leaf keeps its triangle count in child and its first slot in index. The depth limit
        // ends the recursion even where a range is still larger than a leaf should be.
        if (count <= leafSize || depth >= 30) {
            half.child = static_cast<uint8_t>(count);
            half.index = static_cast<uint16_t>(first);
            return;
        }
        // 0xFF marks a half that leads to another split, with index naming it. A leaf's count must
        // therefore stay below 255.
        half.child = 0xFF;
        half.index = static_cast<uint16_t>(split(first, count, depth + 1));
    }
    // Divides a range at the median of its widest axis, so the halves differ by at most one
    // triangle: 5 become 2 and 3. Returns the number of the new split.
    size_t split(size_t first, size_t count, int depth)
    {
        int axis = 0;
        float widest = -1;
        // Compares the spread of the triangles' centres on the three axes. On a tie the earlier
        // axis stays, because the test asks for strictly more.
        for (int a = 0; a < 3; ++a) {
            float lo = 1e30f, hi = -1e30f;
            for (size_t s = first; s < first + count; ++s) {
                lo = std::min(lo, centre(slots[s], a));
                hi = std::max(hi, centre(slots[s], a));
            }
            if (hi - lo > widest)
                widest = hi - lo, axis = a;
        }
        auto begin = slots.begin() + static_cast<std::ptrdiff_t>(first);
        const size_t half = count / 2;
        // Puts the lower centres before the middle slot and the higher ones after it, without
        // sorting either side. Only slots of this range move, so ranges finished earlier stay
        // valid.
        std::nth_element(begin, begin + static_cast<std::ptrdiff_t>(half), begin + static_cast<std::ptrdiff_t>(count),
                         [&](uint16_t x, uint16_t y) { return centre(x, axis) < centre(y, axis); });
        const size_t index = tree.splits.size();
        // The place is taken before the recursion, so a parent has a lower number than its
        // children and the root is split 0.
        tree.splits.emplace_back();
        // The two bounds are measured on whole triangles, so they may overlap: the left side can
        // reach up to 5 while the right one begins at 4. A query in between has to visit both.
        float leftHigh = -1e30f, rightLow = 1e30f;
        for (size_t s = first; s < first + half; ++s)
            leftHigh = std::max(leftHigh, corner(slots[s], axis, true));
        for (size_t s = first + half; s < first + count; ++s)
            rightLow = std::min(rightLow, corner(slots[s], axis, false));
        StreamCollHalf left{static_cast<uint8_t>(axis * 4), 0, 0, leftHigh},
            right{static_cast<uint8_t>(axis * 4), 0, 0, rightLow};
        node(first, half, depth, left);
        node(first + half, count - half, depth, right);
        // Stored by index after the recursion: the calls above append to the same vector and may
        // move it, so a reference taken earlier would no longer hold.
        tree.splits[index] = {left, right};
        return index;
    }
};
} // namespace

// Adds the 12 triangles of a box whose eight corners start at base; the caller supplies the
// positions and the vertex count. The bits of a corner's number choose its side on each axis. A
// face a, b, c, d becomes a, b, c and a, c, d: the first one with base 8 gives 8, 10, 11 and 8,
// 11, 9.
void AppendBoxTriangles(StreamGeometry& geometry, uint16_t base, uint16_t material)
{
    static constexpr uint16_t kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                              {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : kFaces) {
        geometry.triangles.push_back({static_cast<uint16_t>(base + q[0]), static_cast<uint16_t>(base + q[1]),
                                      static_cast<uint16_t>(base + q[2]), material});
        geometry.triangles.push_back({static_cast<uint16_t>(base + q[0]), static_cast<uint16_t>(base + q[2]),
                                      static_cast<uint16_t>(base + q[3]), material});
    }
}

StreamCollTree BuildCollisionTree(const std::vector<std::array<float, 3>>& positions,
                                  const std::vector<StreamTriangle>& triangles, size_t leafSize)
{
    // The cap of 254 keeps a leaf's count apart from the 0xFF that marks a split.
    TreeBuild b{positions, triangles, std::min<size_t>(leafSize, 254), {}, {}};
    for (size_t t = 0; t < triangles.size(); ++t)
        b.slots.push_back(static_cast<uint16_t>(t));
    b.tree.numTriangles = static_cast<uint32_t>(triangles.size());
    // The box starts inside out, so the first position sets both corners. Positions that no
    // triangle uses widen it as well.
    b.tree.lower = {1e30f, 1e30f, 1e30f};
    b.tree.upper = {-1e30f, -1e30f, -1e30f};
    for (const auto& p : positions)
        for (int a = 0; a < 3; ++a) {
            b.tree.lower[a] = std::min(b.tree.lower[a], p[a]);
            b.tree.upper[a] = std::max(b.tree.upper[a], p[a]);
        }
    // A set that fits one leaf gets no split at all, and the map is then the plain order of the
    // triangles.
    if (triangles.size() > b.leafSize)
        b.split(0, triangles.size(), 1);
    // Taken after the splitting, when the slots have the order the leaves refer to. Collision
    // stores it only if bit 0 of the tree's flags is set.
    b.tree.map = b.slots;
    return b.tree;
}

StreamExtension StreamExtensions::CollisionOld(const StreamCollTreeOld& tree)
{
    StreamExtension e{285, {}};
    // A binary tree has one leaf more than it has splits: 3 splits give 4.
    put32(e.payload, static_cast<uint32_t>(tree.splits.size() + 1));
    put32(e.payload, static_cast<uint32_t>(tree.numTriangles));
    for (const auto& record : tree.splits)
        for (uint32_t v : record)
            put32(e.payload, v);
    // With no split a single zero word stands in place of the split records.
    if (tree.splits.empty())
        put32(e.payload, 0);
    for (uint32_t leaf : tree.leaves)
        put32(e.payload, leaf);
    for (uint32_t m : tree.map)
        put32(e.payload, m);
    return e;
}

// Carries the same plugin id as MatFX but a payload of one word, so the object it is attached to
// decides how a reader takes it.
StreamExtension StreamExtensions::MatFXEnabled()
{
    StreamExtension e{0x120, {}};
    put32(e.payload, 1);
    return e;
}

// Takes its data from the first morph target, and at() throws if there is none. Its positions must
// cover the vertex numbers the triangles use.
StreamExtension StreamExtensions::Toon(const StreamGeometry& g)
{
    const StreamMorphTarget& mt = g.morphTargets.at(0);
    Bytes p;
    put32(p, 0xABCD0002u);
    put32(p, g.numVertices);
    put32(p, static_cast<uint32_t>(g.triangles.size()));
    for (const StreamTriangle& t : g.triangles)
        for (uint16_t v : {t.v0, t.v1, t.v2})
            p.insert(p.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
    for (uint32_t v = 0; v < g.numVertices; ++v)
        putFloat(p, 1.0f);
    put32(p, 0); // edges
    put32(p, 0); // crease edges
    for (const StreamTriangle& t : g.triangles) {
        const auto& a = mt.positions[t.v0];
        const auto& b = mt.positions[t.v1];
        const auto& c = mt.positions[t.v2];
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // The cross product of two edges gives the face normal: corners (0,0,0), (1,0,0), (0,1,0)
        // give (0,0,1). Reversing the corner order would turn it round.
        float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (float& x : n)
            putFloat(p, length > 0.0f ? x / length : 0.0f);
    }
    for (const auto& n : mt.normals)
        for (float x : n)
            putFloat(p, x);
    put32(p, 2); // the silhouette and crease ink slots, unnamed
    p.insert(p.end(), 2 * 32 + 32, 0);
    return {0x12E, p};
}

// The old layout writes 0 as the number of used bones, leaves out their list, puts a zero word
// before each matrix and ends after the matrices. The newer one has the list and ends with the
// split data.
StreamExtension StreamExtensions::Skin(const StreamSkin& skin)
{
    StreamExtension e{0x116, {}};
    e.payload = {skin.numBones, static_cast<uint8_t>(skin.oldLayout ? 0 : skin.usedBones.size()), skin.maxWeights, 0};
    if (!skin.oldLayout)
        e.payload.insert(e.payload.end(), skin.usedBones.begin(), skin.usedBones.end());
    for (const auto& v : skin.indices)
        e.payload.insert(e.payload.end(), v.begin(), v.end());
    for (const auto& w : skin.weights)
        for (float f : w)
            putFloat(e.payload, f);
    for (const auto& m : skin.matrices) {
        if (skin.oldLayout)
            put32(e.payload, 0);
        for (float f : m)
            putFloat(e.payload, f);
    }
    if (skin.oldLayout)
        return e;
    put32(e.payload, static_cast<uint32_t>(skin.boneLimit));
    put32(e.payload, static_cast<uint32_t>(skin.splitMeshes));
    put32(e.payload, static_cast<uint32_t>(skin.splitRuns));
    e.payload.insert(e.payload.end(), skin.splitData.begin(), skin.splitData.end());
    return e;
}

StreamExtension StreamExtensions::Id(uint32_t id)
{
    StreamExtension e{0x137, {}};
    put32(e.payload, id);
    return e;
}

namespace {
// Unlike Open and Close this does not fill the length in later: the caller must give exactly the
// number of bytes it goes on to append.
void putInnerHeader(Bytes& out, uint32_t type, uint32_t length)
{
    put32(out, type);
    put32(out, length);
    put32(out, EngineStreamWriter::Stamp(EngineStreamWriter::kVersion, EngineStreamWriter::kBuild));
}
void putReal(Bytes& out, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    put32(out, bits);
}
} // namespace

StreamExtension StreamExtensions::LtMapObject(uint32_t flags, uint32_t secondWord, uint32_t size,
                                              const std::string& name)
{
    StreamExtension e{0x114, {}};
    // The 44 bytes are three words and the 32-byte name field.
    putInnerHeader(e.payload, 0x114, 44);
    put32(e.payload, flags);
    put32(e.payload, secondWord);
    put32(e.payload, size);
    Bytes field(32, 0);
    // Up to 32 characters are copied, so a name of full length has no NUL, unlike the 31-character
    // fields above.
    std::memcpy(field.data(), name.data(), std::min<size_t>(name.size(), 32));
    e.payload.insert(e.payload.end(), field.begin(), field.end());
    return e;
}

StreamExtension StreamExtensions::LtMapWorld(uint32_t value)
{
    StreamExtension e{0x114, {}};
    putInnerHeader(e.payload, 0x114, 4);
    put32(e.payload, value);
    return e;
}

StreamExtension StreamExtensions::LtMapMaterial(uint32_t flags, float density, std::array<uint8_t, 4> colour)
{
    StreamExtension e{0x114, {}};
    // Flags, density, four colour bytes and two floats of 1 make the 20 bytes.
    putInnerHeader(e.payload, 0x114, 20);
    put32(e.payload, flags);
    putReal(e.payload, density);
    e.payload.insert(e.payload.end(), colour.begin(), colour.end());
    putReal(e.payload, 1);
    putReal(e.payload, 1);
    return e;
}

StreamExtension StreamExtensions::WorldPVS(uint32_t hasPVS)
{
    StreamExtension e{0x12A, {}};
    put32(e.payload, hasPVS);
    put32(e.payload, 0);
    return e;
}

StreamExtension StreamExtensions::SectorPVS(int32_t sectorId, const Bytes& bitset, int32_t key)
{
    StreamExtension e{0x12A, {}};
    put32(e.payload, static_cast<uint32_t>(sectorId));
    // The size in bytes of the bit set stands before the key, not directly before the data it
    // measures.
    put32(e.payload, static_cast<uint32_t>(bitset.size()));
    put32(e.payload, static_cast<uint32_t>(key));
    e.payload.insert(e.payload.end(), bitset.begin(), bitset.end());
    return e;
}

// Begins with two single bytes, so the fields after them are not aligned to four: the flags start
// at offset 2. The payload is 2 + 4 + 2 + 4 + 2 = 14 bytes long.
StreamExtension StreamExtensions::QelAtomic(uint32_t flags, uint16_t value1, float value2, uint16_t envTexIndex)
{
    StreamExtension e{0x7FE, {2, 0}};
    put32(e.payload, flags);
    e.payload.push_back(static_cast<uint8_t>(value1));
    e.payload.push_back(static_cast<uint8_t>(value1 >> 8));
    putFloat(e.payload, value2);
    e.payload.push_back(static_cast<uint8_t>(envTexIndex));
    e.payload.push_back(static_cast<uint8_t>(envTexIndex >> 8));
    return e;
}

// Two zero bytes go before a complete texture chunk, header included, which a temporary writer
// builds.
StreamExtension StreamExtensions::QelMaterial(const StreamTexture& texture)
{
    StreamExtension e{0x1FC, {0, 0}};
    EngineStreamWriter writer;
    const Bytes chunk = writer.Texture(texture);
    e.payload.insert(e.payload.end(), chunk.begin(), chunk.end());
    return e;
}

StreamExtension StreamExtensions::RightToRender(uint32_t pluginId, uint32_t pluginData)
{
    StreamExtension e{0x1F, {}};
    put32(e.payload, pluginId);
    put32(e.payload, pluginData);
    return e;
}

} // namespace vyr::tools
