// Conversions between the game's 8-bit (UTF-8) strings and wide strings; each
// result is a new array that the caller releases with the matching function.
#pragma once

// Lenient UTF-8 decoding: a byte that starts no valid sequence stands for
// itself. Null for a null argument.
wchar_t* Qel_MB2WC(const char* text);

// UTF-8 encoding. Null for a null argument.
char* Qel_WC2MB(const wchar_t* text);
// UTF-16 to UTF-8, surrogate pairs combined. A null or empty argument gives
// an array holding only the NUL.
char* Qel_WC2MB(const char16_t* text);

// One byte per character, its low 8 bits: only where a peer expects exactly
// these bytes (the digest of secret text). Null for a null argument.
char* Qel_WC2MBLowByte(const wchar_t* text);

void Qel_CleanUpHeapString(char* text);
void Qel_CleanUpHeapStringW(const wchar_t* text);
