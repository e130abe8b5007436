// DES with each S-box joined with P into a table indexed by a byte. Whole
// buffers go two blocks at a time with the permutations done as bit-group
// exchanges; single blocks use per-4-bit-group permutation tables.
#include "shared/crypto/DesCore.h"

#include <bit>

namespace des_core {

namespace descore_detail {

// Runs DES on 8-byte blocks in place, with enciphering and deciphering sharing one path and
// differing only in the order of the round keys. Preparar turns a key into both schedules, and
// Blocks or Bloque then applies one of them. Blocks handles pairs with inline rounds and the
// exchange-based permutations, and hands an odd last block to Bloque, which goes through
// InitialPermutation, Rounds and FinalPermutation. Both routes must give identical results, so a
// change to one has to be matched in the other. The lookup tables are shared, built once and
// read-only afterwards.
constexpr uint8_t kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
                             14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
                             27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

// Entry i names the S-box output bit that lands in position i + 1, counting from 1 at the most
// significant end, as in the other permutation tables here.
constexpr uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                            2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// The multiples of 8 do not occur, which is how the parity bit of each key byte drops out. The
// first 28 entries form c, the last 28 form d.
constexpr uint8_t kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                              35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                              46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// Picks 48 of the 56 bits: the first 24 entries stay within 1 to 28 and so come from c, the rest
// from d.
constexpr uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                              26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                              51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// Left rotation per round. The amounts add up to 28, so c and d end the schedule back where they
// began.
constexpr uint8_t kOffsets[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Indexed by S-box, row and column.
constexpr uint8_t kS[8][4][16] = {{{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
                                   {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
                                   {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
                                   {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
                                  {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
                                   {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
                                   {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
                                   {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
                                  {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
                                   {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
                                   {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
                                   {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
                                  {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
                                   {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
                                   {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
                                   {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
                                  {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
                                   {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
                                   {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
                                   {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
                                  {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
                                   {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
                                   {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
                                   {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
                                  {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
                                   {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
                                   {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
                                   {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
                                  {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
                                   {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
                                   {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
                                   {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

// Bit i (1-based, most significant first) of an n-bit value.
inline uint64_t Bit(uint64_t v, int i, int n)
{
    // i runs from 1 to n: with n = 64, i = 1 shifts by 63 and reads the top bit, i = 64 reads the
    // lowest.
    return (v >> (n - i)) & 1;
}

struct Tables {
    // Indexed by a whole byte whose two high bits are ignored, so no masking is needed.
    uint32_t sp[8][256];
    // One row per 4-bit group, group 0 being the most significant; each entry holds that group's
    // whole contribution to the 64-bit result.
    uint64_t ip[16][16];
    uint64_t fp[16][16];

    Tables()
    {
        for (int j = 0; j < 8; ++j)
            for (int x = 0; x < 64; ++x) {
                // The outer two of the six bits select the row, the middle four the column. For x
                // = 45 (101101) that is row 3, column 6; S-box 1 holds 1 there, which P moves to
                // bit 31, so sp[0][45] is 2.
                int fila = ((x >> 4) & 2) | (x & 1);
                int columna = (x >> 1) & 15;
                uint32_t previous = uint32_t(kS[j][fila][columna]) << (28 - 4 * j);
                uint32_t output = 0;
                for (int i = 1; i <= 32; ++i)
                    output |= uint32_t(Bit(previous, kP[i - 1], 32)) << (32 - i);
                // Stores the entry at x, x + 64, x + 128 and x + 192, so the two high bits of the
                // index byte make no difference.
                for (int alto = 0; alto < 4; ++alto)
                    sp[j][x | (alto << 6)] = output;
            }
        for (int n = 0; n < 16; ++n)
            for (uint64_t v = 0; v < 16; ++v) {
                uint64_t input = v << (60 - 4 * n);
                uint64_t ipOut = 0, fpOut = 0;
                for (int i = 1; i <= 64; ++i) {
                    ipOut |= Bit(input, kIP[i - 1], 64) << (64 - i);
                    // The final permutation is the inverse: its output bit IP[i] is input bit i.
                    fpOut |= Bit(input, i, 64) << (64 - kIP[i - 1]);
                }
                ip[n][v] = ipOut;
                fp[n][v] = fpOut;
            }
    }
};

const Tables& TheTables()
{
    // Built on the first call; the language guarantees that concurrent first calls construct it
    // only once.
    static const Tables tables;
    return tables;
}

inline uint64_t Permute(const uint64_t (&t)[16][16], uint64_t v)
{
    // A permutation moves each bit independently of the others, so the contributions of the 16
    // groups can simply be ORed together.
    uint64_t r = 0;
    for (int n = 0; n < 16; ++n)
        r |= t[n][(v >> (60 - 4 * n)) & 15];
    return r;
}

inline uint32_t Rotr(uint32_t v, int n)
{
    return std::rotr(v, n);
}

// The expansion as two rotations: S-boxes 1,3,5,7 and 2,4,6,8 each take the low 6 bits of a byte.
inline uint32_t F(const uint32_t (&sp)[8][256], uint32_t r, uint32_t k1, uint32_t k2)
{
    // Rotating by 3 puts bits 32, 1, 2, 3, 4, 5 into the low six of the top byte, the input of
    // S-box 1, and those of 3, 5 and 7 into the bytes below. Rotating by 31 does the same for 2,
    // 4, 6 and 8. The two high bits of each byte are leftovers from r.
    uint32_t a = Rotr(r, 3) ^ k1;
    uint32_t b = Rotr(r, 31) ^ k2;
    return sp[0][a >> 24] | sp[2][uint8_t(a >> 16)] | sp[4][uint8_t(a >> 8)] | sp[6][uint8_t(a)] | sp[1][b >> 24] |
           sp[3][uint8_t(b >> 16)] | sp[5][uint8_t(b >> 8)] | sp[7][uint8_t(b)];
}

// The initial permutation as five exchanges of bit groups between the halves;
// the final permutation runs them backwards.
inline void SwapBits(uint32_t& a, uint32_t& b, int n, uint32_t m)
{
    // Exchanges the bits of b under m with the bits of a under m << n. With n = 4, a = 0xF0 and b
    // = 0x05, t is 0x0A, which leaves a = 0x50 and b = 0x0F. Applying it twice restores both.
    uint32_t t = ((a >> n) ^ b) & m;
    b ^= t;
    a ^= t << n;
}

inline void FastIp(uint32_t& l, uint32_t& r)
{
    // The order matters, and the combined effect has to equal kIP, which the single-block route
    // uses.
    SwapBits(l, r, 4, 0x0F0F0F0F);
    SwapBits(l, r, 16, 0x0000FFFF);
    SwapBits(r, l, 2, 0x33333333);
    SwapBits(r, l, 8, 0x00FF00FF);
    SwapBits(l, r, 1, 0x55555555);
}

inline void FastFp(uint32_t& l, uint32_t& r)
{
    SwapBits(l, r, 1, 0x55555555);
    SwapBits(r, l, 8, 0x00FF00FF);
    SwapBits(r, l, 2, 0x33333333);
    SwapBits(l, r, 16, 0x0000FFFF);
    SwapBits(l, r, 4, 0x0F0F0F0F);
}

inline uint32_t Load32(const uint8_t* b)
{
    // High byte first, because DES bit 1 is the top bit of byte 0.
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}
inline void Store32(uint32_t v, uint8_t* b)
{
    b[0] = uint8_t(v >> 24);
    b[1] = uint8_t(v >> 16);
    b[2] = uint8_t(v >> 8);
    b[3] = uint8_t(v);
}

inline uint64_t Cargar(const uint8_t* b)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | b[i];
    return v;
}

inline void Guardar(uint64_t v, uint8_t* b)
{
    for (int i = 7; i >= 0; --i) {
        b[i] = uint8_t(v);
        v >>= 8;
    }
}

} // namespace descore_detail

using namespace descore_detail;

// The two schedules must be different objects, since the closing loop still reads encrypt while it
// writes decrypt.
void Preparar(const uint8_t clave[8], Programa& encrypt, Programa& decrypt)
{
    uint64_t k = Cargar(clave);
    uint64_t cd = 0;
    for (int i = 1; i <= 56; ++i)
        cd |= Bit(k, kPC1[i - 1], 64) << (56 - i);
    uint32_t c = uint32_t(cd >> 28) & 0x0FFFFFFF;
    uint32_t d = uint32_t(cd) & 0x0FFFFFFF;
    for (int r = 0; r < 16; ++r) {
        int s = kOffsets[r];
        // Rotates within 28 bits; the mask drops what was shifted past the top. For c = 0x8000001
        // and s = 1 the result is 3.
        c = ((c << s) | (c >> (28 - s))) & 0x0FFFFFFF;
        d = ((d << s) | (d >> (28 - s))) & 0x0FFFFFFF;
        uint64_t joined = (uint64_t(c) << 28) | d;
        uint64_t sub = 0;
        for (int i = 1; i <= 48; ++i)
            sub |= Bit(joined, kPC2[i - 1], 56) << (48 - i);
        uint32_t chunk[8];
        for (int j = 0; j < 8; ++j)
            chunk[j] = uint32_t(sub >> (42 - 6 * j)) & 63;
        // Each 6-bit chunk sits in the low bits of its own byte, the layout F expects after its
        // rotations: S-boxes 1, 3, 5, 7 in the first word and 2, 4, 6, 8 in the second.
        encrypt.k[2 * r] = chunk[0] << 24 | chunk[2] << 16 | chunk[4] << 8 | chunk[6];
        encrypt.k[2 * r + 1] = chunk[1] << 24 | chunk[3] << 16 | chunk[5] << 8 | chunk[7];
    }
    for (int r = 0; r < 16; ++r) {
        // Deciphering takes the rounds backwards but keeps the word order within a round: round 0
        // gets words 30 and 31.
        decrypt.k[2 * r] = encrypt.k[2 * (15 - r)];
        decrypt.k[2 * r + 1] = encrypt.k[2 * (15 - r) + 1];
    }
}

void Rounds(uint32_t& izquierda, uint32_t& right, const Programa& p)
{
    const auto& sp = TheTables().sp;
    uint32_t l = izquierda, r = right;
    // Each pass is two rounds and uses four key words; alternating the target half replaces the
    // swap between rounds.
    for (int i = 0; i < 32; i += 4) {
        l ^= F(sp, r, p.k[i], p.k[i + 1]);
        r ^= F(sp, l, p.k[i + 2], p.k[i + 3]);
    }
    // The last round does not swap the halves.
    izquierda = r;
    right = l;
}

void InitialPermutation(const uint8_t bloque[8], uint32_t& izquierda, uint32_t& right)
{
    uint64_t v = Permute(TheTables().ip, Cargar(bloque));
    izquierda = uint32_t(v >> 32);
    right = uint32_t(v);
}

void FinalPermutation(uint32_t izquierda, uint32_t right, uint8_t bloque[8])
{
    Guardar(Permute(TheTables().fp, (uint64_t(izquierda) << 32) | right), bloque);
}

void Bloque(uint8_t bloque[8], const Programa& program)
{
    // The block is read completely before anything is written, so working in place is fine.
    uint32_t l, r;
    InitialPermutation(bloque, l, r);
    Rounds(l, r, program);
    FinalPermutation(l, r, bloque);
}

void Blocks(uint8_t* datos, size_t blocks, const Programa& p)
{
    // Fetched once, so the loop does not go through the static's initialization check for each
    // block.
    const auto& sp = TheTables().sp;
    size_t i = 0;
    // Two blocks at a time: their rounds are independent, so the table loads overlap.
    for (; i + 2 <= blocks; i += 2) {
        uint8_t* b0 = datos + 8 * i;
        uint8_t* b1 = b0 + 8;
        uint32_t l0 = Load32(b0), r0 = Load32(b0 + 4), l1 = Load32(b1), r1 = Load32(b1 + 4);
        FastIp(l0, r0);
        FastIp(l1, r1);
        for (int k = 0; k < 32; k += 4) {
            l0 ^= F(sp, r0, p.k[k], p.k[k + 1]);
            l1 ^= F(sp, r1, p.k[k], p.k[k + 1]);
            r0 ^= F(sp, l0, p.k[k + 2], p.k[k + 3]);
            r1 ^= F(sp, l1, p.k[k + 2], p.k[k + 3]);
        }
        // The halves are passed and stored right first, which is the uncrossed order Rounds also
        // returns after the last round.
        FastFp(r0, l0);
        FastFp(r1, l1);
        Store32(r0, b0);
        Store32(l0, b0 + 4);
        Store32(r1, b1);
        Store32(l1, b1 + 4);
    }
    // Runs at most once: five blocks make two pairs and one single.
    for (; i < blocks; ++i)
        Bloque(datos + 8 * i, p);
}

} // namespace des_core
