// The wire's text rules: fixed UTF-16 arrays that always end with a 0 unit,
// and secret text sent only as the lower-case hex MD5 of its low bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Fills units (N + 1 of them) from 32-bit text: pairs above U+FFFF, stops at
// a surrogate code point, above U+10FFFF or where the units would not fit.
void Vyr_ToWireText(std::span<char16_t> units, const wchar_t* text);
// Reads an array of units back, never past its end; a missing 0 unit ends it.
std::wstring Vyr_FromWireText(std::span<const std::uint8_t> bytes);

// 32 lower-case hex digits and a 0 byte. The narrowed copy of the secret is
// wiped before it is released.
constexpr std::size_t kVyrDigestSize = 33;
void Vyr_SecretDigest(const wchar_t* secret, char (&digest)[kVyrDigestSize]);

// Overwrites memory the compiler may not skip (clear secrets).
void Vyr_Wipe(void* data, std::size_t size);
