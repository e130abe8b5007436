// The backdrop is as large as the demo world (its spots lie up to 475 units
// from the middle), flat, lit white and without fog, so the model shows in its
// own colours; it shares the demo world's base texture.
#include "tools/demo/SelectionBackgroundDemo.h"
#include "tools/demo/WorldDemo.h"

#include "presentation/core/QelFieldProp.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr int kTilesSectorBackground = 16;
constexpr int kTileBackground = 16;
constexpr int kTilesFieldBackground = kTilesSectorBackground * 2 * kTilesSectorBackground * 2;

// The spot shown when no race is (the creation screen's) stands a little higher than the races' own; it
// lies alone in its field, which is raised to it.
constexpr float kPointWithoutRace[3] = {-296.22f, 52.577f, -281.39f};

std::vector<std::uint8_t> FlatSectors(const sQelWorldParam& world, int field)
{
    vyr::tools::SectorRecordWriter writer(kTilesSectorBackground);
    const std::size_t vertices = static_cast<std::size_t>(world.WorldSectorVertNum) * world.WorldSectorVertNum;
    const float x0 = static_cast<float>(-world.WorldSizeHalf + (field % world.WorldFieldNum) * world.WorldFieldSize);
    const float z0 = static_cast<float>(-world.WorldSizeHalf + (field / world.WorldFieldNum) * world.WorldFieldSize);
    const float side = static_cast<float>(world.WorldSectorSize);
    const float fieldSide = static_cast<float>(world.WorldFieldSize);
    const bool withoutRace = kPointWithoutRace[0] >= x0 && kPointWithoutRace[0] < x0 + fieldSide && kPointWithoutRace[2] >= z0 &&
                         kPointWithoutRace[2] < z0 + fieldSide;
    const float height = withoutRace ? kPointWithoutRace[1] : kHeightBackgroundSelection;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 4; ++i) {
        const float xs = x0 + side * static_cast<float>(i % 2);
        const float zs = z0 + side * static_cast<float>(i / 2);
        vyr::tools::SectorRecord sector;
        sector.baseTexture = "base";
        std::vector<std::uint8_t> one = writer.Bytes(sector);
        const std::size_t heights = writer.Offsets().at("heights");
        // The first vertex of a sector record is its corner of largest x and smallest z.
        const float corner[3] = {xs + side, 0.0f, zs};
        std::memcpy(&one[heights], corner, sizeof corner);
        for (std::size_t v = 0; v < vertices; ++v)
            std::memcpy(&one[heights + 12 + 4 * v], &height, 4);
        std::memset(&one[writer.Offsets().at("colours")], 0xFF, 4 * vertices);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

sQEL_FIELD_PROP PropertiesBackground()
{
    sQEL_FIELD_PROP properties = sQEL_FIELD_PROP::Defaults(kTilesFieldBackground, true);
    properties.m_iBaseSkyMode = 1;
    for (int i = 0; i < 3; ++i)
        properties.m_aSkyColor[i] =
            RwRGBA{kSkyBackgroundSelection[0], kSkyBackgroundSelection[1], kSkyBackgroundSelection[2], 255};
    properties.m_FogColor = RwRGBA{kSkyBackgroundSelection[0], kSkyBackgroundSelection[1], kSkyBackgroundSelection[2], 255};
    properties.m_fFogNear = 400.0f;
    properties.m_fFogFar = 900.0f;
    return properties;
}

} // namespace

bool WriteBackgroundSelectionDemo(const std::string& folder)
{
    const fs::path world = fs::path(folder) / "world" / "VYR_Select_Character";
    fs::create_directories(world);
    const sQelWorldParam header =
        vyr::tools::WorldHeaderWriter::Outdoor(kFieldsBySide, kTilesSectorBackground, kTileBackground);
    if (!vyr::tools::WorldHeaderWriter::Write(world / "#######.gwp", header) || !WritePVSOpen(world.string(), header.WorldSectorNum))
        return false;
    const sQEL_FIELD_PROP properties = PropertiesBackground();
    for (int field = 0; field < kFieldsBySide * kFieldsBySide; ++field) {
        const fs::path path = vyr::tools::FieldPropertyWriter::PathOf(world, field);
        if (!vyr::tools::FieldPropertyWriter::Write(path, properties, kTilesFieldBackground))
            return false;
        const std::vector<std::uint8_t> sectors = FlatSectors(header, field);
        std::ofstream f(path.parent_path() / ("wfif" + std::to_string(field)), std::ios::binary);
        f.write(reinterpret_cast<const char*>(sectors.data()), static_cast<std::streamsize>(sectors.size()));
        if (!f)
            return false;
    }
    return true;
}

} // namespace vyr_demo
