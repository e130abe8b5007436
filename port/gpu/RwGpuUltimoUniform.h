// The value last handed to bgfx for one of the layer's own uniforms, so a
// draw whose value is unchanged skips the call (bgfx would drop it anyway).
#pragma once

#include <cstdint>
#include <cstring>

#include "port/bgfx/bgfx.h"

namespace rwgpu {

template <unsigned Floats>
struct UltimoUniform {
    float valor[Floats] = {};
    bool valido = false;

    // Compared bit for bit, as bgfx compares what it keeps.
    void enviar(bgfx::UniformHandle handle, const float* v, uint16_t num)
    {
        if (valido && std::memcmp(valor, v, sizeof(valor)) == 0)
            return;
        std::memcpy(valor, v, sizeof(valor));
        valido = true;
        bgfx::setUniform(handle, v, num);
    }
    // A new handle starts with nothing kept on the bgfx side.
    void olvidar() { valido = false; }
};

} // namespace rwgpu
