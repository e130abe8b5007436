/*
 * Builds effect files in memory as byte vectors; saving them is left to the caller. A part's
 * record is made first, by Lines, Particles, Mesh, Decal or FullPart, which set the data flags for
 * their blocks and then call Header to begin the record. File afterwards joins the paths, the
 * effects and these finished records behind the word and version. Nothing is shared between calls,
 * so the same version has to be passed when making a record and when writing the file. Records
 * have no length field, which makes the order and size of each block essential.
 */
#include "tools/property/EffectFileWriter.h"

#include "tools/property/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace vyr_property {

namespace effect_writer_detail {

void Zeros(Bytes& out, std::size_t n)
{
    out.insert(out.end(), n, 0);
}

// n floats of one value.
void Floats(Bytes& out, std::size_t n, float value)
{
    for (std::size_t i = 0; i < n; ++i)
        AppendF32(out, value);
}

// A count of entries of `size` bytes, each filled with the value.
void List(Bytes& out, std::uint32_t count, std::size_t size, float value)
{
    AppendU32(out, count);
    // The size must be a multiple of 4: two entries of 40 bytes become 20 floats.
    Floats(out, count * size / 4, value);
}

// The trail block of particles and meshes, with the count the old tools wrote as 1000.
void Trail(Bytes& out, std::uint32_t version, float value)
{
    // The block's size depends on the version: nothing before 6, 312 bytes from 6 to 101, 316 in
    // 102 and 620 from 103 on. Only the first float takes the value.
    if (version < 6)
        return;
    Bytes block(312, 0);
    std::memcpy(block.data(), &value, 4);
    const std::uint32_t edges = 1000;
    std::memcpy(block.data() + 280, &edges, 4);
    out.insert(out.end(), block.begin(), block.end());
    if (version >= 103)
        Zeros(out, 308);
    else if (version == 102)
        Zeros(out, 4);
}

} // namespace effect_writer_detail

// Text is a count, the characters and a zero byte: "abc" is stored with count 4 in 8 bytes, and an
// empty text still takes 5.
void CEffectFileWriter::PutString(Bytes& out, const std::string& text)
{
    // The tools counted the terminating zero.
    AppendU32(out, static_cast<std::uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Without optional blocks the header is 68 bytes, 72 from version 18 and 76 from version 101.
Bytes CEffectFileWriter::Header(std::uint32_t version, const EffectPartHeader& h)
{
    Bytes out;
    // The end action and texture bits follow from the strings, so they agree with the blocks
    // below. Bits the caller set are kept, and the caller answers for their blocks.
    const std::uint32_t flags =
        h.dataFlags | (h.endAction.empty() ? 0u : 0x04000000u) | (h.textures.empty() ? 0u : 0x01000000u);
    AppendU32(out, flags);
    AppendU32(out, h.subSystem);
    AppendU32(out, h.eternity);
    AppendF32(out, h.startTime);
    AppendF32(out, h.lifeTime);
    // The path has a flag word of its own, apart from the data flags, and its block comes straight
    // after it.
    AppendU32(out, h.pathName.empty() ? 0u : 0x10000000u);
    if (!h.pathName.empty()) {
        Bytes block(296, 0);
        // At most 255 characters are copied, so a zero always ends the name; the rest of the 296
        // bytes stays zero.
        std::memcpy(block.data(), h.pathName.data(), std::min<std::size_t>(h.pathName.size(), 255));
        out.insert(out.end(), block.begin(), block.end());
    }
    if (!h.endAction.empty()) {
        Bytes block(268, 0);
        // The name starts at byte 8 of this block, again cut at 255 characters to leave a closing
        // zero.
        std::memcpy(block.data() + 8, h.endAction.data(), std::min<std::size_t>(h.endAction.size(), 255));
        out.insert(out.end(), block.begin(), block.end());
    }
    if (!h.textures.empty()) {
        AppendF32(out, 0.0f); // first-texture delay
        AppendU32(out, 1);    // loops
        AppendU32(out, static_cast<std::uint32_t>(h.textures.size()));
        for (const std::string& texture : h.textures) {
            AppendF32(out, 0.1f);
            AppendF32(out, 0.0f);
            PutString(out, texture);
        }
    }
    AppendU32(out, h.alphaBlend);
    AppendU32(out, h.srcBlend);
    AppendU32(out, h.destBlend);
    for (float v : h.position)
        AppendF32(out, v);
    for (float v : h.rotate)
        AppendF32(out, v);
    AppendU32(out, h.groundSnap);
    AppendF32(out, h.groundOffset);
    if (version >= 18)
        AppendF32(out, h.boundingRadius);
    if (version >= 101)
        AppendU32(out, 0);
    return out;
}

Bytes CEffectFileWriter::Lines(std::uint32_t version, EffectPartHeader header, const EffectLines& l)
{
    // The header is a copy, so the caller's flags don't change. They must be complete before
    // Header runs, because it writes them as the record's first word.
    header.dataFlags |= (l.colour ? 0x2u : 0u) | (l.sphere ? 0x30000u : 0u);
    Bytes out = Header(version, header);
    PutString(out, l.texture);
    if (l.colour) {
        const std::array<float, 4> noBias{};
        // Start and end colours are each followed by four zero floats for the bias, 16 floats in
        // total.
        for (const std::array<float, 4>* colour : {&l.startColour, &noBias, &l.endColour, &noBias})
            for (float channel : *colour)
                AppendF32(out, channel);
    }
    AppendF32(out, l.lineLife);
    AppendU32(out, static_cast<std::uint32_t>(l.maxLines));
    AppendU32(out, static_cast<std::uint32_t>(l.perEmission));
    AppendF32(out, l.gap);
    AppendF32(out, l.radius);
    AppendF32(out, l.startBias);
    AppendF32(out, l.spread);
    AppendF32(out, l.width);
    AppendF32(out, l.length);
    AppendF32(out, l.speed);
    AppendU32(out, 0);    // no shake
    AppendF32(out, 0.1f); // shake amplitude
    AppendU32(out, 1);    // the tail follows
    AppendU32(out, 1);    // depth test
    AppendU32(out, static_cast<std::uint32_t>(l.cameraFacing));
    // Version 3 ends in 68 zero bytes whether or not a sphere is asked for; in other versions the
    // sphere adds three floats.
    if (version == 3)
        effect_writer_detail::Zeros(out, 12 + 48 + 8);
    else if (l.sphere)
        for (int i = 0; i < 3; ++i)
            AppendF32(out, 1.0f);
    return out;
}

Bytes CEffectFileWriter::Particles(std::uint32_t version, EffectPartHeader header, const EffectParticles& p)
{
    header.dataFlags |= p.colourBlock ? 0x2u : 0u;
    Bytes out = Header(version, header);
    // The sphere is marked in this word after the header, not in the data flags as Lines does it.
    // The test must match the one that writes the sphere's floats at the end.
    AppendU32(out, p.sphereRadius > 0.0f ? 0x30000u : 0u);
    AppendU32(out, p.batch);
    PutString(out, "");
    PutString(out, p.texture);
    // The standard emitter as the 32-bit tools stored it: 164 bytes, then two pointer slots.
    Bytes standard(172, 0);
    // Offsets aren't checked, so each field must end within the 172 bytes. The last one, at 132
    // with 32 bytes, ends at 164 and leaves the pointer slots zero; the gaps between fields stay
    // zero too.
    auto put = [&](std::size_t at, const void* value, std::size_t size) {
        std::memcpy(standard.data() + at, value, size);
    };
    const float times[2] = {p.gap, 0.0f};
    const std::int32_t counts[2] = {p.perEmission, 0};
    const float speeds[4] = {p.speed, p.speedBias, p.life, 0.0f};
    const float uv[8] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    put(4, &p.maxParticles, 4);
    put(52, times, sizeof times);
    put(68, counts, sizeof counts);
    put(76, speeds, sizeof speeds);
    put(92, p.direction.data(), 12);
    put(104, p.directionBias.data(), 12);
    put(116, p.size.data(), 8);
    put(124, p.colour.data(), 4);
    put(132, uv, sizeof uv);
    out.insert(out.end(), standard.begin(), standard.end());
    // Optional blocks come after the fixed emitter, colour before sphere.
    if (p.colourBlock) {
        const std::array<float, 4> noBias{};
        for (const std::array<float, 4>* colour : {&p.startColour, &noBias, &p.endColour, &noBias})
            for (float channel : *colour)
                AppendF32(out, channel);
    }
    if (p.sphereRadius > 0.0f) {
        AppendF32(out, p.sphereRadius);
        AppendF32(out, 0.0f);
        AppendU32(out, 1); // outwards
    }
    return out;
}

Bytes CEffectFileWriter::Mesh(std::uint32_t version, EffectPartHeader header, const EffectMesh& m)
{
    // One flag for each optional block, gathered before Header writes them; the blocks then follow
    // in the order colour, turn, size, finish.
    header.dataFlags |= (m.colourBlock ? 0x2u : 0u) | (m.rotateBlock ? 0x8u : 0u) | (m.sizeBlock ? 0x10u : 0u) |
                        (m.finish ? 0x40000000u : 0u);
    Bytes out = Header(version, header);
    PutString(out, m.model);
    PutString(out, m.animation);
    PutString(out, m.uvAnimation);
    // Generic because it takes arrays of three and of four floats.
    auto floats = [&out](const auto& values) {
        for (float v : values)
            AppendF32(out, v);
    };
    floats(m.scale);
    out.insert(out.end(), m.colour.begin(), m.colour.end());
    floats(m.rotateSpeed);
    AppendU32(out, m.depthWrite);
    // Both are const so that their addresses have the same type as those of the members of `m`;
    // otherwise the lists in the loops below would not compile.
    const std::array<float, 4> noBias4{};
    const std::array<float, 3> noBias3{};
    if (m.colourBlock)
        for (const auto* values : {&m.startColour, &noBias4, &m.endColour, &noBias4})
            floats(*values);
    if (m.rotateBlock)
        for (const auto* values : {&m.startRotate, &noBias3, &m.endRotate, &noBias3})
            floats(*values);
    if (m.sizeBlock) {
        for (const auto* values : {&m.startSize, &noBias3, &m.endSize, &noBias3})
            floats(*values);
        // The size block has one more word than the turn block: 12 floats and this zero, 52 bytes.
        AppendU32(out, 0);
    }
    // The finish mode and time exist from version 5 on.
    if (version >= 5 && m.finish) {
        AppendU32(out, m.finishMode);
        AppendF32(out, m.finishTime);
    }
    return out;
}

Bytes CEffectFileWriter::Decal(std::uint32_t version, EffectPartHeader header, const EffectDecal& d)
{
    // Only the flag depends on the turn speed; the four turn floats further down are written even
    // when it is 0.
    header.dataFlags |= d.turnSpeed != 0.0f ? 0x8u : 0u;
    Bytes out = Header(version, header);
    PutString(out, d.texture);
    AppendU32(out, d.addressMode);
    AppendF32(out, d.visibleDistance);
    for (float v : d.size)
        AppendF32(out, v);
    AppendF32(out, d.scale);
    // The height offset and the four colour bytes came into the layout with version 8, 8 bytes
    // more than before.
    if (version >= 8) {
        AppendF32(out, d.yOffset);
        out.insert(out.end(), d.colour.begin(), d.colour.end());
    }
    for (float v : {0.0f, 0.0f, d.turnSpeed, 0.0f})
        AppendF32(out, v);
    for (float v : {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}) // no UV scroll
        AppendF32(out, v);
    return out;
}

Bytes CEffectFileWriter::FullPart(std::uint32_t version, int type, EffectPartHeader header, float fill)
{
    using namespace effect_writer_detail;
    // The masks and the blocks written below are separate lists: the code below doesn't read the
    // flags, so a bit added here needs its block there, and the reverse.
    constexpr std::uint32_t kParticleFlags =
        0x2 | 0x4 | 0x8 | 0x10 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x1000 | 0x4000 | 0x800000 | 0x02000000;
    constexpr std::uint32_t kMeshFlags = 0x2 | 0x8 | 0x10 | 0x200 | 0x1000 | 0x2000 | 0x4000 | 0x40000000;
    constexpr std::uint32_t kVertexFlags = 0x2 | 0x10 | 0x200 | 0x1000 | 0x40000000;
    switch (type) {
    case 1: header.dataFlags |= kParticleFlags; break;
    case 2: header.dataFlags |= kMeshFlags; break;
    case 7: header.dataFlags |= 0x2 | 0x200; break;
    case 9: header.dataFlags |= kVertexFlags | 0x8 | 0x2000 | 0x30000; break;
    default: header.dataFlags |= kVertexFlags; break;
    }
    Bytes out = Header(version, header);
    if (type == 1) {
        AppendU32(out, 0x10000); // a point list
        AppendU32(out, 7);       // particles per batch
        PutString(out, "child");
        PutString(out, "spark");
        // 43 floats are 172 bytes, the size of the emitter Particles builds.
        Floats(out, 43, fill); // the standard emitter, pointer slots included
        Floats(out, 16 + 16 + 4 + 8, fill);
        Floats(out, 29 + 4 + 3 + 5, fill); // matrix, spiral, orbit point, particle emitter and its slot
        List(out, 2, 40, fill);
        List(out, 1, 40, fill);
        List(out, 1, 24, fill);
        AppendU32(out, 1); // points with directions
        AppendU32(out, 2);
        // Six floats for each of the two points counted above.
        Floats(out, 12, fill);
        Trail(out, version, fill);
        if (version >= 7)
            AppendU32(out, 3);
        return out;
    }
    if (type == 2) {
        PutString(out, "ring.dff");
        PutString(out, "ring.anm");
        PutString(out, "ring.uva");
        Floats(out, 3, fill);
        // Stands where Mesh puts its four colour bytes and is stored as FF FF FF 80; it doesn't
        // take the fill value.
        AppendU32(out, 0x80FFFFFFu);
        Floats(out, 3, fill);
        AppendU32(out, 1);
        // The colour, turn and size blocks of Mesh, with the size block's closing word filled as a
        // thirteenth float.
        Floats(out, 16 + 12 + 13, fill);
        List(out, 1, 40, fill);
        List(out, 2, 32, fill);
        List(out, 3, 32, fill);
        if (version >= 5)
            Floats(out, 2, fill);
        Trail(out, version, fill);
        return out;
    }
    PutString(out, "glow");
    // This kind has its own layout after the texture and returns before the blocks the remaining
    // kinds share.
    if (type == 7) {
        AppendU32(out, 1);
        AppendU32(out, 2);
        AppendU32(out, 24);
        AppendF32(out, fill);
        Floats(out, 16, fill);
        Zeros(out, 12);
        List(out, 2, 40, fill);
        return out;
    }
    Floats(out, 16 + 13, fill); // colour and size
    List(out, 2, 40, fill);
    List(out, 1, 32, fill);
    Floats(out, 2, fill); // finish
    // What is left is particular to the kind; one without a case here ends with the shared blocks.
    switch (type) {
    case 3: Zeros(out, 280); break;
    case 4: Floats(out, 12, fill); break;
    case 5: Floats(out, 7, fill); break;
    case 6:
        // Two more floats from version 8 on take the room of the height offset and colour in
        // Decal; the nine after them match its turn and UV floats.
        Floats(out, version >= 8 ? 8 : 6, fill);
        Floats(out, 4 + 5, fill);
        break;
    case 9:
        // As long as the 15 fixed fields in Lines, from line life to camera facing; version 3 then
        // ends in the same 68 zero bytes.
        Floats(out, 15, fill);
        if (version == 3) {
            Zeros(out, 68);
        } else {
            Floats(out, 3 + 12, fill);
            List(out, 2, 32, fill);
        }
        break;
    default: break;
    }
    return out;
}

Bytes CEffectFileWriter::File(std::uint32_t version, const std::vector<EffectPath>& paths,
                              const std::vector<EffectSpec>& effects, const std::string& word)
{
    // The word goes in as bare characters, without a count or closing zero, right before the
    // version.
    Bytes out(word.begin(), word.end());
    AppendU32(out, version);
    AppendU32(out, static_cast<std::uint32_t>(paths.size()));
    for (const EffectPath& path : paths) {
        PutString(out, path.name);
        Bytes header(52, 0);
        // Only these two fields of the 52-byte path header are set, at bytes 12 and 16.
        std::memcpy(header.data() + 12, &path.controlPoints, 4);
        std::memcpy(header.data() + 16, &path.framesPerSegment, 4);
        out.insert(out.end(), header.begin(), header.end());
        // Control points are left zero, 28 bytes each, so 4 points take 112. The count must not be
        // negative, as the cast would turn it into a huge size.
        effect_writer_detail::Zeros(out, static_cast<std::size_t>(path.controlPoints) * 28);
        // No frame count is stored, so the list has to match the two header numbers: 6 points with
        // 10 frames a segment need 21 frames. Each frame is 32 bytes: position, a quaternion
        // without rotation, and the time last.
        for (const auto& frame : path.frames) {
            for (int i = 0; i < 3; ++i)
                AppendF32(out, frame[static_cast<std::size_t>(i)]);
            for (float q : {0.0f, 0.0f, 0.0f, 1.0f})
                AppendF32(out, q);
            AppendF32(out, frame[3]);
        }
    }
    AppendU32(out, static_cast<std::uint32_t>(effects.size()));
    for (const EffectSpec& effect : effects) {
        PutString(out, effect.name);
        AppendU32(out, static_cast<std::uint32_t>(effect.parts.size()));
        for (const EffectPart& part : effect.parts) {
            AppendU32(out, static_cast<std::uint32_t>(part.type));
            PutString(out, part.name);
            // The finished record is copied unchecked; it must have been made for this version and
            // this part type.
            out.insert(out.end(), part.record.begin(), part.record.end());
        }
        Bytes sound(536, 0);
        // Up to 127 characters go into the first name; the rest of the 512 bytes before the tail
        // stays zero.
        std::memcpy(sound.data(), effect.sound.data(), std::min<std::size_t>(effect.sound.size(), 127));
        const float tail[] = {0.0f, 100.0f, 4.0f, 18.0f, 1.0f, 1.0f};
        std::memcpy(sound.data() + 512, tail, sizeof tail);
        // Versions before 20 lack the tail's last float. The cut must come after the copy, since
        // the tail fills the block up to byte 536.
        sound.resize(version < 20 ? 532 : 536);
        out.insert(out.end(), sound.begin(), sound.end());
        if (version >= 24)
            effect_writer_detail::Zeros(out, 4);
        AppendU32(out, static_cast<std::uint32_t>(effect.useSphere));
        AppendF32(out, effect.sphereRadius);
    }
    return out;
}

} // namespace vyr_property
