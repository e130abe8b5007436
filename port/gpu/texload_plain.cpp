// Software decoders of the uncompressed texel formats and of BC1-BC3, to
// RGBA8. The BC colour mixes come from precomputed tables.
#include "port/gpu/texload.h"

#include <array>
#include <cstring>

namespace {

// Converts plain texels and BC blocks to RGBA8, with integer rounding to nearest and halves going
// up. The tables are built from this function at compile time and hold each expansion or mix of
// raw 5-bit and 6-bit fields, so a value is rounded once and not first expanded and then mixed.
// Plain formats are read texel by texel straight into the destination. BC blocks go through a 4 x
// 4 buffer, where blockColor writes four channels and an alpha function may then replace the
// fourth.
constexpr uint8_t round(uint32_t num, uint32_t den)
{
    return uint8_t((2 * num + den) / (2 * den));
}

// Maps 0 .. N onto 0 .. 255 with both ends exact; for N = 31, 16 becomes 132.
template <unsigned N>
constexpr std::array<uint8_t, N + 1> expansion()
{
    std::array<uint8_t, N + 1> t{};
    for (unsigned i = 0; i <= N; ++i)
        t[i] = round(i * 255, N);
    return t;
}

// floor(num / den + 0.5) in integers.
template <unsigned N, unsigned WeightX, unsigned Divisor>
constexpr std::array<std::array<uint8_t, N + 1>, N + 1> blend()
{
    // Entry [x][y] is the mix (WeightX * x + y) / Divisor of two raw fields, scaled to 255. With
    // weights 2 and 1 the order of the indices matters: [31][0] is 170 and [0][31] is 85.
    std::array<std::array<uint8_t, N + 1>, N + 1> t{};
    for (unsigned x = 0; x <= N; ++x)
        for (unsigned y = 0; y <= N; ++y)
            t[x][y] = round((WeightX * x + y) * 255, Divisor * N);
    return t;
}

constexpr std::array<std::array<uint8_t, 32>, 32> blendM5()
{
    auto t = blend<31, 1, 2>();
    // Fields that add up to 31 mix to exactly 127.5, which blend rounds to 128. These four pairs,
    // in either order, are set to 127 instead; other such pairs, like 0 and 31, stay at 128.
    constexpr unsigned pairs[4][2] = {{2, 29}, {6, 25}, {10, 21}, {14, 17}};
    for (auto& p : pairs)
        t[p[0]][p[1]] = t[p[1]][p[0]] = 127;
    return t;
}

} // namespace

constexpr auto TL_BC_E5 = expansion<31>();
constexpr auto TL_BC_E6 = expansion<63>();
constexpr auto TL_BC_T5 = blend<31, 2, 3>();
constexpr auto TL_BC_T6 = blend<63, 2, 3>();
constexpr auto TL_BC_M5 = blendM5();
constexpr auto TL_BC_M6 = blend<63, 1, 2>();

namespace {

void blockColor(const uint8_t* b, uint8_t out[16][4])
{
    const uint32_t c0 = b[0] | b[1] << 8, c1 = b[2] | b[3] << 8;
    const uint32_t r0 = c0 >> 11, g0 = (c0 >> 5) & 63, b0 = c0 & 31;
    const uint32_t r1 = c1 >> 11, g1 = (c1 >> 5) & 63, b1 = c1 & 31;
    uint8_t palette[4][4] = {
        {TL_BC_E5[r0], TL_BC_E6[g0], TL_BC_E5[b0], 255},
        {TL_BC_E5[r1], TL_BC_E6[g1], TL_BC_E5[b1], 255},
    };
    // The order of the endpoints, compared as 16-bit numbers, selects the palette: two
    // thirds-mixes when c0 is greater, otherwise a midpoint and an all-zero entry. Equal endpoints
    // take the second way.
    if (c0 > c1) {
        const uint8_t c2[4] = {TL_BC_T5[r0][r1], TL_BC_T6[g0][g1], TL_BC_T5[b0][b1], 255};
        // Swapping the indices reuses the same table for the mix that leans towards the second
        // endpoint.
        const uint8_t c3[4] = {TL_BC_T5[r1][r0], TL_BC_T6[g1][g0], TL_BC_T5[b1][b0], 255};
        std::memcpy(palette[2], c2, 4);
        std::memcpy(palette[3], c3, 4);
    } else {
        const uint8_t c2[4] = {TL_BC_M5[r0][r1], TL_BC_M6[g0][g1], TL_BC_M5[b0][b1], 255};
        std::memcpy(palette[2], c2, 4);
        std::memset(palette[3], 0, 4);
    }
    const uint32_t indices = tl_le32(b + 4);
    // Two bits per texel, row by row, with texel 0 in the lowest bits.
    for (unsigned i = 0; i < 16; ++i)
        std::memcpy(out[i], palette[(indices >> (2 * i)) & 3], 4);
}

void alphaBc2(const uint8_t* b, uint8_t out[16][4])
{
    for (unsigned i = 0; i < 16; ++i)
        out[i][3] = uint8_t(((b[i / 2] >> (4 * (i & 1))) & 15) * 17);
}

void alphaBc3(const uint8_t* b, uint8_t out[16][4])
{
    const uint32_t a0 = b[0], a1 = b[1];
    uint8_t values[8] = {uint8_t(a0), uint8_t(a1)};
    // A greater first value gives six steps in between: 255 and 0 start with (6 * 255 + 3) / 7 =
    // 219. Otherwise, also when they are equal, there are four steps, and the last two entries are
    // fixed at 0 and 255.
    if (a0 > a1) {
        for (unsigned k = 1; k <= 6; ++k)
            values[1 + k] = uint8_t(((7 - k) * a0 + k * a1 + 3) / 7);
    } else {
        for (unsigned k = 1; k <= 4; ++k)
            values[1 + k] = uint8_t(((5 - k) * a0 + k * a1 + 2) / 5);
        values[6] = 0;
        values[7] = 255;
    }
    // The sixteen 3-bit indices fill 48 bits and cross byte borders, so the six bytes are joined
    // first.
    uint64_t bits = 0;
    for (unsigned i = 0; i < 6; ++i)
        bits |= uint64_t(b[2 + i]) << (8 * i);
    for (unsigned i = 0; i < 16; ++i)
        out[i][3] = values[(bits >> (3 * i)) & 7];
}

void uncompressedTexel(uint32_t format, const uint8_t* s, uint8_t* d)
{
    // Two-byte texels are little-endian, so the masks below apply to the assembled word and not to
    // single bytes.
    const uint32_t v = TL_FORMATS[format].block_bytes == 2 ? uint32_t(s[0] | s[1] << 8) : s[0];
    auto put = [d](uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        d[0] = uint8_t(r);
        d[1] = uint8_t(g);
        d[2] = uint8_t(b);
        d[3] = uint8_t(a);
    };
    switch (format) {
    // The names list channels from the highest byte down, so in memory blue comes first and alpha
    // last.
    case TL_A8R8G8B8: put(s[2], s[1], s[0], s[3]); break;
    case TL_X8R8G8B8: put(s[2], s[1], s[0], 255); break;
    case TL_A8B8G8R8:
    case TL_RGBA8: put(s[0], s[1], s[2], s[3]); break;
    case TL_X8B8G8R8: put(s[0], s[1], s[2], 255); break;
    case TL_R8G8B8: put(s[2], s[1], s[0], 255); break;
    case TL_R5G6B5: put(TL_BC_E5[v >> 11], TL_BC_E6[(v >> 5) & 63], TL_BC_E5[v & 31], 255); break;
    case TL_A1R5G5B5:
    case TL_X1R5G5B5:
        // The condition of ?: covers the whole || expression: the X format is opaque whatever its
        // top bit holds, and the A format has alpha 0 or 255.
        put(TL_BC_E5[(v >> 10) & 31], TL_BC_E5[(v >> 5) & 31], TL_BC_E5[v & 31],
            format == TL_X1R5G5B5 || (v & 0x8000) ? 255 : 0);
        break;
    case TL_A4R4G4B4:
    case TL_X4R4G4B4:
        put(((v >> 8) & 15) * 17, ((v >> 4) & 15) * 17, (v & 15) * 17, format == TL_A4R4G4B4 ? (v >> 12) * 17 : 255);
        break;
    case TL_A8: put(0, 0, 0, s[0]); break;
    case TL_L8: put(s[0], s[0], s[0], 255); break;
    case TL_A8L8: put(s[0], s[0], s[0], s[1]); break;
    }
}

} // namespace

int tl_decodificar_plano(uint32_t format, const texload_level* level, uint8_t* destination)
{
    if (format < TL_A8R8G8B8 || format > TL_RGBA8)
        return TEXLOAD_FORMAT;
    const uint32_t step = TL_FORMATS[format].block_bytes;
    for (uint32_t y = 0; y < level->alto; ++y) {
        // Source rows follow the pitch, while destination rows are packed at width * 4 bytes. The
        // 64-bit casts keep the offsets of large images from wrapping.
        const uint8_t* fila = level->datos + uint64_t(y) * level->row_pitch;
        uint8_t* output = destination + uint64_t(y) * level->ancho * 4;
        for (uint32_t x = 0; x < level->ancho; ++x)
            uncompressedTexel(format, fila + x * step, output + x * 4);
    }
    return TEXLOAD_OK;
}

int tl_decodificar_bc(uint32_t format, const texload_level* level, uint8_t* destination)
{
    const uint32_t tamano = TL_FORMATS[format].block_bytes;
    const uint32_t columns = uint32_t(level->row_pitch / tamano);
    for (uint32_t by = 0; by < level->block_rows; ++by) {
        for (uint32_t bx = 0; bx < columns; ++bx) {
            const uint8_t* b = level->datos + by * level->row_pitch + uint64_t(bx) * tamano;
            uint8_t bloque[16][4];
            // BC1 consists of the colour half alone; the other formats put 8 bytes of alpha in
            // front of it. Colour is decoded first because blockColor writes all four channels.
            blockColor(format == TL_BC1 ? b : b + 8, bloque);
            if (format == TL_BC2)
                alphaBc2(b, bloque);
            if (format == TL_BC3)
                alphaBc3(b, bloque);
            tl_poner_bloque(&bloque[0][0], 4, 4, bx * 4, by * 4, level->ancho, level->alto, destination);
        }
    }
    return TEXLOAD_OK;
}
