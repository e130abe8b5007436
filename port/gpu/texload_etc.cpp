// Software decoder of ETC2 RGB8 (individual, differential, T, H and planar
// modes) and of ETC2 RGBA8, whose alpha is an 8-bit EAC block.
#include "port/gpu/texload.h"

#include <cstring>

namespace {

// Decodes 4 x 4 blocks by reading 8 bytes as one big-endian 64-bit word and picking fields out of
// it by bit number. colorEtc2 finds the mode, partly from sums that run out of range, and a mode
// function then fills the block through put. For RGBA8 the alpha is added by alphaEac afterwards,
// since put sets it to 255. Bit patterns index texels column by column, whereas the output block
// is stored row by row.
constexpr int kModifiers[8][4] = {{2, 8, -2, -8},       {5, 17, -5, -17},    {9, 29, -9, -29},
                                      {13, 42, -13, -42},   {18, 60, -18, -60},  {24, 80, -24, -80},
                                      {33, 106, -33, -106}, {47, 183, -47, -183}};
// Offsets for the T and H modes, indexed by three bits gathered from different places in the word.
constexpr int kDistances[8] = {3, 6, 11, 16, 20, 23, 32, 64};
// Alpha modifiers, one row per table number. In each row the first four entries are negative and
// the last four are not.
constexpr int kEac[16][8] = {
    {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11},  {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10},  {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9},  {-2, -4, -8, -10, 1, 3, 7, 9},   {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9},  {-1, -2, -3, -10, 0, 1, 2, 9},   {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8}};

uint8_t limit(int v)
{
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}
// Puts byte 0 in bits 63..56, so the field numbers below count from the last bit of the block.
uint64_t be64(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = v << 8 | p[i];
    return v;
}
// Returns bits alto down to low, both included. The width must stay under 64 for the shift to be
// defined.
uint32_t bits(uint64_t v, unsigned alto, unsigned low)
{
    return uint32_t((v >> low) & ((1ull << (alto - low + 1)) - 1));
}
// Times 17 repeats the four bits, so 15 becomes 255. The next three functions also refill the low
// bits from the top ones: de5(16) is 128 | 4 = 132.
int de4(uint32_t x)
{
    return int(x * 17);
}
int de5(uint32_t x)
{
    return int((x << 3) | (x >> 2));
}
int de6(uint32_t x)
{
    return int((x << 2) | (x >> 4));
}
int de7(uint32_t x)
{
    return int((x << 1) | (x >> 6));
}

// Texel i (column-major, i = x * 4 + y) picks a 2-bit index from the low word.
unsigned texelIndex(uint64_t v, unsigned i)
{
    return unsigned(((v >> (i + 16)) & 1) << 1 | ((v >> i) & 1));
}

// Clamps here, so callers may pass sums outside 0 .. 255.
void put(uint8_t out[16][4], unsigned x, unsigned y, int r, int g, int b)
{
    uint8_t* t = out[y * 4 + x];
    t[0] = limit(r);
    t[1] = limit(g);
    t[2] = limit(b);
    t[3] = 255;
}

void subBlocks(uint64_t v, const int c1[3], const int c2[3], uint8_t out[16][4])
{
    // A set flip bit splits the block into an upper and a lower half, a clear one into left and
    // right. Each half has its own colour and modifier row.
    const bool flip = v >> 32 & 1;
    const unsigned tabla[2] = {bits(v, 39, 37), bits(v, 36, 34)};
    for (unsigned x = 0; x < 4; ++x) {
        for (unsigned y = 0; y < 4; ++y) {
            const unsigned sub = flip ? (y >= 2) : (x >= 2);
            const int* c = sub ? c2 : c1;
            // One modifier is added to all three channels, so it changes brightness and not hue,
            // save for clamping.
            const int m = kModifiers[tabla[sub]][texelIndex(v, x * 4 + y)];
            put(out, x, y, c[0] + m, c[1] + m, c[2] + m);
        }
    }
}

void paint(uint64_t v, const int p[4][3], uint8_t out[16][4])
{
    for (unsigned x = 0; x < 4; ++x)
        for (unsigned y = 0; y < 4; ++y) {
            const int* c = p[texelIndex(v, x * 4 + y)];
            put(out, x, y, c[0], c[1], c[2]);
        }
}

void modeT(uint64_t v, uint8_t out[16][4])
{
    // Red is split around bit 58, which belongs to the sum that signals this mode and carries no
    // colour.
    const int c1[3] = {de4(bits(v, 60, 59) << 2 | bits(v, 57, 56)), de4(bits(v, 55, 52)), de4(bits(v, 51, 48))};
    const int c2[3] = {de4(bits(v, 47, 44)), de4(bits(v, 43, 40)), de4(bits(v, 39, 36))};
    const int d = kDistances[bits(v, 35, 34) << 1 | bits(v, 32, 32)];
    // The order of these entries is what the 2-bit texel index refers to: the first colour alone,
    // then the second one raised, plain and lowered.
    const int p[4][3] = {{c1[0], c1[1], c1[2]},
                         {c2[0] + d, c2[1] + d, c2[2] + d},
                         {c2[0], c2[1], c2[2]},
                         {c2[0] - d, c2[1] - d, c2[2] - d}};
    paint(v, p, out);
}

void modeH(uint64_t v, uint8_t out[16][4])
{
    const uint32_t r1 = bits(v, 62, 59), g1 = bits(v, 58, 56) << 1 | bits(v, 52, 52);
    const uint32_t b1 = bits(v, 51, 51) << 3 | bits(v, 49, 47);
    const uint32_t r2 = bits(v, 46, 43), g2 = bits(v, 42, 39), b2 = bits(v, 38, 35);
    // The lowest bit of the distance index is not stored but taken from the order of the two
    // colours, compared as 12-bit numbers. Equal colours count as 1.
    const uint32_t orden = ((r1 << 8 | g1 << 4 | b1) >= (r2 << 8 | g2 << 4 | b2)) ? 1 : 0;
    const int d = kDistances[bits(v, 34, 34) << 2 | bits(v, 32, 32) << 1 | orden];
    const int c1[3] = {de4(r1), de4(g1), de4(b1)}, c2[3] = {de4(r2), de4(g2), de4(b2)};
    const int p[4][3] = {{c1[0] + d, c1[1] + d, c1[2] + d},
                         {c1[0] - d, c1[1] - d, c1[2] - d},
                         {c2[0] + d, c2[1] + d, c2[2] + d},
                         {c2[0] - d, c2[1] - d, c2[2] - d}};
    paint(v, p, out);
}

void modePlanar(uint64_t v, uint8_t out[16][4])
{
    // Three colours with 6, 7 and 6 bits are given: one at the origin, one for x = 4 and one for y
    // = 4. The last two positions lie just outside the block.
    const int ro = de6(bits(v, 62, 57)), go = de7(bits(v, 56, 56) << 6 | bits(v, 54, 49));
    const int bo = de6(bits(v, 48, 48) << 5 | bits(v, 44, 43) << 3 | bits(v, 41, 39));
    const int rh = de6(bits(v, 38, 34) << 1 | bits(v, 32, 32)), gh = de7(bits(v, 31, 25)), bh = de6(bits(v, 24, 19));
    const int rv = de6(bits(v, 18, 13)), gv = de7(bits(v, 12, 6)), bv = de6(bits(v, 5, 0));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            put(out, unsigned(x), unsigned(y), (x * (rh - ro) + y * (rv - ro) + 4 * ro + 2) >> 2,
                (x * (gh - go) + y * (gv - go) + 4 * go + 2) >> 2, (x * (bh - bo) + y * (bv - bo) + 4 * bo + 2) >> 2);
}

// Reads three bits as two's complement: 4 to 7 become -4 to -1.
int signed3(uint32_t x)
{
    return x >= 4 ? int(x) - 8 : int(x);
}

void colorEtc2(const uint8_t* b, uint8_t out[16][4])
{
    const uint64_t v = be64(b);
    // A clear bit 33 means two independent 4-bit colours, so none of the overflow tests below
    // apply.
    if (!(v >> 33 & 1)) {
        const int c1[3] = {de4(bits(v, 63, 60)), de4(bits(v, 55, 52)), de4(bits(v, 47, 44))};
        const int c2[3] = {de4(bits(v, 59, 56)), de4(bits(v, 51, 48)), de4(bits(v, 43, 40))};
        subBlocks(v, c1, c2, out);
        return;
    }
    const int r = int(bits(v, 63, 59)), g = int(bits(v, 55, 51)), bl = int(bits(v, 47, 43));
    const int r2 = r + signed3(bits(v, 58, 56)), g2 = g + signed3(bits(v, 50, 48)),
              b2 = bl + signed3(bits(v, 42, 40));
    // The second colour is the first plus a small difference. A sum outside five bits is no valid
    // colour and selects another mode instead: red 30 with +3 gives 33, so mode T. The tests must
    // run in the order red, green, blue, because a block for a later mode is only recognised once
    // the earlier channels are in range.
    if (r2 < 0 || r2 > 31)
        return modeT(v, out);
    if (g2 < 0 || g2 > 31)
        return modeH(v, out);
    if (b2 < 0 || b2 > 31)
        return modePlanar(v, out);
    const int c1[3] = {de5(uint32_t(r)), de5(uint32_t(g)), de5(uint32_t(bl))};
    const int c2[3] = {de5(uint32_t(r2)), de5(uint32_t(g2)), de5(uint32_t(b2))};
    subBlocks(v, c1, c2, out);
}

void alphaEac(const uint8_t* b, uint8_t out[16][4])
{
    const uint64_t v = be64(b);
    const int base = int(v >> 56), multiplier = int(bits(v, 55, 52));
    const int* tabla = kEac[bits(v, 51, 48)];
    for (unsigned x = 0; x < 4; ++x)
        for (unsigned y = 0; y < 4; ++y) {
            const unsigned i = x * 4 + y;
            // Texel 0 uses bits 47..45 and texel 15 bits 2..0. Base 100, multiplier 3 and row 0
            // give 142 for index 7 and 55 for index 3; a multiplier of 0 leaves the base
            // everywhere.
            out[y * 4 + x][3] = limit(base + multiplier * tabla[bits(v, 47 - 3 * i, 45 - 3 * i)]);
        }
}

} // namespace

int tl_decodificar_etc(uint32_t format, const texload_level* level, uint8_t* destination)
{
    const uint32_t tamano = TL_FORMATS[format].block_bytes;
    // The column count comes from the row pitch and not from the width, so each block that the
    // pitch holds is decoded.
    const uint32_t columns = uint32_t(level->row_pitch / tamano);
    for (uint32_t by = 0; by < level->block_rows; ++by) {
        for (uint32_t bx = 0; bx < columns; ++bx) {
            const uint8_t* b = level->datos + by * level->row_pitch + uint64_t(bx) * tamano;
            uint8_t bloque[16][4];
            // The alpha half comes first in the 16 bytes, but has to be decoded second, or put
            // would overwrite it with 255.
            if (format == TL_ETC2_RGBA8) {
                colorEtc2(b + 8, bloque);
                alphaEac(b, bloque);
            } else {
                colorEtc2(b, bloque);
            }
            tl_poner_bloque(&bloque[0][0], 4, 4, bx * 4, by * 4, level->ancho, level->alto, destination);
        }
    }
    // Every bit pattern maps to some mode, so no block can fail.
    return TEXLOAD_OK;
}
