// SectorRecordWriter: the blocks of a record in file order.
#include "tools/terrain/SectorRecordWriter.h"

#include "tools/terrain/TerrainBytes.h"

namespace vyr::tools {

namespace {

// Collects the record's bytes and notes offsets in a map it holds by reference, so that map must
// outlive it. An offset is the byte count at the moment of marking, which means a mark has to come
// before the write it names.
class SectorOut
{
public:
    explicit SectorOut(std::map<std::string, std::size_t>& offsets) : m_offsets(offsets) {}
    void Mark(const std::string& what) { m_offsets[what] = bytes.Size(); }
    // The mark lies on the length word, not on the text, so a test can corrupt the length there.
    // No terminator is written: "abc" takes 7 bytes, four for the length 3 and three characters.
    void Name(const std::string& what, const std::string& text)
    {
        Mark(what);
        bytes.U32(static_cast<std::uint32_t>(text.size()));
        for (char c : text)
            bytes.U8(static_cast<std::uint8_t>(c));
    }
    void Count(const std::string& what, std::size_t n)
    {
        Mark(what);
        bytes.U32(static_cast<std::uint32_t>(n));
    }
    void Vec(const Vec3& v)
    {
        for (float f : v)
            bytes.F32(f);
    }
    void Matrix(float seed)
    {
        // Every fifth element (0, 5, 10 and 15) is the diagonal of a 4 by 4 matrix, so seed 0
        // gives the identity and other seeds fill the places off the diagonal.
        for (int i = 0; i < 16; ++i)
            bytes.F32(i % 5 == 0 ? 1.0f : seed);
    }
    void Filler(std::size_t n, std::uint8_t seed)
    {
        // The cast keeps the low byte, so long runs wrap from 255 to 0. Filler(4, 1) gives 1, 2,
        // 3, 4.
        for (std::size_t i = 0; i < n; ++i)
            bytes.U8(static_cast<std::uint8_t>(seed + i));
    }
    TerrainBytes bytes;

private:
    std::map<std::string, std::size_t>& m_offsets;
};

void writeMaterial(SectorOut& out, const SectorRecord& r, int tiles)
{
    out.Mark("material");
    out.Name("material.base", r.baseTexture);
    out.Matrix(0.0f);
    out.Matrix(0.5f);
    out.bytes.F32(0.0f);
    out.bytes.U8(4);
    // All five layer slots are written. An empty one is a single zero word, which keeps the later
    // layers in their own slots.
    for (std::size_t i = 0; i < r.layers.size(); ++i) {
        const std::string at = "layer[" + std::to_string(i) + "]";
        if (!r.layers[i]) {
            out.bytes.U32(0);
            continue;
        }
        out.bytes.U32(1);
        out.Name(at + ".name", r.layers[i]->texture);
        out.bytes.U32(r.layers[i]->hasAlpha ? 1 : 0);
        // One byte per tile, 256 for 16 tiles a side. The seed differs by layer (layer 2 starts at
        // 80), so mixed-up layers show in the bytes.
        if (r.layers[i]->hasAlpha)
            out.Filler(static_cast<std::size_t>(tiles) * tiles, static_cast<std::uint8_t>(i * 40));
        out.Matrix(1.0f);
        out.Matrix(2.0f);
        out.bytes.F32(45.0f);
        out.bytes.U8(static_cast<std::uint8_t>(i + 1));
    }
}

void writeMesh(SectorOut& out, const SectorRecord& r, int tiles)
{
    writeMaterial(out, r, tiles);
    // A grid has one more vertex than tiles along each side: 16 tiles give 17 * 17 = 289 vertices.
    // Heights and colours must both use this count.
    const int verts = (tiles + 1) * (tiles + 1);
    out.Mark("heights");
    out.Vec({0, 0, 0});
    // The integer division yields the row, so height is constant along a row. With 16 tiles,
    // vertex 20 is in row 1 and gets heightSeed + 1.
    for (int i = 0; i < verts; ++i)
        out.bytes.F32(r.heightSeed + static_cast<float>(i / (tiles + 1)));
    out.Mark("colours");
    for (int i = 0; i < verts; ++i)
        out.bytes.U32(0xFF000000u | static_cast<std::uint32_t>(i));
}

// What follows the head and the type number: the object's own part of the record.
void writeObjectOwn(SectorOut& out, const SectorObject& o, const std::string& at, bool indoor)
{
    if (o.type == 1 || o.type == 2) {
        // The shell's own environment: its name and fog; the other groups zero.
        out.bytes.Text(o.shellName, 64);
        out.bytes.U32(o.shellFogColour);
        out.bytes.F32(o.shellFogNear);
        out.bytes.F32(o.shellFogFar);
        // The name and the three fog values above take 64 + 4 + 4 + 4 = 76 bytes, so the zeros
        // bring the block to 429. A field added above must be taken off here.
        out.bytes.Zeros(429 - 76);
    }
    for (std::int32_t v : o.values)
        out.bytes.I32(v);
    out.Count(at + ".shadows", o.shadows.size());
    for (std::size_t i = 0; i < o.shadows.size(); ++i) {
        out.Name(at + ".shadow[" + std::to_string(i) + "].name", o.shadows[i].texture);
        const SectorShadowEntry& shadow = o.shadows[i];
        out.bytes.F32(shadow.extent);
        // Any count other than 16 falls back to the filler matrix, so the projection takes 64
        // bytes either way.
        if (shadow.projection.size() == 16)
            for (float v : shadow.projection)
                out.bytes.F32(v);
        else
            out.Matrix(0.25f);
        out.Mark(at + ".shadow[" + std::to_string(i) + "].size");
        out.bytes.I32(shadow.size);
        // Three bytes per texel: size 2 needs 2 * 2 * 3 = 12. Given texels are used only when
        // their count matches exactly; otherwise filler of the same length keeps the data in step
        // with the size just written.
        const std::size_t texelBytes = static_cast<std::size_t>(shadow.size) * shadow.size * 3;
        if (shadow.texels.size() == texelBytes)
            for (std::uint8_t v : shadow.texels)
                out.bytes.U8(v);
        else
            out.Filler(texelBytes, 9);
    }
    out.bytes.U32(o.hasExtra ? 1 : 0);
    if (o.hasExtra)
        out.bytes.U32(o.nameText);
    out.Count(at + ".lights", o.lights.size());
    for (std::size_t i = 0; i < o.lights.size(); ++i) {
        out.Name(at + ".light[" + std::to_string(i) + "].name", o.lights[i].name);
        if (!o.lights[i].values) {
            // As long as the values written below: two integers, two vectors, four colour bytes,
            // two floats and two integers make 8 + 24 + 4 + 8 + 8 = 52 bytes.
            out.Filler(52, 3);
            continue;
        }
        const SectorLightValues& v = *o.lights[i].values;
        out.bytes.I32(v.type);
        out.bytes.I32(v.realLight);
        out.Vec(v.position);
        out.Vec(v.rotation);
        for (std::uint8_t c : v.colour)
            out.bytes.U8(c);
        out.bytes.F32(v.radius);
        out.bytes.F32(v.angle);
        out.bytes.I32(v.decal);
        out.bytes.I32(v.worldLight);
    }
    // Outdoors a flag word comes first, and a zero flag ends the object's part here. Indoors there
    // is no flag and the lightmap fields follow whatever hasLightmap says.
    if (!indoor) {
        out.bytes.U32(o.hasLightmap ? 1 : 0);
        if (!o.hasLightmap)
            return;
    }
    out.bytes.U32(o.atomicLightmapFlags);
    out.bytes.U32(o.materialLightmapFlags);
    out.Count(at + ".lightmaps", o.lightmapAtomics.size());
    for (std::size_t i = 0; i < o.lightmapAtomics.size(); ++i) {
        const SectorLightmapAtomic& a = o.lightmapAtomics[i];
        // An absent atomic still counts in the number above and takes up one zero word, so indices
        // in the offset names match those of the vector.
        out.bytes.U32(a.present ? 1 : 0);
        if (!a.present)
            continue;
        out.Name(at + ".lightmap[" + std::to_string(i) + "].atomic", a.atomic);
        out.Name(at + ".lightmap[" + std::to_string(i) + "].texture", a.texture);
        out.Count(at + ".lightmap[" + std::to_string(i) + "].uvs", a.uvs.size());
        for (const auto& uv : a.uvs) {
            out.bytes.F32(uv[0]);
            out.bytes.F32(uv[1]);
        }
    }
}

// Writes the head and the type number, then hands over to writeObjectOwn. The type is written here
// because ObjectOwnData returns the own part without it.
void writeObject(SectorOut& out, const SectorObject& o, const std::string& at, bool indoor)
{
    out.Name(at + ".name", o.property);
    out.Vec(o.scale);
    out.Vec(o.rotation);
    out.Vec(o.position);
    out.bytes.I32(o.type);
    writeObjectOwn(out, o, at, indoor);
}

void writeNamedList(SectorOut& out, const std::vector<SectorNamedPosition>& list, const std::string& what,
                    std::size_t between)
{
    out.Count(what + ".count", list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.Name(what + "[" + std::to_string(i) + "].name", list[i].name);
        // Skips over `between` bytes that the description has no values for, so that the position
        // lands at its place after the name.
        out.Filler(between, 1);
        out.Vec(list[i].position);
    }
}

} // namespace

// The type number is not in the result but still decides whether the 429-byte block is. Offsets
// are counted from the start of this part, are named from "object", and replace those of any
// earlier call.
std::vector<std::uint8_t> SectorRecordWriter::ObjectOwnData(const SectorObject& object, bool indoor)
{
    m_offsets.clear();
    SectorOut out(m_offsets);
    writeObjectOwn(out, object, "object", indoor);
    return out.bytes.Bytes();
}

// Writes the blocks in the one order the record has, each optional block behind a presence word
// and each list behind a count. Offsets from an earlier call are dropped first, so Offsets()
// describes the latest record alone.
std::vector<std::uint8_t> SectorRecordWriter::Bytes(const SectorRecord& r)
{
    m_offsets.clear();
    SectorOut out(m_offsets);
    // An indoor record has no terrain and no flag in its place: it starts directly with the
    // objects, and "mesh", "material", "heights" and "colours" are missing from the offsets.
    if (!r.indoor) {
        out.Mark("mesh");
        writeMesh(out, r, m_tiles);
    }
    out.Mark("objects");
    // Nothing is written between the two marks, so "objects" and "objects.count" hold the same
    // offset. The other counted blocks do likewise.
    out.Count("objects.count", r.objects.size());
    for (std::size_t i = 0; i < r.objects.size(); ++i)
        writeObject(out, r.objects[i], "objects[" + std::to_string(i) + "]", r.indoor);

    out.Mark("water");
    out.bytes.U32(r.water ? 1 : 0);
    if (r.water) {
        out.bytes.F32(r.water->height);
        const std::optional<SectorWaterLook>& look = r.water->look;
        if (look) {
            out.bytes.U32(look->colour);
            out.bytes.I32(look->srcBlend);
            out.bytes.I32(look->destBlend);
            out.bytes.F32(look->rotate);
            out.bytes.F32(look->scale);
        } else {
            // Stands in for the five 4-byte look values, so the depth size lies at the same
            // distance from the block's start with or without a look.
            out.Filler(20, 2);
        }
        out.Mark("water.depth");
        out.bytes.I32(r.water->depthSize);
        if (look) {
            out.bytes.I32(0);
            out.bytes.I32(0);
            out.bytes.I32(look->type);
        } else {
            // The second part of the look, three words after the depth size, is replaced in the
            // same way.
            out.Filler(12, 4);
        }
        out.bytes.U32(r.water->hasDepthMap ? 1 : 0);
        // One byte per cell, so the default depthSize of 4 gives 16 bytes. Without a map the block
        // ends after the flag, though the depth size has already been written.
        if (r.water->hasDepthMap)
            out.Filler(static_cast<std::size_t>(r.water->depthSize) * r.water->depthSize, 5);
    }
    out.Mark("shadow");
    out.bytes.U32(r.shadow ? 1 : 0);
    if (r.shadow) {
        out.bytes.U32(0xFF808080u);
        out.bytes.F32(16.0f);
        out.Matrix(0.75f);
        out.Mark("shadow.size");
        out.bytes.I32(r.shadow->size);
        // Three bytes per texel, 48 for the default size of 4. The length must follow the size
        // written just before.
        out.Filler(static_cast<std::size_t>(r.shadow->size) * r.shadow->size * 3, 6);
    }
    out.Mark("effects");
    out.Count("effects.count", r.effects.size());
    for (std::size_t i = 0; i < r.effects.size(); ++i) {
        out.Name("effects[" + std::to_string(i) + "].name", r.effects[i].name);
        out.Vec({1, 1, 1});
        out.Vec({0, 0, 0});
        out.Vec(r.effects[i].position);
        out.bytes.F32(300.0f);
    }
    out.Mark("sounds");
    out.Count("sounds.count", r.sounds.size());
    for (std::size_t i = 0; i < r.sounds.size(); ++i) {
        const SectorSound& sound = r.sounds[i];
        // The record's order differs from the struct's: volume and radii come before the position.
        out.Name("sounds[" + std::to_string(i) + "].name", sound.name);
        out.bytes.F32(sound.volume);
        out.bytes.F32(sound.minRadius);
        out.bytes.F32(sound.maxRadius);
        out.Vec(sound.position);
    }
    writeNamedList(out, r.bgmSounds, "bgm", 4);
    out.Mark("cull");
    out.bytes.I32(r.cull);
    out.Mark("tile");
    out.bytes.I32(r.tileTransparency);
    out.Mark("shore");
    out.bytes.U32(r.shoreLine ? 1 : 0);
    if (r.shoreLine) {
        const SectorShoreLine& shore = *r.shoreLine;
        out.Mark("shore.vertices");
        // Given points take precedence over `vertices`, which counts only when there are none. The
        // number written must match the vertices that follow.
        out.bytes.I32(shore.points.empty() ? shore.vertices : static_cast<std::int32_t>(shore.points.size()));
        out.bytes.I32(shore.type);
        out.Name("shore.name", shore.container);
        // A vertex is 36 bytes: position and the fixed vector 12 each, colour, u and v 4 each. The
        // default 3 filler vertices take 108 bytes, and the loop below then has nothing to write.
        if (shore.points.empty())
            out.Filler(static_cast<std::size_t>(shore.vertices) * 36, 8);
        for (const SectorShoreVertex& p : shore.points) {
            out.Vec(p.position);
            out.Vec({0, 1, 0});
            out.bytes.U32(p.colour);
            out.bytes.F32(p.u);
            out.bytes.F32(p.v);
        }
    }
    out.Mark("decals");
    out.Count("decals.count", r.decals.size());
    for (std::size_t i = 0; i < r.decals.size(); ++i) {
        out.Name("decals[" + std::to_string(i) + "].name", r.decals[i].name);
        // A still, white decal 2 by 2 on the terrain, seen within 40 units.
        for (float v : {0.0f, 1.0f, 2.0f, 2.0f, 1600.0f, -999.0f, -999.0f})
            out.bytes.F32(v);
        for (std::int32_t v : {-999, 0, 0})
            out.bytes.I32(v);
        for (int c = 0; c < 4; ++c)
            out.bytes.U8(255);
        out.Vec(r.decals[i].position);
    }
    out.Mark("plants");
    out.Count("plants.count", r.plants.size());
    for (std::size_t i = 0; i < r.plants.size(); ++i) {
        out.bytes.I32(r.plants[i].id);
        out.Count("plants[" + std::to_string(i) + "].tiles", r.plants[i].tiles.size());
        for (std::int32_t t : r.plants[i].tiles)
            out.bytes.I32(t);
    }
    out.Mark("lights");
    // Filler records whose colour keeps the whole alpha a volume reads and writes back.
    auto volumes = [&](int count, std::size_t size, std::uint8_t seed) {
        // Each record takes 15 + 1 + (size - 16) = size bytes. The size must be at least 16,
        // because the unsigned subtraction would wrap below that.
        for (int i = 0; i < count; ++i) {
            out.Filler(15, seed);
            out.bytes.U8(255);
            out.Filler(size - 16, seed);
        }
    };
    out.Count("lights.spheres", static_cast<std::size_t>(r.lightSpheres));
    volumes(r.lightSpheres, 20, 12);
    out.Count("lights.boxes", static_cast<std::size_t>(r.lightBoxes));
    volumes(r.lightBoxes, 40, 13);
    out.Mark("occluders");
    out.Count("occluders.count", r.occluders.size());
    for (std::size_t i = 0; i < r.occluders.size(); ++i) {
        const SectorOccluder& o = r.occluders[i];
        out.bytes.I32(o.functionFlags);
        out.Vec(o.position);
        out.bytes.I32(o.planeType);
        out.Name("occluders[" + std::to_string(i) + "].name", o.trigger);
        if (o.corners)
            for (const Vec3& c : *o.corners)
                out.Vec(c);
        else
            out.Filler(48, 14);
    }
    out.Mark("heathaze");
    out.Count("heathaze.count", static_cast<std::size_t>(r.heatHazes));
    out.Filler(static_cast<std::size_t>(r.heatHazes) * 72, 15);
    out.Mark("lightobjects");
    out.Count("lightobjects.count", static_cast<std::size_t>(r.lightObjects));
    out.Filler(static_cast<std::size_t>(r.lightObjects) * 52, 16);
    // These two blocks exist only indoors. Outdoors not even a zero count is written, and the
    // dojos follow the light objects directly.
    if (r.indoor) {
        out.Mark("decalvolumes");
        out.Count("decalvolumes.count", r.decalVolumes.size());
        for (std::size_t i = 0; i < r.decalVolumes.size(); ++i) {
            out.Name("decalvolumes[" + std::to_string(i) + "].name", r.decalVolumes[i]);
            out.Filler(52, 17);
        }
        out.Mark("gameproperties");
        out.Count("gameproperties.count", static_cast<std::size_t>(r.gameProperties));
        out.Filler(static_cast<std::size_t>(r.gameProperties) * 32, 18);
    }
    out.Mark("dojos");
    out.Count("dojos.count", r.dojos.size());
    for (std::size_t i = 0; i < r.dojos.size(); ++i) {
        const SectorDojo& d = r.dojos[i];
        if (d.position) {
            out.Vec({1, 1, 1});
            out.Vec({0, 0, 0});
            out.Vec(*d.position);
        } else {
            // Nine floats' worth of filler, the same 36 bytes as the three vectors above.
            out.Filler(36, 19);
        }
        out.bytes.I32(d.id);
        out.bytes.F32(d.fadeIn);
        out.bytes.F32(d.fadeOut);
        // All 24 names are written, an unused one as a zero length, so there is no count ahead of
        // them.
        for (std::size_t n = 0; n < r.dojos[i].names.size(); ++n)
            out.Name("dojos[" + std::to_string(i) + "].name[" + std::to_string(n) + "]", r.dojos[i].names[n]);
    }
    // Marks the total length, which is where a reader that has skipped every block correctly must
    // stand.
    out.Mark("end");
    return out.bytes.Bytes();
}

} // namespace vyr::tools
