// The shader binary of the bgfx-shaped layer: a stage tag, the uniforms the
// shader uses, and its GLSL text. Written by tools/shaders, read by the
// renderers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "port/bgfx/bgfx.h"

namespace bgfx {

struct ShaderUniformDecl {
    std::string name;
    UniformType::Enum type = UniformType::Vec4;
    uint16_t num = 1;
};

struct ShaderBinary {
    bool fragment = false;
    std::vector<ShaderUniformDecl> uniforms;
    std::string source;
};

std::vector<uint8_t> writeShaderBinary(const ShaderBinary& shader);
// False for anything that is not a whole, well-formed binary.
bool parseShaderBinary(const uint8_t* data, size_t size, ShaderBinary& out);

} // namespace bgfx
