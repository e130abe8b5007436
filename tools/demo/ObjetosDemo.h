// The demo's placed objects: a house and a door near the start, their models,
// the records of the object property set and where the world places them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/terrain/SectorRecordWriter.h"

namespace vyr_demo {

// The house's colour and place, which a test of the drawn world looks for.
inline constexpr unsigned char kColorCasa[3] = {200, 60, 40};
inline constexpr float kPosicionCasa[3] = {-5.0f, 0.0f, 18.0f};

// The models (and the door's swing) under the data folder.
bool EscribirObjetosDemo(const std::string& carpeta);
// The object property set's records.
std::vector<std::vector<std::uint8_t>> RegistrosObjetosDemo();
// The objects of the sector that holds the point (x, z); none elsewhere.
std::vector<vyr::tools::SectorObject> ObjetosDelSector(float x0, float z0, float lado);

} // namespace vyr_demo
