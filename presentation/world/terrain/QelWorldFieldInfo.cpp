// CQelWorldFieldInfo: each section read whole into a buffer first, so a
// short file leaves the sections it does not hold at their defaults.
#include "presentation/world/terrain/QelWorldFieldInfo.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "presentation/core/QelFieldProp.h"

// Converts a field property record to and from the bytes of its file, section by section. A load
// reads a section's fixed byte count, then a small lambda takes the values out through
// FieldSectionReader; a save collects the same values in FieldSectionWriter and writes them in one
// go. Each section's load and save have to name the same fields in the same order, as the file
// holds no tags or lengths. LoadAll and SaveAll chain the sections in file order. The one shared
// instance carries no data, so everything passes through the arguments.
CQelWorldFieldInfo* CQelWorldFieldInfo::s_pInstance = nullptr;

namespace {

// Little-endian values out of one section's bytes.
class FieldSectionReader
{
public:
    // Takes over the bytes of one section. The getters do not check for the end, so the size given
    // to fieldLoad has to cover everything its lambda takes.
    explicit FieldSectionReader(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    // The first byte is the lowest: 10 02 00 00 in hex gives 0x210, or 528. Building the value by
    // shifts makes the result the same whatever the machine's own byte order.
    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(m_bytes[m_at++]) << (8 * i);
        return v;
    }
    // Same four bytes taken as signed: FF FF FF FF gives -1.
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32()
    {
        const std::uint32_t bits = U32();
        float f = 0.0f;
        // Copies the bit pattern rather than converting the number: 0x3F800000 becomes 1.0, not
        // 1065353216.
        std::memcpy(&f, &bits, 4);
        return f;
    }
    std::uint8_t U8() { return m_bytes[m_at++]; }
    // The field's array length is also its length in the file, so resizing such an array in the
    // record changes the file format. The last byte is overwritten with a terminator, because the
    // file's text may fill the whole field.
    template <std::size_t N>
    void Text(char (&out)[N])
    {
        std::memcpy(out, m_bytes.data() + m_at, N);
        out[N - 1] = '\0';
        m_at += N;
    }
    // The comma operator runs these reads from left to right. As arguments of one call their order
    // would not be fixed, and the channels could be swapped.
    void Colour(RwRGBA& c) { c.red = U8(), c.green = U8(), c.blue = U8(), c.alpha = U8(); }
    void Real(RwRGBAReal& c) { c.red = F32(), c.green = F32(), c.blue = F32(), c.alpha = F32(); }
    // By value: the packed planet and specular groups leave their vectors unaligned.
    RwV3d V3()
    {
        RwV3d v;
        v.x = F32(), v.y = F32(), v.z = F32();
        return v;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    // Offset of the next unread byte; each getter moves it on by the size it took.
    std::size_t m_at = 0;
};

// The counterpart of FieldSectionReader: it gathers a section in memory, with the same widths and
// byte order, and touches the file only in Flush.
class FieldSectionWriter
{
public:
    void U32(std::uint32_t v)
    {
        // Lowest byte first, as U32 of the reader expects: 528 goes out as 10 02 00 00 in hex.
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float f)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, 4);
        U32(bits);
    }
    void U8(std::uint8_t v) { m_bytes.push_back(v); }
    // Emits exactly N bytes: the text up to its terminator, then zeros. A 64-byte field holding
    // "Hall" gives 4 letters and 60 zeros. At most N - 1 characters are kept, so at least one zero
    // ends the field, and leftovers behind the terminator do not reach the file.
    template <std::size_t N>
    void Text(const char (&text)[N])
    {
        const std::size_t length = strnlen(text, N - 1);
        m_bytes.insert(m_bytes.end(), text, text + length);
        m_bytes.insert(m_bytes.end(), N - length, 0);
    }
    void Colour(const RwRGBA& c) { U8(c.red), U8(c.green), U8(c.blue), U8(c.alpha); }
    void Real(const RwRGBAReal& c) { F32(c.red), F32(c.green), F32(c.blue), F32(c.alpha); }
    // Takes a copy because some callers pass members of packed groups, to which a reference could
    // be misaligned.
    void V3(RwV3d v) { F32(v.x), F32(v.y), F32(v.z); }
    // Gives 1 only when fwrite took every byte. Data may still sit in the stream's buffer then, so
    // the caller has to check fclose as well.
    int Flush(FILE* pFile) const
    {
        // A section of 0 tiles has nothing to write and counts as success; otherwise SaveAll would
        // stop there and leave out the sections after it.
        if (pFile != nullptr && m_bytes.empty())
            return 1;
        return pFile != nullptr && std::fwrite(m_bytes.data(), 1, m_bytes.size(), pFile) == m_bytes.size() ? 1 : 0;
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

// The section's `size` bytes, or nothing when the file ends first.
bool fieldReadSection(FILE* pFile, std::size_t size, std::vector<std::uint8_t>* pBytes)
{
    if (pFile == nullptr)
        return false;
    pBytes->resize(size);
    // An indoor record has no per-tile sections: nothing to read.
    return size == 0 || std::fread(pBytes->data(), 1, size, pFile) == size;
}

// Shared body of the loaders. `fill` runs only once all `size` bytes are in memory, so a section
// is either taken whole or leaves the record unchanged. A short read has still moved the file
// position, so loading cannot simply go on with the next section.
template <typename Fill>
int fieldLoad(FILE* pFile, sQEL_FIELD_PROP* pProp, std::size_t size, Fill fill)
{
    std::vector<std::uint8_t> bytes;
    if (pProp == nullptr || !fieldReadSection(pFile, size, &bytes))
        return 0;
    FieldSectionReader in(std::move(bytes));
    fill(in, *pProp);
    return 1;
}

// Shared body of the savers. The section's length is whatever `emit` puts in, so it has to add up
// to the size the matching loader asks for.
template <typename Emit>
int fieldSave(FILE* pFile, const sQEL_FIELD_PROP* pProp, Emit emit)
{
    if (pProp == nullptr)
        return 0;
    FieldSectionWriter out;
    emit(out, *pProp);
    return out.Flush(pFile);
}

// Turns a negative count into 0; a plain cast to size_t would make it a huge number and ask for a
// huge buffer.
std::size_t fieldTiles(int iTiles)
{
    return iTiles > 0 ? static_cast<std::size_t>(iTiles) : 0;
}

} // namespace

// Repeated calls keep the first instance, so callers may run this before each use, as
// CQelWorldField does.
void CQelWorldFieldInfo::CreateInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new CQelWorldFieldInfo;
}

// Null until CreateInstance has run, and again after DestroyInstance.
CQelWorldFieldInfo* CQelWorldFieldInfo::GetInstance()
{
    return s_pInstance;
}

void CQelWorldFieldInfo::DestroyInstance()
{
    delete s_pInstance;
    // Cleared so that a later CreateInstance makes a new instance and a second destroy deletes
    // null, which does nothing.
    s_pInstance = nullptr;
}

int CQelWorldFieldInfo::FieldNameLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // The 64 is the length of m_acName, which Text takes from the array's type.
    return fieldLoad(pFile, pProp, 64, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) { in.Text(p.m_acName); });
}

// Four bytes per tile, so 4096 tiles take 16384 bytes.
int CQelWorldFieldInfo::FieldBitPropLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldLoad(pFile, pProp, tiles * 4, [tiles](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        // Indoor fields keep no tile arrays: the bytes are passed over.
        for (std::size_t i = 0; i < tiles; ++i) {
            // Read before the bounds test, so the reader moves on even for a tile the record has
            // no room for.
            const std::uint32_t v = in.U32();
            if (i < p.m_pBitProp.size())
                p.m_pBitProp[i] = v;
        }
    });
}

int CQelWorldFieldInfo::FieldFogLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // 4 colour bytes and two floats make the 12.
    return fieldLoad(pFile, pProp, 12, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        in.Colour(p.m_FogColor);
        p.m_fFogNear = in.F32();
        p.m_fFogFar = in.F32();
    });
}

int CQelWorldFieldInfo::FieldSkyLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // The 62 bytes depend on the number of sky colours and the lengths of the three texture names
    // in the record; changing one of those arrays means changing this size and kSectionBytes too.
    return fieldLoad(pFile, pProp, 62, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.m_iBaseSkyMode = in.I32();
        for (RwRGBA& colour : p.m_aSkyColor)
            in.Colour(colour);
        p.m_fSkyParam = in.F32();
        in.Text(p.m_acBaseSkyTex);
        p.m_fBaseSkySpeed = in.F32();
        in.Text(p.m_acBlendedTex[0]);
        in.Text(p.m_acBlendedTex[1]);
        p.m_afBlendedTexSpeed[0] = in.F32();
        p.m_afBlendedTexSpeed[1] = in.F32();
    });
}

int CQelWorldFieldInfo::FieldRealLightLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // 16 bytes of ambient colour, then three lights of 16 for the colour and 12 for the angle: 16
    // + 3 x 28 = 100.
    return fieldLoad(pFile, pProp, 100, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        in.Real(p.m_AmbientColor);
        for (int light = 0; light < 3; ++light) {
            in.Real(p.m_aDirLightColor[light]);
            p.m_avDirLightAngle[light] = in.V3();
        }
    });
}

int CQelWorldFieldInfo::FieldBGMLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // Two ids take 8 bytes, and the shared ids fill the other 20, which is five of them.
    return fieldLoad(pFile, pProp, 28, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.m_iBgmId = in.I32();
        p.m_iEnvSoundId = in.I32();
        for (std::int32_t& id : p.m_aiShareBgmId)
            id = in.I32();
    });
}

int CQelWorldFieldInfo::FieldBloomLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 4, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) { p.m_fMonoFactor = in.F32(); });
}

// The 90 bytes are shared by all entries of m_aPlanet, each made of a position, a scale, a
// fixed-length name and a 4-byte flag.
int CQelWorldFieldInfo::FieldPlanetLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 90, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (sQEL_PLANET& planet : p.m_aPlanet) {
            planet.m_vPos = in.V3();
            planet.m_fScale = in.F32();
            in.Text(planet.m_acTexName);
            planet.m_bLensFlare = in.I32();
        }
    });
}

int CQelWorldFieldInfo::FieldSpecularLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // 12 + 4 + 4 + 1 + 4 = 25. The single intensity byte leaves the flag after it at an odd
    // offset, which does not matter as values are built byte by byte.
    return fieldLoad(pFile, pProp, 25, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.m_Specular.m_vDirection = in.V3();
        p.m_Specular.m_fViewWidth = in.F32();
        p.m_Specular.m_fViewHeight = in.F32();
        p.m_Specular.m_byIntensity = in.U8();
        p.m_Specular.m_bEnable = in.I32();
    });
}

// One byte per tile. With the four of the bit section this makes the 5 bytes per tile in
// GetPropFileSize. Tiles beyond the record's array are read and dropped.
int CQelWorldFieldInfo::FieldWorldMaterialLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldLoad(pFile, pProp, tiles, [tiles](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::size_t i = 0; i < tiles; ++i) {
            const std::uint8_t v = in.U8();
            if (i < p.m_pWorldMaterial.size())
                p.m_pWorldMaterial[i] = v;
        }
    });
}

int CQelWorldFieldInfo::FieldColorLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 4, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) { in.Colour(p.m_FieldColor); });
}

int CQelWorldFieldInfo::FieldWeatherLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // Five 4-byte ids; the loop takes its count from the record's array, which has to stay in step
    // with the 20.
    return fieldLoad(pFile, pProp, 20, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::int32_t& id : p.m_aiWeatherId)
            id = in.I32();
    });
}

int CQelWorldFieldInfo::FieldHeatHazeLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // Four floats and a flag stored as a full 4-byte integer.
    return fieldLoad(pFile, pProp, 20, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.m_HeatHaze.m_fSpeed = in.F32();
        p.m_HeatHaze.m_fExtent = in.F32();
        p.m_HeatHaze.m_fExtentRand = in.F32();
        p.m_HeatHaze.m_fScale = in.F32();
        p.m_HeatHaze.m_bEnable = in.I32();
    });
}

int CQelWorldFieldInfo::FieldNameSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) { out.Text(p.m_acName); });
}

// Writes `iTiles` values whatever the array holds: missing tiles become 0 and surplus ones are
// left out. The section's length then depends on the count alone, as the loader assumes.
int CQelWorldFieldInfo::FieldBitPropSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldSave(pFile, pProp, [tiles](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::size_t i = 0; i < tiles; ++i)
            out.U32(i < p.m_pBitProp.size() ? p.m_pBitProp[i] : 0u);
    });
}

int CQelWorldFieldInfo::FieldFogSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.Colour(p.m_FogColor);
        out.F32(p.m_fFogNear);
        out.F32(p.m_fFogFar);
    });
}

int CQelWorldFieldInfo::FieldSkySaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    // Same order as FieldSkyLoadFromFile. Two fields swapped in just one of them would still load
    // without an error, but with wrong values.
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.I32(p.m_iBaseSkyMode);
        for (const RwRGBA& colour : p.m_aSkyColor)
            out.Colour(colour);
        out.F32(p.m_fSkyParam);
        out.Text(p.m_acBaseSkyTex);
        out.F32(p.m_fBaseSkySpeed);
        out.Text(p.m_acBlendedTex[0]);
        out.Text(p.m_acBlendedTex[1]);
        out.F32(p.m_afBlendedTexSpeed[0]);
        out.F32(p.m_afBlendedTexSpeed[1]);
    });
}

int CQelWorldFieldInfo::FieldRealLightSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.Real(p.m_AmbientColor);
        // Colour and angle alternate light by light; they are not stored as two separate arrays.
        for (int light = 0; light < 3; ++light) {
            out.Real(p.m_aDirLightColor[light]);
            out.V3(p.m_avDirLightAngle[light]);
        }
    });
}

int CQelWorldFieldInfo::FieldBGMSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.I32(p.m_iBgmId);
        out.I32(p.m_iEnvSoundId);
        for (std::int32_t id : p.m_aiShareBgmId)
            out.I32(id);
    });
}

int CQelWorldFieldInfo::FieldBloomSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) { out.F32(p.m_fMonoFactor); });
}

int CQelWorldFieldInfo::FieldPlanetSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (const sQEL_PLANET& planet : p.m_aPlanet) {
            out.V3(planet.m_vPos);
            out.F32(planet.m_fScale);
            out.Text(planet.m_acTexName);
            out.I32(planet.m_bLensFlare);
        }
    });
}

int CQelWorldFieldInfo::FieldSpecularSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.V3(p.m_Specular.m_vDirection);
        out.F32(p.m_Specular.m_fViewWidth);
        out.F32(p.m_Specular.m_fViewHeight);
        // One byte, not four: a wider write would shift the flag and every section after this one.
        out.U8(p.m_Specular.m_byIntensity);
        out.I32(p.m_Specular.m_bEnable);
    });
}

// Pads with 0 for missing tiles, so a record without tile arrays still gives a section of `iTiles`
// bytes.
int CQelWorldFieldInfo::FieldWorldMaterialSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldSave(pFile, pProp, [tiles](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::size_t i = 0; i < tiles; ++i)
            out.U8(i < p.m_pWorldMaterial.size() ? p.m_pWorldMaterial[i] : 0);
    });
}

int CQelWorldFieldInfo::FieldColorSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp,
                     [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) { out.Colour(p.m_FieldColor); });
}

int CQelWorldFieldInfo::FieldWeatherSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::int32_t id : p.m_aiWeatherId)
            out.I32(id);
    });
}

int CQelWorldFieldInfo::FieldHeatHazeSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.F32(p.m_HeatHaze.m_fSpeed);
        out.F32(p.m_HeatHaze.m_fExtent);
        out.F32(p.m_HeatHaze.m_fExtentRand);
        out.F32(p.m_HeatHaze.m_fScale);
        out.I32(p.m_HeatHaze.m_bEnable);
    });
}

// && runs the loaders from left to right, and that order is the file's layout. On 0 the sections
// read before the short one stay in the record, and the rest keep what they had.
int CQelWorldFieldInfo::LoadAll(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles)
{
    // Stops at the first short section: later sections cannot be where the file says.
    return FieldNameLoadFromFile(pFile, pProp) && FieldBitPropLoadFromFile(pFile, pProp, iTiles) &&
                   FieldFogLoadFromFile(pFile, pProp) && FieldSkyLoadFromFile(pFile, pProp) &&
                   FieldRealLightLoadFromFile(pFile, pProp) && FieldBGMLoadFromFile(pFile, pProp) &&
                   FieldBloomLoadFromFile(pFile, pProp) && FieldPlanetLoadFromFile(pFile, pProp) &&
                   FieldSpecularLoadFromFile(pFile, pProp) && FieldWorldMaterialLoadFromFile(pFile, pProp, iTiles) &&
                   FieldColorLoadFromFile(pFile, pProp) && FieldWeatherLoadFromFile(pFile, pProp) &&
                   FieldHeatHazeLoadFromFile(pFile, pProp)
               ? 1
               : 0;
}

// Has to keep the same order as LoadAll. The first failed write ends the chain and leaves a file
// with only its leading sections, so 0 means that the file is incomplete.
int CQelWorldFieldInfo::SaveAll(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles)
{
    return FieldNameSaveIntoFile(pFile, pProp) && FieldBitPropSaveIntoFile(pFile, pProp, iTiles) &&
                   FieldFogSaveIntoFile(pFile, pProp) && FieldSkySaveIntoFile(pFile, pProp) &&
                   FieldRealLightSaveIntoFile(pFile, pProp) && FieldBGMSaveIntoFile(pFile, pProp) &&
                   FieldBloomSaveIntoFile(pFile, pProp) && FieldPlanetSaveIntoFile(pFile, pProp) &&
                   FieldSpecularSaveIntoFile(pFile, pProp) && FieldWorldMaterialSaveIntoFile(pFile, pProp, iTiles) &&
                   FieldColorSaveIntoFile(pFile, pProp) && FieldWeatherSaveIntoFile(pFile, pProp) &&
                   FieldHeatHazeSaveIntoFile(pFile, pProp)
               ? 1
               : 0;
}
