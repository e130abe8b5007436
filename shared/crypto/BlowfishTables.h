// Blowfish's published initial constants.
#pragma once

#include <cstdint>

namespace blowfish_tables {

extern const uint32_t kPiP[18];
extern const uint32_t kPiS[4][256];

} // namespace blowfish_tables
