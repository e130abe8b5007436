// FieldPropertyWriter: the thirteen sections in file order.
#include "tools/terrain/FieldPropertyWriter.h"

#include <fstream>
#include <string>

#include "tools/terrain/TerrainBytes.h"

namespace vyr::tools {

std::vector<std::uint8_t> FieldPropertyWriter::Bytes(const sQEL_FIELD_PROP& p, int tiles)
{
    TerrainBytes out;
    out.Text(p.strName, 64);
    for (int i = 0; i < tiles; ++i)
        out.U32(static_cast<std::size_t>(i) < p.vecBitProp.size() ? p.vecBitProp[static_cast<std::size_t>(i)] : 0u);
    out.U32(p.clrFog);
    out.F32(p.fFogNear);
    out.F32(p.fFogFar);
    out.I32(p.iSkyType);
    for (const auto& colour : p.clrSky)
        for (std::uint8_t c : colour)
            out.U8(c);
    out.I32(p.iSkyValue0);
    out.Text(p.strSkyTex0, 10);
    out.I32(p.iSkyValue1);
    out.Text(p.strSkyTex1, 10);
    out.Text(p.strSkyTex2, 10);
    out.I32(p.iSkyValue2);
    out.I32(p.iSkyValue3);
    for (float c : p.clrAmbient)
        out.F32(c);
    for (int light = 0; light < 3; ++light) {
        for (float c : p.clrLight[light])
            out.F32(c);
        for (float a : p.vLightDir[light])
            out.F32(a);
    }
    for (std::int32_t id : p.iBGM)
        out.I32(id);
    out.F32(p.fBloom);
    for (const sQEL_FIELD_PLANET& planet : p.sPlanet) {
        out.I32(planet.iValue);
        for (float f : planet.fValue)
            out.F32(f);
        out.Text(planet.strTexture, 10);
        out.I32(planet.iFlag);
    }
    out.I32(p.iSpecularValue);
    for (float f : p.fSpecular)
        out.F32(f);
    out.U8(p.bySpecular);
    out.I32(p.iSpecularFlag);
    for (int i = 0; i < tiles; ++i)
        out.U8(static_cast<std::size_t>(i) < p.vecMaterial.size() ? p.vecMaterial[static_cast<std::size_t>(i)] : 0);
    for (std::uint8_t c : p.clrField)
        out.U8(c);
    for (std::int32_t id : p.iWeather)
        out.I32(id);
    for (std::int32_t v : p.iHeatHaze)
        out.I32(v);
    return out.Bytes();
}

bool FieldPropertyWriter::Write(const std::filesystem::path& path, const sQEL_FIELD_PROP& prop, int tiles)
{
    const std::vector<std::uint8_t> bytes = Bytes(prop, tiles);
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
