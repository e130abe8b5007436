// Software decoder of two-dimensional ASTC LDR blocks. Constant-colour
// (void-extent) blocks are decoded; every other block mode is not decoded
// yet and is filled as an error block (opaque magenta).
#include "port/gpu/texload.h"

#include <cstring>

namespace {

constexpr uint8_t kMagenta[4] = {255, 0, 255, 255};

// Returns false for an error block.
bool bloqueVacio(const uint8_t* b, uint8_t color[4])
{
    if ((b[1] & 0x02) != 0)
        return false; // HDR void extent
    if ((b[1] & 0x0C) != 0x0C)
        return false;
    uint64_t bajo = 0;
    for (int i = 0; i < 8; ++i)
        bajo |= uint64_t(b[i]) << (8 * i);
    const uint32_t s0 = uint32_t(bajo >> 12) & 0x1FFF, s1 = uint32_t(bajo >> 25) & 0x1FFF;
    const uint32_t t0 = uint32_t(bajo >> 38) & 0x1FFF, t1 = uint32_t(bajo >> 51) & 0x1FFF;
    const bool todosUnos = s0 == 0x1FFF && s1 == 0x1FFF && t0 == 0x1FFF && t1 == 0x1FFF;
    if (!todosUnos && !(s0 < s1 && t0 < t1))
        return false;
    for (int c = 0; c < 4; ++c)
        color[c] = b[8 + 2 * c + 1];
    return true;
}

} // namespace

int tl_decodificar_astc(uint32_t blockWidth, uint32_t blockHeight, const texload_nivel* level, uint8_t* destination)
{
    if (blockWidth < 2 || blockWidth > 12 || blockHeight < 2 || blockHeight > 12)
        return TEXLOAD_ARGUMENTO;
    const uint32_t columnas = uint32_t(level->paso_fila / 16);
    bool errores = false;
    uint8_t bloque[12 * 12 * 4];
    for (uint32_t by = 0; by < level->filas_bloque; ++by) {
        for (uint32_t bx = 0; bx < columnas; ++bx) {
            const uint8_t* b = level->datos + by * level->paso_fila + uint64_t(bx) * 16;
            uint8_t color[4];
            const bool vacio = (b[0] & 0xFF) == 0xFC && (b[1] & 0x01) == 0x01;
            if (!(vacio && bloqueVacio(b, color))) {
                std::memcpy(color, kMagenta, 4);
                errores = true;
            }
            for (uint32_t i = 0; i < blockWidth * blockHeight; ++i)
                std::memcpy(bloque + i * 4, color, 4);
            tl_poner_bloque(bloque, blockWidth, blockHeight, bx * blockWidth, by * blockHeight, level->ancho,
                            level->alto, destination);
        }
    }
    return errores ? TEXLOAD_ASTC_ERROR : TEXLOAD_OK;
}
