// ASTC bounded integer sequences, unquantisation and the partition hash, as
// the published ASTC scheme defines them.
#include "port/gpu/texload_astc.h"

// Unpacks the bit streams that hold ASTC weights and colour endpoints, and scales the unpacked
// values to their working ranges. One row of this table, chosen by range number, drives
// everything: tl_ise_bits sizes a sequence from it, ise_decodificar splits the stream by it, and
// the two unquantisers use it to pick a formula. Values travel between those steps as a trit or
// quint plus low bits, and mean nothing without the same range number. The partition hash stands
// apart and shares no data with the rest.
const uint8_t ISE_BITS[21][3] = {{1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 0, 1}, {1, 1, 0}, {3, 0, 0}, {1, 0, 1},
                                 {2, 1, 0}, {4, 0, 0}, {2, 0, 1}, {3, 1, 0}, {5, 0, 0}, {3, 0, 1}, {4, 1, 0},
                                 {6, 0, 0}, {4, 0, 1}, {5, 1, 0}, {7, 0, 0}, {5, 0, 1}, {6, 1, 0}, {8, 0, 0}};

namespace {

uint32_t iseBitsAt(const uint8_t* s, uint32_t pos, uint32_t n, uint32_t limit)
{
    uint32_t v = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t p = pos + i;
        // The limit is tested before the byte is read, so a position at or past it yields 0
        // without touching memory there.
        if (p < limit && ((s[p >> 3] >> (p & 7)) & 1))
            v |= 1u << i;
    }
    return v;
}

uint32_t iseBit(uint32_t v, int i)
{
    return (v >> i) & 1;
}

// Extracts bits hi down to lo, both included.
uint32_t iseField(uint32_t v, int hi, int lo)
{
    return (v >> lo) & ((1u << (hi - lo + 1)) - 1);
}

} // namespace

// Five trits have 243 combinations, which fit in 8 bits. The packing is a bit-pattern code and not
// a base-3 number: 0x56 gives T bits 4..2 = 5, so C = 22, t[4] = 0 and t[3] = 2, and C then yields
// t[2] = 1, t[1] = 1, t[0] = 2.
void tl_ise_trits(uint32_t T, uint8_t t[5])
{
    uint32_t C;
    // The pattern 7 in bits 4..2 says that both upper trits are 2, which frees bits 7..5 to carry
    // part of C.
    if (iseField(T, 4, 2) == 7) {
        C = (iseField(T, 7, 5) << 2) | iseField(T, 1, 0);
        t[4] = 2;
        t[3] = 2;
    } else {
        C = iseField(T, 4, 0);
        if (iseField(T, 6, 5) == 3) {
            t[4] = 2;
            t[3] = uint8_t(iseBit(T, 7));
        } else {
            t[4] = uint8_t(iseBit(T, 7));
            t[3] = uint8_t(iseField(T, 6, 5));
        }
    }
    if (iseField(C, 1, 0) == 3) {
        t[2] = 2;
        t[1] = uint8_t(iseBit(C, 4));
        // The low bit is masked off when the high bit is set, so that t[0] cannot become 3.
        t[0] = uint8_t((iseBit(C, 3) << 1) | (iseBit(C, 2) & ~iseBit(C, 3) & 1));
    } else if (iseField(C, 3, 2) == 3) {
        t[2] = 2;
        t[1] = 2;
        t[0] = uint8_t(iseField(C, 1, 0));
    } else {
        t[2] = uint8_t(iseBit(C, 4));
        t[1] = uint8_t(iseField(C, 3, 2));
        t[0] = uint8_t((iseBit(C, 1) << 1) | (iseBit(C, 0) & ~iseBit(C, 1) & 1));
    }
}

// Three quints have 125 combinations, which fit in 7 bits. For Q = 0x2B, q[2] is bits 6..5 = 1 and
// C = 11, whose fields give q[1] = 1 and q[0] = 3.
void tl_ise_quints(uint32_t Q, uint8_t q[3])
{
    if (iseField(Q, 2, 1) == 3 && iseField(Q, 6, 5) == 0) {
        // The first two quints are both 4. Bit 0 then says whether the third is 4 as well; if it
        // is clear, bits 4 and 3 hold 0 to 3.
        q[2] = uint8_t((iseBit(Q, 0) << 2) | ((iseBit(Q, 4) & ~iseBit(Q, 0) & 1) << 1) |
                       (iseBit(Q, 3) & ~iseBit(Q, 0) & 1));
        q[1] = 4;
        q[0] = 4;
        return;
    }
    uint32_t C;
    if (iseField(Q, 2, 1) == 3) {
        q[2] = 4;
        // Bits 6..5 are not zero here, so their complement is at most 2 and the low three bits of
        // C are at most 5.
        C = (iseField(Q, 4, 3) << 3) | ((~iseField(Q, 6, 5) & 3) << 1) | iseBit(Q, 0);
    } else {
        q[2] = uint8_t(iseField(Q, 6, 5));
        C = iseField(Q, 4, 0);
    }
    // A quint needs only 0 to 4, so 5 is free to signal that q[1] is 4 and that q[0] sits in the
    // upper bits.
    if (iseField(C, 2, 0) == 5) {
        q[1] = 4;
        q[0] = uint8_t(iseField(C, 4, 3));
    } else {
        q[1] = uint8_t(iseField(C, 4, 3));
        q[0] = uint8_t(iseField(C, 2, 0));
    }
}

uint32_t tl_ise_bits(uint32_t range, uint32_t count)
{
    const uint8_t* r = ISE_BITS[range];
    // Trits cost 8 bits per five and quints 7 bits per three, rounded up for a partial group.
    // Sixteen values of range 4 take 16 + 132 / 5 = 42 bits.
    return r[0] * count + (r[1] ? (8 * count + 4) / 5 : 0) + (r[2] ? (7 * count + 2) / 3 : 0);
}

void ise_decodificar(const uint8_t* s, uint32_t start, uint32_t limit, uint32_t range, uint32_t count,
                     tl_ise_value* out)
{
    const uint32_t n = ISE_BITS[range][0];
    uint32_t pos = start;
    if (ISE_BITS[range][1]) {
        // The packed byte is not contiguous: after the low bits of each value come 2, 2, 1, 2 and
        // 1 bits of T. The loop gathers them in that order, lowest first.
        static const uint8_t tBits[5] = {2, 2, 1, 2, 1};
        for (uint32_t i = 0; i < count; i += 5) {
            uint32_t m[5] = {}, T = 0, shift = 0;
            for (int j = 0; j < 5; ++j) {
                m[j] = iseBitsAt(s, pos, n, limit);
                pos += n;
                T |= iseBitsAt(s, pos, tBits[j], limit) << shift;
                pos += tBits[j];
                shift += tBits[j];
            }
            uint8_t t[5];
            tl_ise_trits(T, t);
            // A group is decoded whole, but only the entries below count are stored, as out may
            // have no room for the others.
            for (uint32_t j = 0; j < 5 && i + j < count; ++j)
                out[i + j] = tl_ise_value{t[j], uint8_t(m[j])};
        }
    } else if (ISE_BITS[range][2]) {
        // Same interleaving as for trits, with the 7 bits split 3, 2 and 2 over three values.
        static const uint8_t qBits[3] = {3, 2, 2};
        for (uint32_t i = 0; i < count; i += 3) {
            uint32_t m[3] = {}, Q = 0, shift = 0;
            for (int j = 0; j < 3; ++j) {
                m[j] = iseBitsAt(s, pos, n, limit);
                pos += n;
                Q |= iseBitsAt(s, pos, qBits[j], limit) << shift;
                pos += qBits[j];
                shift += qBits[j];
            }
            uint8_t q[3];
            tl_ise_quints(Q, q);
            for (uint32_t j = 0; j < 3 && i + j < count; ++j)
                out[i + j] = tl_ise_value{q[j], uint8_t(m[j])};
        }
    } else {
        for (uint32_t i = 0; i < count; ++i, pos += n)
            out[i] = tl_ise_value{0, uint8_t(iseBitsAt(s, pos, n, limit))};
    }
}

namespace {

// Widens a value by repeating its bits from the top down. The 3-bit 101 becomes 101101, or 45, in
// 6 bits; when the last copy does not fit, only its upper bits are used, so the 5-bit 10001
// becomes 100011.
uint32_t iseReplicate(uint32_t v, uint32_t from, uint32_t to)
{
    // Without this exit the loop below would not advance.
    if (from == 0)
        return 0;
    uint32_t out = 0;
    int have = 0;
    while (have < int(to)) {
        const int shift = int(to) - have - int(from);
        out |= shift >= 0 ? v << shift : v >> -shift;
        have += int(from);
    }
    return out & ((1u << to) - 1);
}

} // namespace

uint32_t tl_astc_peso_unq(uint32_t range, tl_ise_value v)
{
    const uint32_t n = ISE_BITS[range][0];
    uint32_t r;
    if (ISE_BITS[range][1] == 0 && ISE_BITS[range][2] == 0) {
        r = iseReplicate(v.bits, n, 6);
    } else if (n == 0) {
        static const uint8_t trits[3] = {0, 32, 63}, quints[5] = {0, 16, 32, 47, 63};
        r = ISE_BITS[range][1] ? trits[v.tq % 3] : quints[v.tq % 5];
    } else {
        // The lowest bit does not add to the value but mirrors it: when set, A inverts the result.
        // For range 4 with trit 1, bit 0 gives 50 >> 2 = 12, and bit 1 gives 32 | (77 >> 2) = 51,
        // which ends as 52, so that the pair adds up to 64.
        const uint32_t A = (v.bits & 1) ? 0x7F : 0;
        uint32_t B = 0, C = 0;
        const uint32_t b = iseBit(v.bits, 1), cb = iseField(v.bits, 2, 1);
        if (ISE_BITS[range][1]) {
            if (n == 1)
                C = 50;
            else if (n == 2)
                B = (b << 6) | (b << 2) | b, C = 23;
            else
                B = (cb << 5) | cb, C = 11;
        } else {
            if (n == 1)
                C = 28;
            else
                B = (b << 6) | (b << 1), C = 13;
        }
        uint32_t T = v.tq * C + B;
        T ^= A;
        r = (A & 0x20) | (T >> 2);
    }
    // Stretches 0 .. 63 to 0 .. 64 by skipping 33, so that the top weight selects the second
    // endpoint fully.
    return r > 32 ? r + 1 : r;
}

uint32_t tl_astc_color_unq(uint32_t range, tl_ise_value v)
{
    const uint32_t n = ISE_BITS[range][0];
    if (ISE_BITS[range][1] == 0 && ISE_BITS[range][2] == 0)
        return iseReplicate(v.bits, n, 8);
    if (n == 0) {
        static const uint8_t trits[3] = {0, 128, 255}, quints[5] = {0, 64, 128, 191, 255};
        return ISE_BITS[range][1] ? trits[v.tq % 3] : quints[v.tq % 5];
    }
    // Same mirroring as for weights, at 9 bits. Range 4 with trit 1 gives 204 >> 2 = 51 for a
    // clear low bit and 128 | (307 >> 2) = 204 for a set one, so its six levels are 51 apart.
    const uint32_t A = (v.bits & 1) ? 0x1FF : 0;
    // B spreads the middle bits over the 9-bit value and C is the step of one trit or quint; both
    // depend on how many low bits the range has.
    uint32_t B = 0, C = 0;
    const uint32_t b = iseBit(v.bits, 1), cb = iseField(v.bits, 2, 1), dcb = iseField(v.bits, 3, 1),
                   edcb = iseField(v.bits, 4, 1), fedcb = iseField(v.bits, 5, 1);
    if (ISE_BITS[range][1]) {
        switch (n) {
        case 1: C = 204; break;
        case 2: B = (b << 8) | (b << 4) | (b << 2) | (b << 1), C = 93; break;
        case 3: B = (cb << 7) | (cb << 2) | cb, C = 44; break;
        case 4: B = (dcb << 6) | dcb, C = 22; break;
        case 5: B = (edcb << 5) | (edcb >> 2), C = 11; break;
        default: B = (fedcb << 4) | (fedcb >> 4), C = 5; break;
        }
    } else {
        switch (n) {
        case 1: C = 113; break;
        case 2: B = (b << 8) | (b << 3) | (b << 2), C = 54; break;
        case 3: B = (cb << 7) | (cb << 1) | (cb >> 1), C = 26; break;
        case 4: B = (dcb << 6) | (dcb >> 1), C = 13; break;
        default: B = (edcb << 5) | (edcb >> 3), C = 6; break;
        }
    }
    uint32_t T = v.tq * C + B;
    T ^= A;
    return ((A & 0x80) | (T >> 2)) & 0xFF;
}

namespace {

// Mixes the seed in wrapping 32-bit arithmetic. The steps do not commute, and a change to one
// would move texels between partitions.
uint32_t astcHash52(uint32_t p)
{
    p ^= p >> 15;
    p -= p << 17;
    p += p << 7;
    p += p << 4;
    p ^= p >> 5;
    p += p << 16;
    p ^= p >> 7;
    p ^= p >> 3;
    p ^= p << 6;
    p ^= p >> 17;
    return p;
}

} // namespace

uint32_t tl_astc_partition(uint32_t seed, uint32_t x, uint32_t y, uint32_t count, bool smallBlock)
{
    // Small blocks double the coordinates so that the pattern varies enough over few texels.
    if (smallBlock)
        x <<= 1, y <<= 1;
    // The seed read from a block has 10 bits, so each count gets its own span of 1024 seeds. The
    // low bits tested below are unchanged by this.
    seed += (count - 1) * 1024;
    const uint32_t r = astcHash52(seed);
    uint32_t s[12];
    const int shifts[12] = {0, 4, 8, 12, 16, 20, 24, 28, 18, 22, 26, 30};
    for (int i = 0; i < 11; ++i)
        s[i] = (r >> shifts[i]) & 0xF;
    // The last field wraps round the word: bits 30 and 31 followed by bits 0 and 1.
    s[11] = ((r >> 30) | (r << 2)) & 0xF;
    for (uint32_t& v : s)
        v *= v;
    int sh1, sh2;
    if (seed & 1) {
        sh1 = (seed & 2) ? 4 : 5;
        sh2 = count == 3 ? 6 : 5;
    } else {
        sh1 = count == 3 ? 6 : 5;
        sh2 = (seed & 2) ? 4 : 5;
    }
    const int sh3 = (seed & 0x10) ? sh1 : sh2;
    // Even entries are x factors and odd ones y factors, so sh1 and sh2 stretch the pattern
    // differently along each axis.
    for (int i = 0; i < 8; ++i)
        s[i] >>= (i % 2 ? sh2 : sh1);
    for (int i = 8; i < 12; ++i)
        s[i] >>= sh3;
    // Two-dimensional blocks: z = 0.
    uint32_t a = s[0] * x + s[1] * y + (r >> 14);
    uint32_t b = s[2] * x + s[3] * y + (r >> 10);
    uint32_t c = s[4] * x + s[5] * y + (r >> 6);
    uint32_t d = s[6] * x + s[7] * y + (r >> 2);
    a &= 0x3F, b &= 0x3F, c &= 0x3F, d &= 0x3F;
    // Unused partitions are set to 0. As the comparisons let the lower index win a tie, they can
    // never be returned.
    if (count < 4)
        d = 0;
    if (count < 3)
        c = 0;
    if (a >= b && a >= c && a >= d)
        return 0;
    if (b >= c && b >= d)
        return 1;
    return c >= d ? 2 : 3;
}
