// PNG and BMP image files: the readers and writers behind the image formats
// `png` and `bmp`, over stb_image and stb_image_write. Files are opened
// through the engine's file layer; signatures are checked before decoding and
// a PNG that ends before its IEND chunk is complete is refused.
#pragma once

#include <cstdint>

struct RwImage;

RwImage* RtPNGImageRead(const char* imageName);
RwImage* RtBMPImageRead(const char* imageName);
RwImage* RtPNGImageWrite(RwImage* image, const char* imageName);
RwImage* RtBMPImageWrite(RwImage* image, const char* imageName);

// The BMP header check: the first bytes of the file (up to 64) and the count of
// bytes the decoder took; false when the pixel data would run past them.
using rtPortImageHeaderCheck = bool (*)(const uint8_t* header, uint32_t headerLength, uint64_t delivered);
bool _rtBMPHeaderCheck(const uint8_t* header, uint32_t headerLength, uint64_t delivered);

RwImage* _rtPortImageRead(const char* imageName, const uint8_t* signature, uint32_t signatureLength,
                          rtPortImageHeaderCheck headerCheck, bool endCheck);
RwImage* _rtPortImageWrite(RwImage* image, const char* imageName, bool asPng);
