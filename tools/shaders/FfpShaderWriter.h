// Writes GLSL 330 for the GPU layer: the built-in vertex and fragment
// shaders, the fixed-function vertex shader, and one fragment shader per
// fixed-function key (the Direct3D 9 texture-stage cascade the key encodes),
// plus the stage set-ups whose keys the packs carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr::shaders {

// One texture stage as the key stores it (Direct3D 9 operation and argument
// numbers).
struct FfpStage {
    uint32_t colorOp = 1, colorArg1 = 2, colorArg2 = 1, colorArg0 = 1;
    uint32_t alphaOp = 1, alphaArg1 = 2, alphaArg2 = 1, alphaArg0 = 1;
    bool resultTemp = false;
};

// The alpha test's compare function is no part of a permutation: u_rwAlpha carries it with the reference, so
// one program serves every function.
struct FfpConfig {
    std::vector<FfpStage> stages; // active stages only
    bool alphaTest = false;
    uint32_t fogMode = 0; // 0 off, 1 linear, 2 exp, 3 exp2
    bool specular = false;
};

// Key bytes for a set-up, encoded as the GPU layer encodes its state.
std::vector<uint8_t> keyOf(const FfpConfig& config);
// The set-up a key encodes (arguments that the operations do not read are 0).
bool configDe(const std::vector<uint8_t>& key, FfpConfig& out);

std::string glslVsBrusk();
std::string glslFsBrusk(bool pend);
// The fixed-function vertex shader, one variant for each way a vertex is placed: world vertices with the
// user clip planes, world vertices with every plane off, and pre-transformed (screen) vertices.
enum class FfpVertex { Clipped, Unclipped, Transformed };
std::string glslVsFfp(FfpVertex kind);
// The fixed-function vertex shader for screen-space vertices (position, BGRA
// colour and one set of coordinates, the 2-D drawers' vertex).
std::string glslVsFfpScreen();
std::string glslFsFfp(const FfpConfig& config);

// The stage set-ups of the engine, the device and the 2-D and 3-D immediate
// modes, each with every alpha function, fog mode and specular switch.
// Split into the shader pack proper and the pipeline pack.
void keysOfPack(std::vector<FfpConfig>& ps, std::vector<FfpConfig>& pipe);

} // namespace vyr::shaders
