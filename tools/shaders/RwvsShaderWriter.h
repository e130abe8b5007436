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
// A static part with this bit: the form that takes each stage's set as it comes, neither generated nor
// transformed (the GPU layer draws it while u_f asks for no more).
constexpr uint32_t kPlainTexCoords = 0x80000000u;
std::string glslRwvs(uint32_t staticPart);

} // namespace vyr::shaders
