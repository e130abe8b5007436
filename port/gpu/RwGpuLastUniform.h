// The value last handed to bgfx for one of the layer's own uniforms, so a
// draw whose value is unchanged skips the call (bgfx would drop it anyway).
#pragma once

#include <cstdint>
#include <cstring>

#include "port/bgfx/bgfx.h"

namespace rwgpu {

template <unsigned Floats>
struct LastUniform {
    float valor[Floats] = {};
    bool valid = false;

    // Compared bit for bit, as bgfx compares what it keeps.
    void send(bgfx::UniformHandle handle, const float* v, uint16_t num)
    {
        if (valid && std::memcmp(valor, v, sizeof(valor)) == 0)
            return;
        std::memcpy(valor, v, sizeof(valor));
        valid = true;
        bgfx::setUniform(handle, v, num);
    }
    // A new handle starts with nothing kept on the bgfx side.
    void olvidar() { valid = false; }
};

} // namespace rwgpu
