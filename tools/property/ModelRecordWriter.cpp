// CModelRecordWriter: little-endian values, NUL-terminated strings, fixed
// records as raw images.
#include "tools/property/ModelRecordWriter.h"

#include "tools/property/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace vyr_property {

namespace {

// Records are built in two ways that meet in one byte vector: fields of varying length are
// appended in order through u32, f32, text and name32, while fixed images are sized and zeroed
// first and then filled by offset through the Put functions. Neither way stores field names, so
// the order of the calls and the offsets are the format itself, and moving one shifts what follows
// or overwrites a neighbour.
constexpr auto u32 = AppendU32;
constexpr auto f32 = AppendF32;

void text(Bytes& out, const std::string& s)
{
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

// Adds exactly 32 bytes whatever the length of the string. At most 31 come from it, so a
// 40-character name is cut but still ends in a zero.
void name32(Bytes& out, const std::string& s)
{
    Bytes field(32, 0);
    std::memcpy(field.data(), s.data(), std::min<std::size_t>(s.size(), 31));
    out.insert(out.end(), field.begin(), field.end());
}

void append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

// Overwrites four bytes in place and never grows the vector: at() throws std::out_of_range past
// the end, so the image needs its full size beforehand. The value 500 at offset 152 becomes F4 01
// 00 00.
void CModelRecordWriter::PutU32(Bytes& at, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void CModelRecordWriter::PutF32(Bytes& at, std::size_t offset, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    PutU32(at, offset, bits);
}

// Writes no terminator. The caller cuts the text to its field first; the cuts to 31 or 63
// characters below leave a zero of the cleared image behind the name.
void CModelRecordWriter::PutText(Bytes& at, std::size_t offset, const std::string& text)
{
    std::memcpy(&at.at(offset), text.data(), text.size());
}

// The size must be at least 8, since the time takes bytes 0 to 3 and the id bytes 4 to 7. The id
// is also kept beside the body because AnimTable writes it again in front of the image.
AnimEvent CModelRecordWriter::Fixed(std::uint32_t id, float time, std::size_t size)
{
    AnimEvent e{id, Bytes(size, 0)};
    PutF32(e.body, 0, time);
    PutU32(e.body, 4, id);
    return e;
}

// The part up to the word effect takes 264 bytes for any hit; the tails after it depend on the
// contents. A hit of kind 2004 with two directions and a camera shake takes 264 + 4 + 16 + 8 = 292
// bytes.
AnimEvent CModelRecordWriter::Hit(const HitEvent& hit)
{
    AnimEvent e{2, {}};
    Bytes& b = e.body;
    f32(b, hit.time);
    u32(b, 2);
    u32(b, hit.damage);
    for (int i = 0; i < 5; ++i) // power, type, behaviour, knock-back-to-push, hand
        u32(b, 0);
    u32(b, static_cast<std::uint32_t>(hit.projectileKind));
    u32(b, 0); // shot
    u32(b, 0); // sub-weapon bone
    name32(b, hit.bone);
    name32(b, ""); // projectile name
    f32(b, 10.0f); // projectile speed
    u32(b, 0);     // attach to the target's bone
    f32(b, 1.0f);  // target height
    name32(b, ""); // target effect
    u32(b, 0);     // its type
    name32(b, ""); // sub-target effect
    name32(b, ""); // target sound
    u32(b, 7);     // sound type
    u32(b, 0);     // echo
    u32(b, static_cast<std::uint32_t>(hit.cameraShake));
    name32(b, ""); // word effect
    // Only kind 2004 stores a count, as its list can vary. Kind 2003 adds 20 zero bytes, 2002 adds
    // 12, and other kinds, the default 2000 included, add nothing.
    if (hit.projectileKind == 2004) {
        u32(b, static_cast<std::uint32_t>(hit.directions.size()));
        for (const auto& d : hit.directions) {
            f32(b, d[0]);
            f32(b, d[1]);
        }
    } else if (hit.projectileKind == 2003) {
        for (int i = 0; i < 5; ++i)
            f32(b, 0.0f);
    } else if (hit.projectileKind == 2002) {
        for (int i = 0; i < 3; ++i)
            u32(b, 0);
    }
    // The cameraShake field written earlier tells a reader whether these eight bytes follow, so
    // both must come from the same value.
    if (hit.cameraShake != 0) {
        f32(b, hit.shakeFactor);
        f32(b, hit.shakeMaxHeight);
    }
    return e;
}

Bytes CModelRecordWriter::AnimTable(const std::string& path, const std::vector<AnimRecord>& records)
{
    Bytes out;
    text(out, path);
    u32(out, static_cast<std::uint32_t>(records.size()));
    for (const AnimRecord& r : records) {
        text(out, r.file);
        u32(out, r.id);
        f32(out, r.playTime);
        u32(out, r.flags);
        u32(out, static_cast<std::uint32_t>(r.events.size()));
        // No length is stored for a body, so where the next event starts follows from the id and
        // the body's own contents.
        for (const AnimEvent& e : r.events) {
            u32(out, e.id);
            append(out, e.body);
        }
    }
    return out;
}

// The 88 bytes hold the time and id, the effect name at 8, the bone name at 40 and the flag at 84;
// bytes 72 to 83 stay zero. Only the body is returned, with id 6 still inside it at offset 4.
Bytes CModelRecordWriter::LinkEffect(const std::string& effect, const std::string& bone, bool attachBone)
{
    AnimEvent e = Fixed(6, 0.0f, 88);
    PutText(e.body, 8, effect.substr(0, 31));
    PutText(e.body, 40, bone.substr(0, 31));
    PutU32(e.body, 84, attachBone ? 1 : 0);
    return e.body;
}

Bytes CModelRecordWriter::Character(const CharacterRecord& r)
{
    Bytes out;
    text(out, r.name);
    u32(out, r.flag);
    text(out, r.texturePath);
    text(out, r.soundPath);
    text(out, r.meshFile);
    text(out, r.meshPath);
    f32(out, r.alphaDist);
    // The count is the only framing here: a link of any other size than 88 bytes would shift the
    // rest of the record.
    u32(out, static_cast<std::uint32_t>(r.linkEffects.size()));
    for (const Bytes& link : r.linkEffects)
        append(out, link);
    append(out, AnimTable(r.animPath, r.animations));
    u32(out, static_cast<std::uint32_t>(r.boneScale));
    u32(out, static_cast<std::uint32_t>(r.baseScale));
    u32(out, static_cast<std::uint32_t>(r.boneCount));
    for (float v : r.posOffset)
        f32(out, v);
    // Each entry takes 20 bytes and the loop follows bones, not boneCount, so the caller keeps the
    // two equal when boneScale is set. With boneScale 0 the count is still written but no entries
    // follow.
    if (r.boneScale != 0)
        for (const BoneEntry& bone : r.bones) {
            f32(out, bone.length);
            f32(out, bone.width);
            for (std::uint32_t v : bone.carried)
                u32(out, v);
        }
    if (r.baseScale != 0)
        for (float v : r.baseScaleVector)
            f32(out, v);
    for (float v : r.bbox)
        f32(out, v);
    u32(out, static_cast<std::uint32_t>(r.opaque.size()));
    for (const Bytes& o : r.opaque)
        append(out, o);
    for (float v : r.uiCameraPos)
        f32(out, v);
    for (float v : r.uiCameraLookAt)
        f32(out, v);
    f32(out, r.walkSpeed);
    f32(out, r.runSpeed);
    return out;
}

} // namespace vyr_property

namespace vyr_property {

// Bytes 16 to 143 stay zero. The last two values differ only in their top byte, which lands last,
// at offset 175.
Bytes CModelRecordWriter::DefaultTrace()
{
    AnimEvent e = Fixed(8, 0.0f, 176);
    PutF32(e.body, 8, 1.0f);    // life
    PutF32(e.body, 12, 0.3f);   // edge life
    PutF32(e.body, 144, 0.03f); // edge gap
    PutU32(e.body, 148, 10);    // spline points
    PutU32(e.body, 152, 500);   // edges
    PutF32(e.body, 156, 1.0f);  // length
    PutU32(e.body, 160, 5);     // source blend
    PutU32(e.body, 164, 2);     // destination blend
    PutU32(e.body, 168, 0xFFFFFFFFu);
    PutU32(e.body, 172, 0x00FFFFFFu);
    return e.body;
}

Bytes CModelRecordWriter::Item(const ItemRecord& r)
{
    Bytes out;
    text(out, r.name);
    u32(out, r.flag);
    u32(out, static_cast<std::uint32_t>(r.linkEffects.size()));
    for (const Bytes& link : r.linkEffects)
        append(out, link);
    append(out, r.trace.empty() ? DefaultTrace() : r.trace);
    // The path comes before the file here, the reverse of the order in Character.
    text(out, r.meshPath);
    text(out, r.meshFile);
    u32(out, static_cast<std::uint32_t>(r.attachType));
    u32(out, static_cast<std::uint32_t>(r.slotType));
    append(out, AnimTable(r.animPath, r.animations));
    for (float v : r.attachOffset)
        f32(out, v);
    u32(out, static_cast<std::uint32_t>(r.traceEnable));
    // The block fills its 600 bytes exactly: a bone name at 0 with its offset at 32, the second
    // pair at 44 and 76, then sixteen names of 32 bytes from 88, the last starting at 568.
    Bytes upgrade(600, 0);
    PutText(upgrade, 0, r.upgradeBone1.substr(0, 31));
    PutText(upgrade, 44, r.upgradeBone2.substr(0, 31));
    for (int i = 0; i < 3; ++i) {
        PutF32(upgrade, 32 + 4 * static_cast<std::size_t>(i), r.upgradeOffset1[static_cast<std::size_t>(i)]);
        PutF32(upgrade, 76 + 4 * static_cast<std::size_t>(i), r.upgradeOffset2[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < 16; ++i)
        PutText(upgrade, 88 + 32 * i, r.upgradeEffects[i].substr(0, 31));
    append(out, upgrade);
    return out;
}

// The four names end at 8 + 4 * 64 = 264, where the type starts; the five floats run from 272 to
// 291. Their meaning is set by position alone.
Bytes CModelRecordWriter::Sound(float time, const std::array<std::string, 4>& files, std::int32_t type,
                                std::int32_t loop, std::array<float, 5> values)
{
    AnimEvent e = Fixed(4, time, 292);
    for (std::size_t i = 0; i < 4; ++i)
        PutText(e.body, 8 + 64 * i, files[i].substr(0, 63));
    PutU32(e.body, 264, static_cast<std::uint32_t>(type));
    PutU32(e.body, 268, static_cast<std::uint32_t>(loop));
    for (std::size_t i = 0; i < 5; ++i)
        PutF32(e.body, 272 + 4 * i, values[i]);
    return e.body;
}

Bytes CModelRecordWriter::Object(const ObjectRecord& r)
{
    Bytes out;
    text(out, r.name);
    u32(out, r.flag);
    text(out, r.meshFile);
    text(out, r.uvAnimFile);
    text(out, r.animFile);
    text(out, r.collisionMesh);
    u32(out, static_cast<std::uint32_t>(r.linkEffects.size()));
    for (const Bytes& link : r.linkEffects)
        append(out, link);
    for (float v : r.bbox)
        f32(out, v);
    u32(out, static_cast<std::uint32_t>(r.pathCollision));
    u32(out, static_cast<std::uint32_t>(r.shadow));
    f32(out, r.uvAnimSpeed);
    f32(out, r.cullDistance);
    u32(out, static_cast<std::uint32_t>(r.objectType));
    u32(out, static_cast<std::uint32_t>(r.applyPVS));
    // The whole image goes in, time and id included, even when the four file names are empty, so
    // the animation table after it keeps its distance from the fields before.
    append(out, Sound(0.0f, r.soundFiles, r.soundType, r.soundLoop,
                      {r.soundVolume, r.soundDist, r.soundDecay, r.pitch, r.pitchMax}));
    append(out, AnimTable(r.animPath, r.animations));
    return out;
}

} // namespace vyr_property
