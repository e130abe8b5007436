// The DES block function (FIPS 46-3), table-driven: the key schedule of one
// 8-byte key and the enciphering or deciphering of 8-byte blocks with it.
// Shared by CDes and CTripleDes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace des_core {

// 16 rounds, two words each: S-boxes 1,3,5,7 and 2,4,6,8 of the round key.
struct Programa {
    uint32_t k[32];
};

// Byte 0 of the key holds DES bits 1 to 8, most significant first; parity bits ignored.
void Preparar(const uint8_t clave[8], Programa& encrypt, Programa& decrypt);

// Runs the 16 rounds of the schedule on the block halves (after IP, before FP).
void Rounds(uint32_t& izquierda, uint32_t& right, const Programa& program);
void InitialPermutation(const uint8_t bloque[8], uint32_t& izquierda, uint32_t& right);
void FinalPermutation(uint32_t izquierda, uint32_t right, uint8_t bloque[8]);

// One block in place.
void Bloque(uint8_t bloque[8], const Programa& program);
// Whole blocks in place.
void Blocks(uint8_t* datos, size_t blocks, const Programa& program);

} // namespace des_core
