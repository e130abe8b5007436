// The demo's effect files: the sparks of a blow on its target and the
// streaks that rise round a player who levels up, as line bursts.
#pragma once

#include <cstdint>
#include <vector>

namespace vyr_demo {

std::vector<std::uint8_t> ArchivoEfectosDemo();

} // namespace vyr_demo
