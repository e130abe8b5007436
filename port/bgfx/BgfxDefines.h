// State, stencil, sampler, texture, clear and buffer bits of the bgfx-shaped
// layer. The values are the ones the GPU layer's translation tables carry.
#pragma once

#include <cstdint>

// Render state word.
constexpr uint64_t BGFX_STATE_NONE = 0;
// One bit per channel, so these combine freely: WRITE_RGB is 0x1 | 0x2 | 0x4 = 0x7. Depth write
// sits apart at bit 38, so a state word cut to 32 bits loses it.
constexpr uint64_t BGFX_STATE_WRITE_R = 0x1;
constexpr uint64_t BGFX_STATE_WRITE_G = 0x2;
constexpr uint64_t BGFX_STATE_WRITE_B = 0x4;
constexpr uint64_t BGFX_STATE_WRITE_A = 0x8;
constexpr uint64_t BGFX_STATE_WRITE_RGB = 0x7;
constexpr uint64_t BGFX_STATE_WRITE_Z = 0x4000000000ull;

// The depth test is one code in bits 4 to 7, not a set of flags: LESS | LEQUAL gives 0x30, which
// is EQUAL. Clear the field with the mask before putting in another test.
constexpr uint64_t BGFX_STATE_DEPTH_TEST_LESS = 0x10;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_LEQUAL = 0x20;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_EQUAL = 0x30;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_GEQUAL = 0x40;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_GREATER = 0x50;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_NOTEQUAL = 0x60;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_NEVER = 0x70;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_ALWAYS = 0x80;
// Mask first, then shift, to get the bare code: GREATER gives (0x50 & 0xF0) >> 4 = 5.
constexpr uint64_t BGFX_STATE_DEPTH_TEST_SHIFT = 4;
constexpr uint64_t BGFX_STATE_DEPTH_TEST_MASK = 0xF0;

// Factor codes run from 1 to 13, so a blend field of 0 means no factor was set and differs from
// BLEND_ZERO.
constexpr uint64_t BGFX_STATE_BLEND_ZERO = 0x1000;
constexpr uint64_t BGFX_STATE_BLEND_ONE = 0x2000;
constexpr uint64_t BGFX_STATE_BLEND_SRC_COLOR = 0x3000;
constexpr uint64_t BGFX_STATE_BLEND_INV_SRC_COLOR = 0x4000;
constexpr uint64_t BGFX_STATE_BLEND_SRC_ALPHA = 0x5000;
constexpr uint64_t BGFX_STATE_BLEND_INV_SRC_ALPHA = 0x6000;
constexpr uint64_t BGFX_STATE_BLEND_DST_ALPHA = 0x7000;
constexpr uint64_t BGFX_STATE_BLEND_INV_DST_ALPHA = 0x8000;
constexpr uint64_t BGFX_STATE_BLEND_DST_COLOR = 0x9000;
constexpr uint64_t BGFX_STATE_BLEND_INV_DST_COLOR = 0xA000;
constexpr uint64_t BGFX_STATE_BLEND_SRC_ALPHA_SAT = 0xB000;
constexpr uint64_t BGFX_STATE_BLEND_FACTOR = 0xC000;
constexpr uint64_t BGFX_STATE_BLEND_INV_FACTOR = 0xD000;
constexpr uint64_t BGFX_STATE_BLEND_SHIFT = 12;
// Sixteen bits hold four factor codes. The constants above are placed for the lowest; the next
// takes the same constant shifted left by 4, so SRC_ALPHA | (INV_SRC_ALPHA << 4) is 0x65000.
constexpr uint64_t BGFX_STATE_BLEND_MASK = 0xFFFF000;

constexpr uint64_t BGFX_STATE_BLEND_EQUATION_ADD = 0;
constexpr uint64_t BGFX_STATE_BLEND_EQUATION_SUB = 0x10000000;
constexpr uint64_t BGFX_STATE_BLEND_EQUATION_REVSUB = 0x20000000;
constexpr uint64_t BGFX_STATE_BLEND_EQUATION_MIN = 0x30000000;
constexpr uint64_t BGFX_STATE_BLEND_EQUATION_MAX = 0x40000000;
constexpr uint64_t BGFX_STATE_BLEND_EQUATION_SHIFT = 28;
// Six bits hold two 3-bit equation codes, the second 3 bits above the first. MAX << 3 is
// 0x200000000, which no longer fits in 32 bits.
constexpr uint64_t BGFX_STATE_BLEND_EQUATION_MASK = 0x3F0000000ull;

constexpr uint64_t BGFX_STATE_CULL_CW = 0x1000000000ull;
constexpr uint64_t BGFX_STATE_CULL_CCW = 0x2000000000ull;
constexpr uint64_t BGFX_STATE_CULL_MASK = 0x3000000000ull;

// A 3-bit code, so TRISTRIP | LINES reads as LINESTRIP. Zero, which has no name here, is bgfx's
// triangle list.
constexpr uint64_t BGFX_STATE_PT_TRISTRIP = 0x0001000000000000ull;
constexpr uint64_t BGFX_STATE_PT_LINES = 0x0002000000000000ull;
constexpr uint64_t BGFX_STATE_PT_LINESTRIP = 0x0003000000000000ull;
constexpr uint64_t BGFX_STATE_PT_POINTS = 0x0004000000000000ull;
constexpr uint64_t BGFX_STATE_PT_SHIFT = 48;
constexpr uint64_t BGFX_STATE_PT_MASK = 0x0007000000000000ull;

// Stencil word. A back word of BGFX_STENCIL_NONE means "same as the front".
constexpr uint32_t BGFX_STENCIL_NONE = 0;
constexpr uint32_t BGFX_STENCIL_FUNC_REF_MASK = 0xFF;
// The read mask goes in the second byte, above the reference value: reference 1 with a full read
// mask is 1 | (0xFF << 8) = 0xFF01.
constexpr uint32_t BGFX_STENCIL_FUNC_RMASK_SHIFT = 8;
constexpr uint32_t BGFX_STENCIL_FUNC_RMASK_MASK = 0xFF00;
// The same codes 1 to 8 as the depth tests, in the same order, placed at bit 16. None is 0, so a
// word with a test set differs from BGFX_STENCIL_NONE.
constexpr uint32_t BGFX_STENCIL_TEST_LESS = 0x10000;
constexpr uint32_t BGFX_STENCIL_TEST_LEQUAL = 0x20000;
constexpr uint32_t BGFX_STENCIL_TEST_EQUAL = 0x30000;
constexpr uint32_t BGFX_STENCIL_TEST_GEQUAL = 0x40000;
constexpr uint32_t BGFX_STENCIL_TEST_GREATER = 0x50000;
constexpr uint32_t BGFX_STENCIL_TEST_NOTEQUAL = 0x60000;
constexpr uint32_t BGFX_STENCIL_TEST_NEVER = 0x70000;
constexpr uint32_t BGFX_STENCIL_TEST_ALWAYS = 0x80000;
constexpr uint32_t BGFX_STENCIL_TEST_SHIFT = 16;
constexpr uint32_t BGFX_STENCIL_TEST_MASK = 0xF0000;
// Each operation field takes an opcode shifted into place: keep, keep, replace is (1 << 20) | (1
// << 24) | (2 << 28) = 0x21100000.
constexpr uint32_t BGFX_STENCIL_OP_FAIL_S_SHIFT = 20;
constexpr uint32_t BGFX_STENCIL_OP_FAIL_S_MASK = 0xF00000;
constexpr uint32_t BGFX_STENCIL_OP_FAIL_Z_SHIFT = 24;
constexpr uint32_t BGFX_STENCIL_OP_FAIL_Z_MASK = 0xF000000;
constexpr uint32_t BGFX_STENCIL_OP_PASS_Z_SHIFT = 28;
constexpr uint32_t BGFX_STENCIL_OP_PASS_Z_MASK = 0xF0000000;
// Operation codes within each of the three operation fields.
constexpr uint32_t BGFX_STENCIL_OPCODE_ZERO = 0;
// KEEP is not 0: an operation field left blank in a nonzero word reads as ZERO, so keeping the
// stencil value has to be written out.
constexpr uint32_t BGFX_STENCIL_OPCODE_KEEP = 1;
constexpr uint32_t BGFX_STENCIL_OPCODE_REPLACE = 2;
constexpr uint32_t BGFX_STENCIL_OPCODE_INCR = 3;
constexpr uint32_t BGFX_STENCIL_OPCODE_INCRSAT = 4;
constexpr uint32_t BGFX_STENCIL_OPCODE_DECR = 5;
constexpr uint32_t BGFX_STENCIL_OPCODE_DECRSAT = 6;
constexpr uint32_t BGFX_STENCIL_OPCODE_INVERT = 7;

// Sampler flags (low 32 bits of texture flags).
constexpr uint32_t BGFX_SAMPLER_NONE = 0;
// Two bits per axis hold one code. BORDER is both bits and equals the mask, so compare the masked
// value; testing the MIRROR bit alone also matches BORDER.
constexpr uint32_t BGFX_SAMPLER_U_MIRROR = 0x1;
constexpr uint32_t BGFX_SAMPLER_U_CLAMP = 0x2;
constexpr uint32_t BGFX_SAMPLER_U_BORDER = 0x3;
constexpr uint32_t BGFX_SAMPLER_U_MASK = 0x3;
constexpr uint32_t BGFX_SAMPLER_V_MIRROR = 0x4;
constexpr uint32_t BGFX_SAMPLER_V_CLAMP = 0x8;
constexpr uint32_t BGFX_SAMPLER_V_BORDER = 0xC;
constexpr uint32_t BGFX_SAMPLER_V_MASK = 0xC;
constexpr uint32_t BGFX_SAMPLER_W_MIRROR = 0x10;
constexpr uint32_t BGFX_SAMPLER_W_CLAMP = 0x20;
constexpr uint32_t BGFX_SAMPLER_W_BORDER = 0x30;
constexpr uint32_t BGFX_SAMPLER_W_MASK = 0x30;
constexpr uint32_t BGFX_SAMPLER_MIN_POINT = 0x40;
constexpr uint32_t BGFX_SAMPLER_MIN_ANISOTROPIC = 0x80;
constexpr uint32_t BGFX_SAMPLER_MIN_MASK = 0xC0;
constexpr uint32_t BGFX_SAMPLER_MAG_POINT = 0x100;
constexpr uint32_t BGFX_SAMPLER_MAG_ANISOTROPIC = 0x200;
constexpr uint32_t BGFX_SAMPLER_MAG_MASK = 0x300;
constexpr uint32_t BGFX_SAMPLER_MIP_POINT = 0x400;
constexpr uint32_t BGFX_SAMPLER_MIP_MASK = 0x400;
// Point filtering for min, mag and mip together: 0x40 | 0x100 | 0x400.
constexpr uint32_t BGFX_SAMPLER_POINT = 0x540;
constexpr uint32_t BGFX_SAMPLER_BITS_MASK = 0x7FF;

// Texture creation flags (high bits).
constexpr uint64_t BGFX_TEXTURE_NONE = 0;
constexpr uint64_t BGFX_TEXTURE_RT = 0x0000001000000000ull;
// Contains the BGFX_TEXTURE_RT bit as well as its own, so a test for RT also finds write-only
// targets. To tell them apart, compare both bits.
constexpr uint64_t BGFX_TEXTURE_RT_WRITE_ONLY = 0x0000009000000000ull;
constexpr uint64_t BGFX_TEXTURE_RT_MASK = 0x000000F000000000ull;
constexpr uint64_t BGFX_TEXTURE_BLIT_DST = 0x0000400000000000ull;
constexpr uint64_t BGFX_TEXTURE_READ_BACK = 0x0000800000000000ull;

constexpr uint16_t BGFX_CLEAR_NONE = 0;
// Independent bits: clearing colour and depth together is 0x3.
constexpr uint16_t BGFX_CLEAR_COLOR = 0x1;
constexpr uint16_t BGFX_CLEAR_DEPTH = 0x2;
constexpr uint16_t BGFX_CLEAR_STENCIL = 0x4;

constexpr uint8_t BGFX_DISCARD_NONE = 0;
constexpr uint8_t BGFX_DISCARD_ALL = 0xFF;

constexpr uint16_t BGFX_BUFFER_NONE = 0;
constexpr uint16_t BGFX_BUFFER_INDEX32 = 0x1000;

constexpr uint32_t BGFX_RESET_NONE = 0;
