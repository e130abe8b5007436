// The shader binaries embedded in the GPU layer (written by the build's
// shader generator): the built-in programs and the fixed-function vertex
// shaders. Only the GLSL profile exists on this platform.
#pragma once

#include <cstdint>

namespace fijo {
extern const uint8_t vs_brusk_glsl[];
extern const uint32_t vs_brusk_glsl_size;
extern const uint8_t fs_brusk_glsl[];
extern const uint32_t fs_brusk_glsl_size;
} // namespace fijo

namespace pend {
extern const uint8_t fs_brusk_glsl[];
extern const uint32_t fs_brusk_glsl_size;
} // namespace pend

namespace ffp_vs {
extern const uint8_t vs_rwgpu_ffp_glsl[];
extern const uint32_t vs_rwgpu_ffp_glsl_size;
extern const uint8_t vs_rwgpu_ffp_unclipped_glsl[];
extern const uint32_t vs_rwgpu_ffp_unclipped_glsl_size;
extern const uint8_t vs_rwgpu_ffp_transformed_glsl[];
extern const uint32_t vs_rwgpu_ffp_transformed_glsl_size;
extern const uint8_t vs_rwgpu_ffp_screen_glsl[];
extern const uint32_t vs_rwgpu_ffp_screen_glsl_size;
} // namespace ffp_vs
