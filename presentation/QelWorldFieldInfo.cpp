// CQelWorldFieldInfo: each section read whole into a buffer first, so a
// short file leaves the sections it does not hold at their defaults.
#include "presentation/QelWorldFieldInfo.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "presentation/core/QelFieldProp.h"

// Moves a field's properties between an open file and sQEL_FIELD_PROP as thirteen packed
// little-endian sections. Each loader gives fieldLoad a byte count and a lambda that decodes the
// section; each saver gives fieldSave a lambda that encodes it. LoadAll and SaveAll chain the
// sections in one shared order, and that order is the only thing that tells them apart, since the
// file holds no tags or lengths. The tile count comes from the caller and must be the same for
// saving and loading. The methods use no state of the instance, which is made and deleted
// explicitly.
CQelWorldFieldInfo* CQelWorldFieldInfo::s_pInstance = nullptr;

namespace {

// Little-endian values out of one section's bytes.
class FieldSectionReader
{
public:
    // Takes the bytes of one complete section. The read methods do not check the end of the
    // buffer, so the size passed to fieldLoad must cover everything its lambda reads.
    explicit FieldSectionReader(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    std::uint32_t U32()
    {
        // The lowest byte comes first: 10 27 00 00 gives 0x10 + (0x27 << 8) = 10000, whatever the
        // byte order of the machine.
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(m_bytes[m_at++]) << (8 * i);
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32()
    {
        const std::uint32_t bits = U32();
        float f = 0.0f;
        // Copying the bits keeps the exact float; a cast from the integer would convert its value
        // instead.
        std::memcpy(&f, &bits, 4);
        return f;
    }
    std::uint8_t U8() { return m_bytes[m_at++]; }
    template <std::size_t N> void Text(char (&out)[N])
    {
        std::memcpy(out, m_bytes.data() + m_at, N);
        // The stored text may fill all N bytes without a terminator, so the last byte is
        // overwritten and at most N - 1 characters survive.
        out[N - 1] = '\0';
        m_at += N;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// Collects one section in memory, in the format FieldSectionReader takes apart, so that it reaches
// the file in a single write.
class FieldSectionWriter
{
public:
    void U32(std::uint32_t v)
    {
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
    template <std::size_t N> void Text(const char (&text)[N])
    {
        // Stops at the terminator, or at N - 1 characters, and fills the rest with zeros. "abc" in
        // a 64-byte field becomes 3 characters and 61 zeros, so the section keeps its width and no
        // stale bytes after the terminator are written.
        const std::size_t length = strnlen(text, N - 1);
        m_bytes.insert(m_bytes.end(), text, text + length);
        m_bytes.insert(m_bytes.end(), N - length, 0);
    }
    int Flush(FILE* pFile) const
    {
        // A section without bytes, such as the tile data of a field with no tiles, counts as
        // written; returning 0 here would make SaveAll stop.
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
    // A null file fails even for an empty section, because this test comes before the one on size.
    if (pFile == nullptr)
        return false;
    pBytes->resize(size);
    // An indoor record has no per-tile sections: nothing to read.
    return size == 0 || std::fread(pBytes->data(), 1, size, pFile) == size;
}

// Decodes only after the whole section has been read, so a short file never leaves a section half
// filled in pProp. A null pProp is refused before the read and the file position does not move.
template <typename Fill> int fieldLoad(FILE* pFile, sQEL_FIELD_PROP* pProp, std::size_t size, Fill fill)
{
    std::vector<std::uint8_t> bytes;
    if (pProp == nullptr || !fieldReadSection(pFile, size, &bytes))
        return 0;
    FieldSectionReader in(std::move(bytes));
    fill(in, *pProp);
    return 1;
}

// Encodes the section, then writes it. No size is stated on this side: what emit puts out has to
// add up to the figure the matching loader passes to fieldLoad.
template <typename Emit> int fieldSave(FILE* pFile, const sQEL_FIELD_PROP* pProp, Emit emit)
{
    if (pProp == nullptr)
        return 0;
    FieldSectionWriter out;
    emit(out, *pProp);
    return out.Flush(pFile);
}

std::size_t fieldTiles(int iTiles)
{
    // A negative count becomes 0; cast directly to std::size_t, -1 would turn into an enormous
    // section size.
    return iTiles > 0 ? static_cast<std::size_t>(iTiles) : 0;
}

} // namespace

void CQelWorldFieldInfo::CreateInstance()
{
    // A second call keeps the existing instance. GetInstance returns null before the first call
    // and again after DestroyInstance.
    if (s_pInstance == nullptr)
        s_pInstance = new CQelWorldFieldInfo;
}

CQelWorldFieldInfo* CQelWorldFieldInfo::GetInstance()
{
    return s_pInstance;
}

void CQelWorldFieldInfo::DestroyInstance()
{
    delete s_pInstance;
    // Clearing the pointer lets CreateInstance make a new object later and makes a repeated
    // DestroyInstance harmless, as deleting null does nothing.
    s_pInstance = nullptr;
}

int CQelWorldFieldInfo::FieldNameLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 64, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) { in.Text(p.strName); });
}

// Reads four bytes per tile and stores only those that have a place in vecBitProp, which is not
// resized here. With iTiles 100 and an empty vector, 400 bytes are consumed and nothing is stored,
// so the next section still starts in the right place. Entries past iTiles keep their values.
int CQelWorldFieldInfo::FieldBitPropLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldLoad(pFile, pProp, tiles * 4, [tiles](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        // Indoor fields keep no tile arrays: the bytes are passed over.
        for (std::size_t i = 0; i < tiles; ++i) {
            const std::uint32_t v = in.U32();
            if (i < p.vecBitProp.size())
                p.vecBitProp[i] = v;
        }
    });
}

int CQelWorldFieldInfo::FieldFogLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 12, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.clrFog = in.U32();
        p.fFogNear = in.F32();
        p.fFogFar = in.F32();
    });
}

int CQelWorldFieldInfo::FieldSkyLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // The five 32-bit values take 20 of the 62 bytes, so the colours and the three texture names
    // must fit in the other 42. Changing the length of any of those arrays changes the file
    // format.
    return fieldLoad(pFile, pProp, 62, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.iSkyType = in.I32();
        for (auto& colour : p.clrSky)
            for (std::uint8_t& c : colour)
                c = in.U8();
        p.iSkyValue0 = in.I32();
        in.Text(p.strSkyTex0);
        p.iSkyValue1 = in.I32();
        in.Text(p.strSkyTex1);
        in.Text(p.strSkyTex2);
        p.iSkyValue2 = in.I32();
        p.iSkyValue3 = in.I32();
    });
}

int CQelWorldFieldInfo::FieldRealLightLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // The 100 bytes are 25 floats: the ambient colour, then for each of the three lights its
    // colour followed by its direction. With four floats to a colour and three to a direction that
    // is 16 + 3 * (16 + 12) = 100.
    return fieldLoad(pFile, pProp, 100, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (float& c : p.clrAmbient)
            c = in.F32();
        for (int light = 0; light < 3; ++light) {
            for (float& c : p.clrLight[light])
                c = in.F32();
            for (float& a : p.vLightDir[light])
                a = in.F32();
        }
    });
}

int CQelWorldFieldInfo::FieldBGMLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // 28 bytes hold seven 32-bit ids.
    return fieldLoad(pFile, pProp, 28, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::int32_t& id : p.iBGM)
            id = in.I32();
    });
}

int CQelWorldFieldInfo::FieldBloomLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 4, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) { p.fBloom = in.F32(); });
}

int CQelWorldFieldInfo::FieldPlanetLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // All planets share one 90-byte section, so a file that ends inside the last record leaves the
    // first planet untouched as well.
    return fieldLoad(pFile, pProp, 90, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (sQEL_FIELD_PLANET& planet : p.sPlanet) {
            planet.iValue = in.I32();
            for (float& f : planet.fValue)
                f = in.F32();
            in.Text(planet.strTexture);
            planet.iFlag = in.I32();
        }
    });
}

int CQelWorldFieldInfo::FieldSpecularLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    // The values are packed without padding: 4 + 1 + 4 bytes for the single values leave 16 of the
    // 25 for fSpecular. The lone byte puts iSpecularFlag at an odd offset, which does not matter
    // because U32 assembles it byte by byte.
    return fieldLoad(pFile, pProp, 25, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        p.iSpecularValue = in.I32();
        for (float& f : p.fSpecular)
            f = in.F32();
        p.bySpecular = in.U8();
        p.iSpecularFlag = in.I32();
    });
}

// Works like the bit properties but with one byte per tile; the surplus is consumed and dropped
// when vecMaterial is shorter than iTiles.
int CQelWorldFieldInfo::FieldWorldMaterialLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldLoad(pFile, pProp, tiles, [tiles](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::size_t i = 0; i < tiles; ++i) {
            const std::uint8_t v = in.U8();
            if (i < p.vecMaterial.size())
                p.vecMaterial[i] = v;
        }
    });
}

int CQelWorldFieldInfo::FieldColorLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 4, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::uint8_t& c : p.clrField)
            c = in.U8();
    });
}

int CQelWorldFieldInfo::FieldWeatherLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 20, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::int32_t& id : p.iWeather)
            id = in.I32();
    });
}

int CQelWorldFieldInfo::FieldHeatHazeLoadFromFile(FILE* pFile, sQEL_FIELD_PROP* pProp)
{
    return fieldLoad(pFile, pProp, 20, [](FieldSectionReader& in, sQEL_FIELD_PROP& p) {
        for (std::int32_t& v : p.iHeatHaze)
            v = in.I32();
    });
}

int CQelWorldFieldInfo::FieldNameSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) { out.Text(p.strName); });
}

// Writes exactly iTiles entries, with 0 for those vecBitProp does not hold. Three tiles and a
// vector of two give 12 bytes, the last four zero, so a loader using the same count stays aligned.
int CQelWorldFieldInfo::FieldBitPropSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldSave(pFile, pProp, [tiles](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::size_t i = 0; i < tiles; ++i)
            out.U32(i < p.vecBitProp.size() ? p.vecBitProp[i] : 0u);
    });
}

// The fields must go out in the order FieldFogLoadFromFile reads them; swapping near and far on
// one side alone would load without an error but with the values exchanged. The same holds for
// each pair of methods here.
int CQelWorldFieldInfo::FieldFogSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.U32(p.clrFog);
        out.F32(p.fFogNear);
        out.F32(p.fFogFar);
    });
}

int CQelWorldFieldInfo::FieldSkySaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.I32(p.iSkyType);
        for (const auto& colour : p.clrSky)
            for (std::uint8_t c : colour)
                out.U8(c);
        out.I32(p.iSkyValue0);
        out.Text(p.strSkyTex0);
        out.I32(p.iSkyValue1);
        out.Text(p.strSkyTex1);
        out.Text(p.strSkyTex2);
        out.I32(p.iSkyValue2);
        out.I32(p.iSkyValue3);
    });
}

int CQelWorldFieldInfo::FieldRealLightSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (float c : p.clrAmbient)
            out.F32(c);
        // Colour and direction alternate light by light, as in the loader, rather than three
        // colours followed by three directions.
        for (int light = 0; light < 3; ++light) {
            for (float c : p.clrLight[light])
                out.F32(c);
            for (float a : p.vLightDir[light])
                out.F32(a);
        }
    });
}

int CQelWorldFieldInfo::FieldBGMSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::int32_t id : p.iBGM)
            out.I32(id);
    });
}

int CQelWorldFieldInfo::FieldBloomSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) { out.F32(p.fBloom); });
}

int CQelWorldFieldInfo::FieldPlanetSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (const sQEL_FIELD_PLANET& planet : p.sPlanet) {
            out.I32(planet.iValue);
            for (float f : planet.fValue)
                out.F32(f);
            out.Text(planet.strTexture);
            out.I32(planet.iFlag);
        }
    });
}

int CQelWorldFieldInfo::FieldSpecularSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        out.I32(p.iSpecularValue);
        for (float f : p.fSpecular)
            out.F32(f);
        out.U8(p.bySpecular);
        out.I32(p.iSpecularFlag);
    });
}

// Entries missing from vecMaterial are written as 0 to keep the section at one byte per tile.
int CQelWorldFieldInfo::FieldWorldMaterialSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp, int iTiles)
{
    const std::size_t tiles = fieldTiles(iTiles);
    return fieldSave(pFile, pProp, [tiles](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::size_t i = 0; i < tiles; ++i)
            out.U8(i < p.vecMaterial.size() ? p.vecMaterial[i] : 0);
    });
}

int CQelWorldFieldInfo::FieldColorSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::uint8_t c : p.clrField)
            out.U8(c);
    });
}

int CQelWorldFieldInfo::FieldWeatherSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::int32_t id : p.iWeather)
            out.I32(id);
    });
}

int CQelWorldFieldInfo::FieldHeatHazeSaveIntoFile(FILE* pFile, const sQEL_FIELD_PROP* pProp)
{
    return fieldSave(pFile, pProp, [](FieldSectionWriter& out, const sQEL_FIELD_PROP& p) {
        for (std::int32_t v : p.iHeatHaze)
            out.I32(v);
    });
}

// Reads the sections in file order; the sizes add up to 429 fixed bytes plus 5 per tile, so 100
// tiles take 929 bytes. A result of 0 does not undo anything: the sections read before the failing
// one stay in pProp. A new section has to be added at the same place here and in SaveAll.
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

// Stops at the first section that fails, leaving the earlier ones already written to the stream. A
// result of 1 means the stream took all the bytes; buffered data can still fail to reach the disk
// when the caller flushes or closes it.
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
