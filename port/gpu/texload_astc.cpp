// Software decoder of two-dimensional ASTC LDR blocks, after the published
// ASTC scheme: block modes, partitions, endpoint modes and the weight grid
// astcInfill. Malformed blocks, and partitions with HDR endpoints, decode as
// opaque magenta and the level reports it.
#include <algorithm>
#include <cstring>

#include "port/gpu/texload.h"
#include "port/gpu/texload_astc.h"

namespace {

// Turns the 16-byte blocks of a level into RGBA8 texels, one block at a time, with no state kept
// between blocks. A block is read in a fixed chain: the mode gives the size of the weight data at
// the top of the block, that size bounds the room left for colours, and the room sets how finely
// the colours were quantised. Endpoints and weights are therefore read only after every header
// field is known, and are mixed texel by texel at the end. A bad block does not stop the level: it
// is painted magenta and remembered in the returned status.
constexpr uint8_t kAstcMagenta[4] = {255, 0, 255, 255};

// Returns false for an error block.
bool astcVoidExtent(const uint8_t* b, uint8_t color[4])
{
    if ((b[1] & 0x02) != 0)
        return false; // HDR void extent
    // Bits 10 and 11 are reserved in a two-dimensional void extent and must both be one.
    if ((b[1] & 0x0C) != 0x0C)
        return false;
    uint64_t low = 0;
    for (int i = 0; i < 8; ++i)
        low |= uint64_t(b[i]) << (8 * i);
    // Four 13-bit coordinates are packed from bit 12 to bit 63. They are only checked for order
    // here and do not affect the colour; all ones in all four means that no extent is given.
    const uint32_t s0 = uint32_t(low >> 12) & 0x1FFF, s1 = uint32_t(low >> 25) & 0x1FFF;
    const uint32_t t0 = uint32_t(low >> 38) & 0x1FFF, t1 = uint32_t(low >> 51) & 0x1FFF;
    const bool allOnes = s0 == 0x1FFF && s1 == 0x1FFF && t0 == 0x1FFF && t1 == 0x1FFF;
    if (!allOnes && !(s0 < s1 && t0 < t1))
        return false;
    // The colour is four little-endian 16-bit channels in bytes 8 to 15. Only the high byte of
    // each is kept, so 0x80FF becomes 0x80.
    for (int c = 0; c < 4; ++c)
        color[c] = b[8 + 2 * c + 1];
    return true;
}

// Reads n bits starting at bit pos, lowest bit first, and may cross bytes. There is no bounds
// check, so callers must keep pos + n within the 128 bits of the block.
uint32_t astcReadBits(const uint8_t* b, uint32_t pos, uint32_t n)
{
    uint32_t v = 0;
    for (uint32_t i = 0; i < n; ++i)
        v |= uint32_t((b[(pos + i) >> 3] >> ((pos + i) & 7)) & 1) << i;
    return v;
}

// Shape of the weight grid as decoded from the mode bits; rank indexes the first twelve rows of
// ISE_BITS, and dual means two weights per grid point.
struct AstcMode {
    uint32_t ancho, alto;
    uint32_t rank; // 0 .. 11
    bool dual;
};

// Splits the 11 mode bits into grid size, weight range and plane count. For example 0x053 has r =
// 7, a = 2 and b = 0, which gives a 4 x 4 grid of rank 5 (8 levels) with a single plane. The grid
// may still be too large for the block; astcDecodeBlock checks that.
bool astcBlockMode(uint32_t m, AstcMode& out)
{
    uint32_t r = (m >> 4) & 1;
    bool h = (m >> 9) & 1, d = (m >> 10) & 1;
    const uint32_t a = (m >> 5) & 3;
    uint32_t w = 0, ht = 0;
    if (m & 3) {
        r |= (m & 3) << 1;
        uint32_t b = (m >> 7) & 3;
        switch ((m >> 2) & 3) {
        case 0: w = b + 4, ht = a + 2; break;
        case 1: w = b + 8, ht = a + 2; break;
        case 2: w = a + 2, ht = b + 8; break;
        default:
            // Bit 8 selects between the two shapes here, so only bit 7 is left to carry a size.
            b &= 1;
            if (m & 0x100)
                w = b + 2, ht = a + 2;
            else
                w = a + 2, ht = b + 6;
            break;
        }
    } else {
        r |= ((m >> 2) & 3) << 1;
        if (((m >> 2) & 3) == 0)
            return false;
        const uint32_t b = (m >> 9) & 3;
        switch ((m >> 7) & 3) {
        case 0: w = 12, ht = a + 2; break;
        case 1: w = a + 2, ht = 12; break;
        case 2:
            // This layout uses bits 9 and 10 for the height, so they cannot also mean high range
            // and dual plane; both flags are cleared.
            w = a + 6, ht = b + 6;
            h = d = false;
            break;
        default:
            if (((m >> 5) & 3) == 0)
                w = 6, ht = 10;
            else if (((m >> 5) & 3) == 1)
                w = 10, ht = 6;
            else
                return false;
            break;
        }
    }
    if (r < 2)
        return false;
    // r runs from 2 to 7, giving ranks 0 to 5, and the h flag moves them up to 6 to 11.
    out = AstcMode{w, ht, (r - 2) + (h ? 6 : 0), d};
    return true;
}

struct AstcColor {
    int c[4];
};

int astcClamp(int v)
{
    return std::clamp(v, 0, 255);
}

// Moves the top bit of the offset a into the base b and leaves a as a signed 6-bit offset, -32 to
// 31. With a = 192 and b = 100, b becomes 50 | 128 = 178 and a becomes -32. b has to be computed
// first, because the next line overwrites the bit it needs.
void astcTransfer(int& a, int& b)
{
    b = (b >> 1) | (a & 0x80);
    a = (a >> 1) & 0x3F;
    if (a & 0x20)
        a -= 0x40;
}

// Undoes an encoding that stores red and green relative to blue, by moving both halfway towards
// blue.
AstcColor astcBlueContract(int r, int g, int b, int a)
{
    return AstcColor{{(r + b) >> 1, (g + b) >> 1, b, a}};
}

// The endpoints of one partition; false for an HDR mode.
bool astcEnds(uint32_t cem, const int* v, AstcColor& e0, AstcColor& e1)
{
    switch (cem) {
    case 0: e0 = AstcColor{{v[0], v[0], v[0], 255}}, e1 = AstcColor{{v[1], v[1], v[1], 255}}; return true;
    case 1: {
        // Base plus offset: v = {200, 69} gives l0 = 50 | 64 = 114 and l1 = 114 + 5 = 119.
        const int l0 = (v[0] >> 2) | (v[1] & 0xC0), l1 = std::min(l0 + (v[1] & 0x3F), 255);
        e0 = AstcColor{{l0, l0, l0, 255}}, e1 = AstcColor{{l1, l1, l1, 255}};
        return true;
    }
    case 4: e0 = AstcColor{{v[0], v[0], v[0], v[2]}}, e1 = AstcColor{{v[1], v[1], v[1], v[3]}}; return true;
    case 5: {
        int a0 = v[1], b0 = v[0], a1 = v[3], b1 = v[2];
        astcTransfer(a0, b0);
        astcTransfer(a1, b1);
        e0 = AstcColor{{b0, b0, b0, b1}};
        e1 = AstcColor{{astcClamp(b0 + a0), astcClamp(b0 + a0), astcClamp(b0 + a0), astcClamp(b1 + a1)}};
        return true;
    }
    case 6:
        // The first endpoint is the second one scaled by v[3] / 256, so it is always a little
        // darker unless the colour is zero.
        e0 = AstcColor{{(v[0] * v[3]) >> 8, (v[1] * v[3]) >> 8, (v[2] * v[3]) >> 8, 255}};
        e1 = AstcColor{{v[0], v[1], v[2], 255}};
        return true;
    case 10:
        e0 = AstcColor{{(v[0] * v[3]) >> 8, (v[1] * v[3]) >> 8, (v[2] * v[3]) >> 8, v[4]}};
        e1 = AstcColor{{v[0], v[1], v[2], v[5]}};
        return true;
    case 8:
    case 12: {
        const int a0 = cem == 12 ? v[6] : 255, a1 = cem == 12 ? v[7] : 255;
        // The order of the two sums carries one hidden bit. When the second colour is the smaller,
        // the endpoints are swapped and blue contraction applies; alpha is swapped along with
        // them.
        if (v[1] + v[3] + v[5] >= v[0] + v[2] + v[4]) {
            e0 = AstcColor{{v[0], v[2], v[4], a0}}, e1 = AstcColor{{v[1], v[3], v[5], a1}};
        } else {
            e0 = astcBlueContract(v[1], v[3], v[5], a1), e1 = astcBlueContract(v[0], v[2], v[4], a0);
        }
        return true;
    }
    case 9:
    case 13: {
        int o[4] = {v[1], v[3], v[5], cem == 13 ? v[7] : 0}, base[4] = {v[0], v[2], v[4], cem == 13 ? v[6] : 255};
        // Mode 9 has no alpha pair, so its loop stops at three and the base alpha stays 255.
        for (int i = 0; i < (cem == 13 ? 4 : 3); ++i)
            astcTransfer(o[i], base[i]);
        if (cem == 9)
            o[3] = 0;
        // A negative sum of offsets plays the same part as the reversed order in modes 8 and 12:
        // swap and contract.
        if (o[0] + o[1] + o[2] >= 0) {
            e0 = AstcColor{{base[0], base[1], base[2], base[3]}};
            e1 = AstcColor{{astcClamp(base[0] + o[0]), astcClamp(base[1] + o[1]), astcClamp(base[2] + o[2]),
                            astcClamp(base[3] + o[3])}};
        } else {
            e0 = astcBlueContract(astcClamp(base[0] + o[0]), astcClamp(base[1] + o[1]), astcClamp(base[2] + o[2]),
                          astcClamp(base[3] + o[3]));
            e1 = astcBlueContract(base[0], base[1], base[2], base[3]);
        }
        return true;
    }
    default: return false; // HDR modes 2, 3, 7, 11, 14, 15
    }
}

// The grid's weights spread over the block's texels (bilinear astcInfill).
void astcInfill(const uint32_t* grid, uint32_t gw, uint32_t gh, uint32_t bw, uint32_t bh, uint32_t plane,
                uint32_t planes, uint8_t* out)
{
    // Scale factors that map a texel coordinate to about 0 .. 1024 across the block. A width or
    // height of 1 would divide by zero; tl_decodificar_astc rejects those sizes.
    const uint32_t ds = (1024 + bw / 2) / (bw - 1), dt = (1024 + bh / 2) / (bh - 1);
    auto at = [&](uint32_t x, uint32_t y) {
        // The right and lower neighbours of the last grid point lie outside the grid. Their weight
        // is zero there, but the index must still be clamped to stay inside the array.
        x = std::min(x, gw - 1), y = std::min(y, gh - 1);
        return grid[(y * gw + x) * planes + plane];
    };
    for (uint32_t t = 0; t < bh; ++t)
        for (uint32_t s = 0; s < bw; ++s) {
            // Grid position with four fraction bits. For a 6-wide block and a 4-wide grid, ds =
            // 205, so s = 3 gives (205 * 3 * 3 + 32) >> 6 = 29: column 1, fraction 13/16.
            const uint32_t gs = (ds * s * (gw - 1) + 32) >> 6, gt = (dt * t * (gh - 1) + 32) >> 6;
            const uint32_t js = gs >> 4, fs = gs & 15, jt = gt >> 4, ft = gt & 15;
            // The four factors always add up to 16, so the result stays within 0 .. 64 after the
            // rounding shift.
            const uint32_t w11 = (fs * ft + 8) >> 4, w10 = ft - w11, w01 = fs - w11, w00 = 16 - fs - ft + w11;
            const uint32_t v =
                at(js, jt) * w00 + at(js + 1, jt) * w01 + at(js, jt + 1) * w10 + at(js + 1, jt + 1) * w11;
            out[t * bw + s] = uint8_t((v + 8) >> 4);
        }
}

// Decodes one block into RGBA texels; false for an error block (filled
// magenta) or a block with HDR partitions (those texels magenta).
bool astcDecodeBlock(const uint8_t* b, uint32_t bw, uint32_t bh, uint8_t* texels)
{
    auto magenta = [&] {
        for (uint32_t i = 0; i < bw * bh; ++i)
            std::memcpy(texels + 4 * i, kAstcMagenta, 4);
        return false;
    };
    // Low nine bits equal to 0x1FC mark a block of one colour. This must come before
    // astcBlockMode, which would reject the same bits as a reserved mode.
    if ((b[0] & 0xFF) == 0xFC && (b[1] & 0x01) == 0x01) {
        uint8_t color[4];
        if (!astcVoidExtent(b, color))
            return magenta();
        for (uint32_t i = 0; i < bw * bh; ++i)
            std::memcpy(texels + 4 * i, color, 4);
        return true;
    }
    AstcMode m{};
    if (!astcBlockMode(astcReadBits(b, 0, 11), m))
        return magenta();
    const uint32_t planes = m.dual ? 2 : 1;
    const uint32_t nWeights = m.ancho * m.alto * planes;
    // The limit of 64 weights is also what keeps weightsIse and grid within their arrays.
    if (nWeights > 64 || m.ancho > bw || m.alto > bh)
        return magenta();
    const uint32_t bitsWeights = tl_ise_bits(m.rank, nWeights);
    if (bitsWeights < 24 || bitsWeights > 96)
        return magenta();
    const uint32_t partitions = astcReadBits(b, 11, 2) + 1;
    if (m.dual && partitions == 4)
        return magenta();

    uint32_t cem[4] = {};
    // below is the end of the free space under the weights. It moves down as the extra
    // endpoint-mode bits and then the plane selector are taken, in that order, while inicio marks
    // where colour data begins.
    uint32_t below = 128 - bitsWeights;
    uint32_t inicio = 17;
    uint32_t seed = 0;
    if (partitions == 1) {
        cem[0] = astcReadBits(b, 13, 4);
    } else {
        seed = astcReadBits(b, 13, 10);
        inicio = 29;
        uint32_t tipo = astcReadBits(b, 23, 6);
        // Low bits of zero mean that all partitions share the mode held in the upper four bits.
        if ((tipo & 3) == 0) {
            for (uint32_t p = 0; p < partitions; ++p)
                cem[p] = tipo >> 2;
        } else {
            // The full field takes 2 + 3 * partitions bits, of which six sit in the header. Two
            // partitions need 2 more bits, three need 5 and four need 8, stored just under the
            // weights.
            const uint32_t extra = 3 * partitions - 4;
            if (below < extra + inicio)
                return magenta();
            below -= extra;
            tipo |= astcReadBits(b, below, extra) << 6;
            // Each partition picks the base class or the next one up with one bit, then adds its
            // own two mode bits. Class 0 with c = 1 and mm = 2 gives mode 6.
            const uint32_t endpointClass = (tipo & 3) - 1;
            uint32_t pos = 2;
            uint32_t c[4], mm[4];
            for (uint32_t p = 0; p < partitions; ++p)
                c[p] = (tipo >> pos++) & 1;
            for (uint32_t p = 0; p < partitions; ++p, pos += 2)
                mm[p] = (tipo >> pos) & 3;
            for (uint32_t p = 0; p < partitions; ++p)
                cem[p] = ((endpointClass + c[p]) << 2) | mm[p];
        }
    }
    uint32_t ccs = 0;
    if (m.dual) {
        if (below < 2 + inicio)
            return magenta();
        below -= 2;
        // Number of the channel, 0 for red to 3 for alpha, that takes its weights from the second
        // plane.
        ccs = astcReadBits(b, below, 2);
    }
    uint32_t valueCount = 0;
    for (uint32_t p = 0; p < partitions; ++p)
        valueCount += ((cem[p] >> 2) + 1) * 2;
    // 18 is the size of values and v. The second test keeps the subtraction that follows from
    // wrapping around.
    if (valueCount > 18 || below <= inicio)
        return magenta();
    const uint32_t bitsColor = below - inicio;
    // The colour range is not stored: it is the largest one whose sequence fits. With 63 bits for
    // 8 values, range 20 would take 64 bits, so range 19 with 61 is chosen. A result under 4,
    // including -1 for no fit, is an error.
    int colorRange = -1;
    for (int r = 20; r >= 0; --r)
        if (tl_ise_bits(uint32_t(r), valueCount) <= bitsColor) {
            colorRange = r;
            break;
        }
    if (colorRange < 4)
        return magenta();
    tl_ise_value values[18];
    ise_decodificar(b, inicio, below, uint32_t(colorRange), valueCount, values);
    int v[18];
    for (uint32_t i = 0; i < valueCount; ++i)
        v[i] = int(tl_astc_color_unq(uint32_t(colorRange), values[i]));

    // Weights are stored from bit 127 downwards. Reversing the bits of the whole block puts them
    // at bit 0 going up, so the same sequence reader serves both colours and weights.
    uint8_t inverted[16];
    for (int i = 0; i < 16; ++i) {
        uint8_t x = b[15 - i], r = 0;
        for (int k = 0; k < 8; ++k)
            r |= uint8_t(((x >> k) & 1) << (7 - k));
        inverted[i] = r;
    }
    tl_ise_value weightsIse[64];
    ise_decodificar(inverted, 0, bitsWeights, m.rank, nWeights, weightsIse);
    uint32_t grid[64];
    for (uint32_t i = 0; i < nWeights; ++i)
        grid[i] = tl_astc_peso_unq(m.rank, weightsIse[i]);
    uint8_t weightList[2][144];
    for (uint32_t p = 0; p < planes; ++p)
        astcInfill(grid, m.ancho, m.alto, bw, bh, p, planes, weightList[p]);

    AstcColor e0[4], e1[4];
    bool hdr[4] = {};
    for (uint32_t p = 0, off = 0; p < partitions; ++p) {
        hdr[p] = !astcEnds(cem[p], v + off, e0[p], e1[p]);
        // The offset advances past an HDR partition too, since its values still take up room
        // before those of the next one.
        off += ((cem[p] >> 2) + 1) * 2;
    }
    bool ok = true;
    const bool small = bw * bh < 31;
    for (uint32_t y = 0; y < bh; ++y)
        for (uint32_t x = 0; x < bw; ++x) {
            const uint32_t i = y * bw + x;
            const uint32_t p = partitions > 1 ? tl_astc_partition(seed, x, y, partitions, small) : 0;
            // e0 and e1 are not set for an HDR partition, so this test must precede their use.
            // Texels of the other partitions still decode normally.
            if (hdr[p]) {
                std::memcpy(texels + 4 * i, kAstcMagenta, 4);
                ok = false;
                continue;
            }
            for (int c = 0; c < 4; ++c) {
                const uint32_t w = weightList[m.dual && uint32_t(c) == ccs ? 1 : 0][i];
                // Times 257 widens 8 bits to 16 (255 becomes 65535). The shift by 14 then drops 6
                // bits of weight scale and 8 bits of precision: 0 and 255 at weight 32 give 128.
                const uint32_t a = uint32_t(e0[p].c[c]) * 257, z = uint32_t(e1[p].c[c]) * 257;
                texels[4 * i + c] = uint8_t((a * (64 - w) + z * w + 32) >> 14);
            }
        }
    return ok;
}

} // namespace

int tl_decodificar_astc(uint32_t blockWidth, uint32_t blockHeight, const texload_level* level, uint8_t* destination)
{
    // Beyond rejecting odd sizes, these limits protect the divisions in astcInfill and the
    // 144-texel buffers.
    if (blockWidth < 2 || blockWidth > 12 || blockHeight < 2 || blockHeight > 12)
        return TEXLOAD_ARGUMENT;
    const uint32_t columns = uint32_t(level->row_pitch / 16);
    bool errors = false;
    uint8_t bloque[12 * 12 * 4];
    for (uint32_t by = 0; by < level->block_rows; ++by) {
        for (uint32_t bx = 0; bx < columns; ++bx) {
            const uint8_t* b = level->datos + by * level->row_pitch + uint64_t(bx) * 16;
            if (!astcDecodeBlock(b, blockWidth, blockHeight, bloque))
                errors = true;
            tl_poner_bloque(bloque, blockWidth, blockHeight, bx * blockWidth, by * blockHeight, level->ancho,
                            level->alto, destination);
        }
    }
    return errors ? TEXLOAD_ASTC_ERROR : TEXLOAD_OK;
}
