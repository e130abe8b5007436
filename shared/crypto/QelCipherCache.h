// The decipher cache of large DES inputs: one file per input under
// "cache_des", named by a digest of the DES key and the enciphered bytes,
// and carrying a digest of its plaintext so that a damaged entry is a miss.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qelcipher_cache {

using Digest = std::array<uint8_t, 32>;

Digest CacheKey(std::span<const uint8_t> desKey, std::span<const uint8_t> input);
std::string EntryName(const Digest& clave, int length);

// The plaintext length on a hit (its bytes are in the output), or 0.
int Find(const Digest& clave, int inputLength, char* output, int capacity);
void Guardar(const Digest& clave, int inputLength, const char* output, int length);

} // namespace qelcipher_cache
