// Blades are prelit boxes, so they need no texture and pass the plants' alpha test as they are.
#include "tools/demo/PlantsDemo.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "tools/engine/PropModelWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

// A failed open makes the write do nothing, and the result is false.
bool WriteModel(const fs::path& path, const vyr::tools::PropModel& model)
{
    // Existing folders are no error, so models can share one; a real failure throws instead of
    // returning false.
    fs::create_directories(path.parent_path());
    const vyr::tools::Bytes bytes = vyr::tools::PropModelWriter::Clump(model);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// A tuft: three thin blades leaning apart.
vyr::tools::PropModel Bush(float height, const unsigned char (&color)[3])
{
    vyr::tools::PropModel bush;
    const std::array<std::uint8_t, 4> c{color[0], color[1], color[2], 255};
    for (int i = 0; i < 3; ++i) {
        // Offsets of -0.25, 0 and 0.25; the middle blade alone also sits 0.1 off in z.
        const float dx = 0.25f * static_cast<float>(i - 1);
        bush.boxes.push_back(vyr::tools::PropBox{
            "blade", {dx, height / 2, 0.1f * static_cast<float>(i % 2)}, {0.04f, height / 2, 0.04f}, c});
    }
    return bush;
}

} // namespace

bool WritePlantsDemo(const std::string& folder)
{
    const fs::path root = fs::path(folder) / "world" / "plant";
    // Stops at the first model that fails, leaving the later ones unwritten.
    return WriteModel(root / "grass_a.dff", Bush(0.9f, kGrassColor)) &&
           WriteModel(root / "grass_b.dff", Bush(0.6f, kGrassColor)) &&
           WriteModel(root / "flower.dff", Bush(0.5f, kFlowerColor));
}

std::vector<vyr::tools::SectorPlantSet> SectorPlants(float x0, float z0, float side, float tile)
{
    vyr::tools::SectorPlantSet grass{1, {}};
    const int bySide = static_cast<int>(side / tile);
    for (int row = 0; row < bySide; ++row)
        for (int col = 0; col < bySide; ++col) {
            // A tile counts by its centre: for a sector at (0, 0) of side 64 and tile 16, row 3
            // has z 56 and columns 0 and 1 have x 8 and 24, giving indexes 12 and 13.
            const float x = x0 + tile * (static_cast<float>(col) + 0.5f);
            const float z = z0 + tile * (static_cast<float>(row) + 0.5f);
            if (x >= kDemoMeadow[0] && x < kDemoMeadow[2] && z >= kDemoMeadow[1] && z < kDemoMeadow[3])
                grass.tiles.push_back(row * bySide + col);
        }
    // A sector clear of the patch gets no set, not one without tiles.
    if (grass.tiles.empty())
        return {};
    return {grass};
}

} // namespace vyr_demo
