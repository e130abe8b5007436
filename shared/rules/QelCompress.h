// Compressed forms of positions (hundredths, sign and magnitude) and
// directions (ten-thousandths) shared by client and servers. The packets
// carry them field by field through their records in the wire library; their
// members fall on the offsets the wire gives them, with no padding.
#pragma once

#include <cstddef>
#include <cstdint>

struct _compressedLocationAxis {
    std::uint8_t byHigh;     // bit 7 sign, bits 0-6 magnitude bits 16-22
    std::uint8_t byReserved; // never written; ignored on reading
    std::uint16_t wLow;      // magnitude bits 0-15
};

struct _compressedLocation {
    _compressedLocationAxis x;
    _compressedLocationAxis y;
    _compressedLocationAxis z;
};

struct _compressedDirection {
    std::int16_t x;
    std::int16_t y;
    std::int16_t z;
};

static_assert(sizeof(_compressedLocationAxis) == 4 && offsetof(_compressedLocationAxis, wLow) == 2);
static_assert(sizeof(_compressedLocation) == 12 && offsetof(_compressedLocation, y) == 4);
static_assert(sizeof(_compressedDirection) == 6);

void QelLocationCompress(_compressedLocation* out, float x, float y, float z);
void QelLocationDecompress(const _compressedLocation* in, float* x, float* y, float* z);
void QelDirectionCompress(_compressedDirection* out, float x, float y, float z);
void QelDirectionDecompress(_compressedDirection* in, float* x, float* y, float* z);
