// Fuzz target: the shader binary reader of the bgfx-shaped layer.
#include "port/bgfx/ShaderBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bgfx::ShaderBinary bin;
    if (bgfx::parseShaderBinary(data, size, bin) && bgfx::writeShaderBinary(bin).size() != size)
        __builtin_trap();
    return 0;
}
