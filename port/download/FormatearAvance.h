// The progress line shown under the download title.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

std::string FormatearAvance(int64_t made, int64_t total, double seconds);

} // namespace vyr
