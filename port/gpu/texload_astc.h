// Internals of the ASTC decoder shared with its tests: bounded integer
// sequences, unquantisation of weights and endpoints, the partition hash.
#pragma once

#include <cstdint>

// One decoded value of a bounded integer sequence: its trit or quint part
// (0 when the range has none) and its low bits.
struct tl_ise_value {
    uint8_t tq;
    uint8_t bits;
};

// Ranges 0 .. 20: 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32, 40, 48, 64, 80,
// 96, 128, 160, 192, 256 levels, as {bits, trits, quints}.
extern const uint8_t ISE_BITS[21][3];

// Bits a sequence of `count` values of `range` takes.
uint32_t tl_ise_bits(uint32_t range, uint32_t count);
// Reads `count` values of `range` from a bit stream (bit i of the stream is
// bit i % 8 of byte i / 8), starting at bit `start`; bits past `limit` read 0.
void ise_decodificar(const uint8_t* stream, uint32_t start, uint32_t limit, uint32_t range, uint32_t count,
                     tl_ise_value* out);
// A weight of range 0 .. 11 as 0 .. 64.
uint32_t tl_astc_peso_unq(uint32_t range, tl_ise_value v);
// An endpoint value of range 0 .. 20 as 0 .. 255.
uint32_t tl_astc_color_unq(uint32_t range, tl_ise_value v);
// The partition of texel (x, y) for a seed and partition count.
uint32_t tl_astc_partition(uint32_t seed, uint32_t x, uint32_t y, uint32_t count, bool smallBlock);
// The five trits of an 8-bit packing, and the three quints of a 7-bit one.
void tl_ise_trits(uint32_t packed, uint8_t out[5]);
void tl_ise_quints(uint32_t packed, uint8_t out[3]);
