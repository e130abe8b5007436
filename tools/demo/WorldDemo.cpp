// The world files are made with the terrain writers; the sectors are flat at
// height 0 and lit white, so the ground shows the base texture's own colour.
#include "tools/demo/WorldDemo.h"
#include "tools/demo/SkyDemo.h"
#include "tools/demo/EffectsDemo.h"
#include "tools/demo/SoundDemo.h"
#include "tools/demo/ObjectsDemo.h"
#include "tools/demo/PlantsDemo.h"

#include "tools/demo/WeatherDemo.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/PVSWriter.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

// The GPU layer's writer, with its fast deflate: every test that enters the world writes these pictures.
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr int kTilesBySector = 16;
// The engine world halves the map down to single sectors, so the side is a power of two sectors; the
// tiles are wide enough that the playable area (all but 513 units at each edge) holds the start at 0, 0.
constexpr int kSizeTile = 16;

// Foam round the pond: a ring just above the water across the shore. The ground hides the part of it that
// lies over land, so it shows where the water meets the shore whatever the terrain's triangles do there.
vyr::tools::SectorShoreLine PondFoam()
{
    vyr::tools::SectorShoreLine foam;
    foam.container = "single_0";
    foam.type = 1;
    constexpr int kStretches = 24;
    constexpr float kInside = 7.0f, kOut = 11.5f;
    const float y = kWaterHeight + 0.03f;
    auto point = [&](int i, float r, float v) {
        const float a = 6.2831853f * static_cast<float>(i) / kStretches;
        return vyr::tools::SectorShoreVertex{
            {kPositionPond[0] + r * std::cos(a), y, kPositionPond[2] + r * std::sin(a)},
            0xC0FFFFFFu,
            4.0f * static_cast<float>(i) / kStretches,
            v};
    };
    for (int i = 0; i < kStretches; ++i) {
        const auto a = point(i, kInside, 0.0f), b = point(i, kOut, 1.0f), c = point(i + 1, kInside, 0.0f),
                   d = point(i + 1, kOut, 1.0f);
        foam.points.insert(foam.points.end(), {a, c, b, c, d, b});
    }
    return foam;
}

// A field's four sectors, in the order its file holds them: along x, then along z. The first vertex
// of a sector record is its corner of largest x and smallest z.
std::vector<std::uint8_t> FlatSectors(const sQelWorldParam& world, int field)
{
    vyr::tools::SectorRecordWriter writer(kTilesBySector);
    const std::size_t vertices = static_cast<std::size_t>(world.WorldSectorVertNum) * world.WorldSectorVertNum;
    const float x0 = static_cast<float>(-world.WorldSizeHalf + (field % world.WorldFieldNum) * world.WorldFieldSize);
    const float z0 = static_cast<float>(-world.WorldSizeHalf + (field / world.WorldFieldNum) * world.WorldFieldSize);
    const float side = static_cast<float>(world.WorldSectorSize);
    std::vector<std::uint8_t> fieldBytes;
    for (int i = 0; i < 4; ++i) {
        const float xs = x0 + side * static_cast<float>(i % 2);
        const float zs = z0 + side * static_cast<float>(i / 2);
        vyr::tools::SectorRecord sector;
        sector.baseTexture = "base";
        sector.objects = ObjectsOfSector(xs, zs, side);
        sector.occluders = SectorOccluders(xs, zs, side);
        sector.dojos = SectorDojos(xs, zs, side);
        sector.effects = SectorEffects(xs, zs, side);
        sector.sounds = SectorSounds(xs, zs, side);
        sector.plants = SectorPlants(xs, zs, side, static_cast<float>(kSizeTile));
        const float(&pond)[3] = kPositionPond;
        const bool withPond =
            pond[0] >= xs && pond[0] < xs + side && pond[2] >= zs && pond[2] < zs + side;
        if (withPond) {
            sector.water = vyr::tools::SectorWater{
                kWaterHeight, 4, false, vyr::tools::SectorWaterLook{kWaterColor, 5, 6, 0.0f, 1.0f, kKindWater}};
            sector.shoreLine = PondFoam();
        }
        std::vector<std::uint8_t> one = writer.Bytes(sector);
        const std::size_t heights = writer.Offsets().at("heights");
        std::memset(&one[heights], 0, 12 + 4 * vertices);
        if (withPond) {
            // Vertex (column, row) lies at x = corner x - tile * column, z = corner z + tile * row.
            const int column = static_cast<int>((xs + side - pond[0]) / kSizeTile);
            const int row = static_cast<int>((pond[2] - zs) / kSizeTile);
            const std::size_t at = static_cast<std::size_t>(row * world.WorldSectorVertNum + column);
            std::memcpy(&one[heights + 12 + 4 * at], &kBackgroundPond, 4);
        }
        std::memset(&one[writer.Offsets().at("colours")], 0xFF, 4 * vertices);
        const float corner[3] = {xs + side, 0.0f, zs};
        std::memcpy(&one[heights], corner, sizeof corner);
        fieldBytes.insert(fieldBytes.end(), one.begin(), one.end());
    }
    return fieldBytes;
}

bool WriteTextureBase(const fs::path& folder)
{
    constexpr int kSide = 8;
    std::vector<unsigned char> rgba;
    for (int i = 0; i < kSide * kSide; ++i)
        rgba.insert(rgba.end(), {kTerrainColor[0], kTerrainColor[1], kTerrainColor[2], 255});
    fs::create_directories(folder);
    return WritePngDemo((folder / "base.png").string(), kSide, kSide, rgba.data());
}

} // namespace

bool WritePngDemo(const std::string& path, int width, int height, const unsigned char* rgba)
{
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

bool WriteDiskDemo(const std::string& path, const unsigned char (&color)[3], float core, float ring)
{
    constexpr int kSide = 64;
    std::vector<unsigned char> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (kSide / 2.0f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (kSide / 2.0f) - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            float a = r <= core ? 1.0f : std::fmax(0.0f, 1.0f - (r - core) / (1.0f - core));
            if (r < ring)
                a *= r / ring;
            rgba.insert(rgba.end(), {color[0], color[1], color[2], static_cast<unsigned char>(a * 255.0f)});
        }
    return WritePngDemo(path, kSide, kSide, rgba.data());
}

namespace {

// Every field's properties: the haze, the sky, the sun with its flare (or without), water highlight, sounds and
// rain.
sQEL_FIELD_PROP PropertiesFields(int tiles, bool flare)
{
    sQEL_FIELD_PROP properties = sQEL_FIELD_PROP::Defaults(tiles, true);
    // Its name is a map-name code: the zone and sector the territory notice shows.
    std::snprintf(properties.m_acName, sizeof properties.m_acName, "%u", kCodeNameMap);
    // A pale haze that swallows the ground well before the world's edge.
    properties.m_FogColor = kFogDemo;
    properties.m_fFogNear = 20.0f;
    properties.m_fFogFar = 150.0f;
    properties.m_iBaseSkyMode = 1;
    for (int i = 0; i < 3; ++i)
        properties.m_aSkyColor[i] = kDemoSky[i];
    std::snprintf(properties.m_acBlendedTex[0], sizeof properties.m_acBlendedTex[0], "%s", kDemoClouds);
    properties.m_afBlendedTexSpeed[0] = kDemoCloudTurn;
    sQEL_PLANET sol;
    sol.m_vPos = RwV3d{kSolDemo[0], kSolDemo[1], kSolDemo[2]};
    sol.m_fScale = kSizeSunDemo;
    std::snprintf(sol.m_acTexName, sizeof sol.m_acTexName, "%s", kTextureSunDemo);
    sol.m_bLensFlare = flare ? 1 : 0;
    properties.m_aPlanet[0] = sol;
    // The water's highlight, from the east, fading in on entry.
    sQEL_SPECULAR shine;
    shine.m_vDirection = RwV3d{1.0f, 100.0f, 0.0f};
    shine.m_fViewHeight = 80.0f;
    shine.m_byIntensity = 180;
    shine.m_bEnable = 1;
    properties.m_Specular = shine;
    properties.m_aiWeatherId[0] = kDemoRain;
    properties.m_iBgmId = kMusicFieldDemo;
    properties.m_iEnvSoundId = kAmbientFieldDemo;
    properties.m_aiShareBgmId[0] = kSharedFieldDemo;
    return properties;
}

constexpr int kTilesField = kTilesBySector * 2 * kTilesBySector * 2;

bool WritePropertiesFields(const fs::path& world, bool flare)
{
    const sQEL_FIELD_PROP properties = PropertiesFields(kTilesField, flare);
    for (int field = 0; field < kFieldsBySide * kFieldsBySide; ++field)
        if (!vyr::tools::FieldPropertyWriter::Write(vyr::tools::FieldPropertyWriter::PathOf(world, field), properties,
                                                    kTilesField))
            return false;
    return true;
}

} // namespace

bool WritePVSOpen(const std::string& world, int sectorsBySide)
{
    // No sector hides another: every sector's flag is clear, so the world draws whole, as the demo's
    // open plain should.
    const auto sectors = static_cast<std::size_t>(sectorsBySide) * static_cast<std::size_t>(sectorsBySide);
    return vyr::tools::PVSWriter::Write(world, std::vector<std::optional<vyr::tools::PVSBytes>>(sectors));
}

bool WriteWorldDemo(const std::string& folder)
{
    const fs::path world = fs::path(folder) / "world" / "demo";
    fs::create_directories(world);
    const sQelWorldParam header =
        vyr::tools::WorldHeaderWriter::Outdoor(kFieldsBySide, kTilesBySector, kSizeTile);
    if (!vyr::tools::WorldHeaderWriter::Write(world / "#######.gwp", header) ||
        !WritePropertiesFields(world, true) || !WritePVSOpen(world.string(), header.WorldSectorNum))
        return false;
    for (int field = 0; field < kFieldsBySide * kFieldsBySide; ++field) {
        const std::vector<std::uint8_t> sectors = FlatSectors(header, field);
        const fs::path path = vyr::tools::FieldPropertyWriter::PathOf(world, field);
        std::ofstream f(path.parent_path() / ("wfif" + std::to_string(field)), std::ios::binary);
        f.write(reinterpret_cast<const char*>(sectors.data()), static_cast<std::streamsize>(sectors.size()));
        if (!f)
            return false;
    }
    return WriteTextureBase(fs::path(folder) / "texture" / "verav") && WritePlantsDemo(folder) &&
           WriteWeatherDemo(folder);
}

bool WriteSunWithoutFlare(const std::string& folder)
{
    return WritePropertiesFields(fs::path(folder) / "world" / "demo", false);
}

} // namespace vyr_demo
