// A whole-file check of a PNG before it is decoded: the decoder trusts chunk
// checksums, the zlib stream's Adler-32 and palette indexes, so a damaged
// file would come out as wrong or uninitialised pixels instead of an error.
#pragma once

#include <cstddef>
#include <cstdint>

// True when the bytes are one sound PNG: the signature, a valid IHDR first,
// every chunk whole with its CRC right, a palette before the pixels of a
// palette image, pixel data that inflates to exactly the size the header
// asks for with a right Adler-32, no index past the palette, and IEND.
bool RtPngIsSound(const uint8_t* data, size_t size);

// Null for a sound PNG, else a short text of the first fault found, for the
// line that names the refused file.
const char* RtPngProblem(const uint8_t* data, size_t size);
