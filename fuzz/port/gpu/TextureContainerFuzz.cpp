// Fuzz target: the DDS and KTX container readers and every level's decode.
#include <cstdint>
#include <cstddef>
#include <vector>

#include "port/gpu/texload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    texload_texture t;
    if (texload_abrir(data, size, &t) != TEXLOAD_OK)
        return 0;
    if (t.consumed > size)
        __builtin_trap();
    std::vector<uint8_t> out;
    for (uint32_t f = 0; f < t.faces; ++f) {
        for (uint32_t m = 0; m < t.mips; ++m) {
            const texload_level& n = t.mip_levels[f][m];
            // The order matters: once the level's size is known not to exceed the input, the
            // subtraction cannot wrap. With 100 input bytes, a 40-byte level may start no later
            // than offset 60.
            if (n.datos < data || n.tamano > size || uint64_t(n.datos - data) > size - n.tamano)
                __builtin_trap();
            const uint64_t bytes = texload_bytes_rgba8(&n);
            // Levels above 64 MiB decoded are skipped; 4096 x 4096 at four bytes a pixel is
            // exactly the limit and still decoded.
            if (bytes > (uint64_t(64) << 20))
                continue;
            out.assign(bytes, 0);
            texload_decodificar_rgba8(&t, f, m, out.data());
        }
    }
    return 0;
}
