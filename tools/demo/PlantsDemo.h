// The demo's plants: a patch of grass ahead on the left of the start, beyond the crates, its
// blade models and the tiles of the sector that names the set.
#pragma once

#include <string>
#include <vector>

#include "tools/terrain/SectorRecordWriter.h"

namespace vyr_demo {

// The blades' colours, which a test of the drawn world looks for.
inline constexpr unsigned char kGrassColor[3] = {20, 100, 35};
inline constexpr unsigned char kFlowerColor[3] = {240, 120, 200};
// The patch: from (x0, z0) to (x1, z1) on the ground.
inline constexpr float kDemoMeadow[4] = {0.0f, 48.0f, 32.0f, 64.0f};

bool WritePlantsDemo(const std::string& folder);
// The plant sets of the sector whose corner is (x0, z0), of the side and tile size given.
std::vector<vyr::tools::SectorPlantSet> SectorPlants(float x0, float z0, float side, float tile);

} // namespace vyr_demo
