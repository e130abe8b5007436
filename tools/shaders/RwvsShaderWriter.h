// Writes the transform-and-light vertex programs (GLSL 330), one per variant
// static part: transforms, up to 8 lights with material sources, vertex fog,
// texture-coordinate generation and transforms, optional skinning; all read
// from the u_c and u_f uniform arrays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr::shaders {

// Every static part with a valid variant index (480 of them).
std::vector<uint32_t> rwvsPartsStatic();
int rwvsIndiceVariante(uint32_t descriptor);
std::string glslRwvs(uint32_t staticPart);

} // namespace vyr::shaders
