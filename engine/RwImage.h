// Images: plain blocks of pixels in main memory, the engine's exchange form
// between image files and rasters. The record and its pixel memory, the
// gamma table, copying, masking and resampling, the image search path, the
// registry of image file formats by extension, and the bridges to rasters
// that the device carries out.
#pragma once

#include <cstdint>

#include "engine/RwPlugin.h"

struct RwRaster;
struct RwFreeList;

struct RwImage {
    int32_t flags; // rwIMAGEALLOCATED, rwIMAGEGAMMACORRECTED
    int32_t width;
    int32_t height;
    int32_t depth; // 4 and 8 palettised (one index a byte), 32 RGBA bytes
    int32_t stride;
    uint8_t* cpPixels;
    uint8_t* palette; // 2^depth RGBA entries for depths 4 and 8
};

enum RwImageFlag : int32_t {
    rwIMAGEALLOCATED = 0x1,
    rwIMAGEGAMMACORRECTED = 0x2,
};

using RwImageCallBackRead = RwImage* (*)(const char* imageName);
using RwImageCallBackWrite = RwImage* (*)(RwImage* image, const char* imageName);

struct rwImageFormat {
    char lowerCaseExtension[20];
    char upperCaseExtension[20];
    RwImageCallBackRead imageRead;
    RwImageCallBackWrite imageWrite;
    rwImageFormat* nextFormat;
};

// The image module's block in the engine instance.
struct rwImageGlobals {
    RwFreeList* imageFreeList;
    char* imagePath;
    int32_t imagePathSize;
    uint8_t gammaTable[256];
    char* scratchMem;
    int32_t scratchMemSize;
    RwFreeList* imageFormatFreeList;
    rwImageFormat* imageFormats;
};

extern RwPluginRegistry imageTKList;

RwImage* RwImageCreate(int32_t width, int32_t height, int32_t depth);
int32_t RwImageDestroy(RwImage* image);
RwImage* RwImageAllocatePixels(RwImage* image);
RwImage* RwImageFreePixels(RwImage* image);

int32_t RwImageSetGamma(float gamma);
float RwImageGetGamma();
RwImage* RwImageGammaCorrect(RwImage* image);

RwImage* RwImageCopy(RwImage* destImage, const RwImage* sourceImage);
RwImage* RwImageApplyMask(RwImage* image, const RwImage* mask);
RwImage* RwImageResample(RwImage* destImage, const RwImage* sourceImage);
RwImage* RwImageCreateResample(const RwImage* srcImage, int32_t width, int32_t height);

// The folders images are searched in, for the calling thread (another thread's own is left alone).
const char* RwImageSetPath(const char* path);
// The calling thread's path: its own copy, valid until this thread sets or asks again.
char* RwImageGetPath();
RwImage* RwImageRead(const char* imageName);
// A reader that refuses a file says why here, for the line RwImageRead writes
// naming the file; the text must outlive the call (a literal).
void RwImageNoteReadProblem(const char* problem);
// What the last reader of this thread noted, or null; for callers of a reader
// that name the file themselves.
const char* RwImageGetReadProblem();
const char* RwImageFindFileType(const char* imageName);
RwImage* RwImageWrite(RwImage* image, const char* imageName);
RwImage* RwImageReadMaskedImage(const char* imageName, const char* maskname);
int32_t RwImageRegisterImageFormat(const char* extension, RwImageCallBackRead imageRead,
                                   RwImageCallBackWrite imageWrite);

RwImage* RwImageSetFromRaster(RwImage* image, RwRaster* raster);
RwRaster* RwRasterSetFromImage(RwRaster* raster, RwImage* image);
RwImage* RwImageFindRasterFormat(RwImage* ipImage, int32_t nRasterType, int32_t* npWidth, int32_t* npHeight,
                                 int32_t* npDepth, int32_t* npFormat);

inline int32_t RwImageGetWidth(const RwImage* image)
{
    return image->width;
}
inline int32_t RwImageGetHeight(const RwImage* image)
{
    return image->height;
}
inline int32_t RwImageGetDepth(const RwImage* image)
{
    return image->depth;
}
inline int32_t RwImageGetStride(const RwImage* image)
{
    return image->stride;
}
inline uint8_t* RwImageGetPixels(const RwImage* image)
{
    return image->cpPixels;
}
inline uint8_t* RwImageGetPalette(const RwImage* image)
{
    return image->palette;
}
inline RwImage* RwImageSetStride(RwImage* image, int32_t stride)
{
    image->stride = stride;
    return image;
}
inline RwImage* RwImageSetPixels(RwImage* image, uint8_t* pixels)
{
    image->cpPixels = pixels;
    return image;
}
inline RwImage* RwImageSetPalette(RwImage* image, uint8_t* palette)
{
    image->palette = palette;
    return image;
}

constexpr int32_t rwImageModuleDataSize = static_cast<int32_t>(sizeof(rwImageGlobals));
void* _rwImageOpen(void* instance, int32_t offset, int32_t size);
void* _rwImageClose(void* instance, int32_t offset, int32_t size);
