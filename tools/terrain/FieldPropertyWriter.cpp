// FieldPropertyWriter: the thirteen sections in file order.
#include "tools/terrain/FieldPropertyWriter.h"

#include <fstream>
#include <string>

#include "tools/terrain/TerrainBytes.h"

namespace vyr::tools {

// Serializes one field property record into a byte vector, section by section, and stores it under
// a world's folder. Position alone identifies a value, so the order of the calls is the format.
// Only the two per-tile arrays vary in length, and the tile count passed in governs both; with 0
// tiles they vanish, which is how the block writer uses it.
std::vector<std::uint8_t> FieldPropertyWriter::Bytes(const sQEL_FIELD_PROP& p, int tiles)
{
    TerrainBytes out;
    auto colour = [&](const RwRGBA& c) { out.U8(c.red), out.U8(c.green), out.U8(c.blue), out.U8(c.alpha); };
    auto real = [&](const RwRGBAReal& c) { out.F32(c.red), out.F32(c.green), out.F32(c.blue), out.F32(c.alpha); };
    auto v3 = [&](RwV3d v) { out.F32(v.x), out.F32(v.y), out.F32(v.z); };
    out.Text(p.m_acName, 64);
    // The tile count, not the vector's size, fixes the length: missing entries become 0 and
    // surplus ones are ignored. With 4 tiles and 3 stored values, the fourth is written as 0.
    for (int i = 0; i < tiles; ++i)
        out.U32(static_cast<std::size_t>(i) < p.m_pBitProp.size() ? p.m_pBitProp[static_cast<std::size_t>(i)] : 0u);
    colour(p.m_FogColor);
    out.F32(p.m_fFogNear);
    out.F32(p.m_fFogFar);
    out.I32(p.m_iBaseSkyMode);
    for (const RwRGBA& c : p.m_aSkyColor)
        colour(c);
    out.F32(p.m_fSkyParam);
    out.Text(p.m_acBaseSkyTex, 10);
    out.F32(p.m_fBaseSkySpeed);
    out.Text(p.m_acBlendedTex[0], 10);
    out.Text(p.m_acBlendedTex[1], 10);
    out.F32(p.m_afBlendedTexSpeed[0]);
    out.F32(p.m_afBlendedTexSpeed[1]);
    real(p.m_AmbientColor);
    for (int light = 0; light < 3; ++light) {
        real(p.m_aDirLightColor[light]);
        v3(p.m_avDirLightAngle[light]);
    }
    out.I32(p.m_iBgmId);
    out.I32(p.m_iEnvSoundId);
    for (std::int32_t id : p.m_aiShareBgmId)
        out.I32(id);
    out.F32(p.m_fMonoFactor);
    for (const sQEL_PLANET& planet : p.m_aPlanet) {
        v3(planet.m_vPos);
        out.F32(planet.m_fScale);
        out.Text(planet.m_acTexName, 10);
        out.I32(planet.m_bLensFlare);
    }
    v3(p.m_Specular.m_vDirection);
    out.F32(p.m_Specular.m_fViewWidth);
    out.F32(p.m_Specular.m_fViewHeight);
    out.U8(p.m_Specular.m_byIntensity);
    out.I32(p.m_Specular.m_bEnable);
    // The second per-tile array follows the same padding rule but takes one U8 per tile, and sits
    // here between the specular and field colour sections.
    for (int i = 0; i < tiles; ++i)
        out.U8(static_cast<std::size_t>(i) < p.m_pWorldMaterial.size() ? p.m_pWorldMaterial[static_cast<std::size_t>(i)]
                                                                       : 0);
    colour(p.m_FieldColor);
    for (std::int32_t id : p.m_aiWeatherId)
        out.I32(id);
    out.F32(p.m_HeatHaze.m_fSpeed);
    out.F32(p.m_HeatHaze.m_fExtent);
    out.F32(p.m_HeatHaze.m_fExtentRand);
    out.F32(p.m_HeatHaze.m_fScale);
    out.I32(p.m_HeatHaze.m_bEnable);
    return out.Bytes();
}

bool FieldPropertyWriter::Write(const std::filesystem::path& path, const sQEL_FIELD_PROP& prop, int tiles)
{
    const std::vector<std::uint8_t> bytes = Bytes(prop, tiles);
    // The stream makes no folders, so they must exist before it opens. A folder error throws,
    // while a failed open or write returns false.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::filesystem::path FieldPropertyWriter::PathOf(const std::filesystem::path& world, int field)
{
    const std::string n = std::to_string(field);
    return world / "fields" / ("wfif" + n) / ("wfpf" + n);
}

} // namespace vyr::tools
