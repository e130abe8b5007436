// Images and rasters on the device: the raster format an image asks for,
// image pixels into a raster's CPU copy (uploaded when the lock ends), a
// raster's pixels back into an image, and a texture's raster. Only the
// 32-bit kinds that raster creation makes here are served.
#include <cstring>

#include "engine/RwError.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxRasterAccess.h"

namespace bgfxrasterimage_detail {

const uint8_t* imageColour(const RwImage* image, const uint8_t* row, int32_t x) {
    if (image->depth == 32) return row + 4 * x;
    return image->palette + 4 * (row[x] & ((1 << image->depth) - 1));
}

bool imageHasAlpha(const RwImage* image) {
    if (image->depth != 4 && image->depth != 8 && image->depth != 32) return false;
    if (image->depth != 32 && image->palette == nullptr) return false;
    for (int32_t y = 0; y < image->height; ++y) {
        const uint8_t* row = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        for (int32_t x = 0; x < image->width; ++x)
            if (imageColour(image, row, x)[3] != 255) return true;
    }
    return false;
}

} // namespace bgfxrasterimage_detail

extern "C" {

int32_t BgfxImageFindRasterFormat(void* rasterOut, void* imageIn, int32_t flags) {
    auto* raster = static_cast<RwRaster*>(rasterOut);
    const auto* image = static_cast<const RwImage*>(imageIn);
    if (!raster || !image) return 0;
    const int32_t type = flags & rwRASTERTYPEMASK;
    raster->width = image->width;
    raster->height = image->height;
    raster->depth = 0;
    raster->type = static_cast<uint8_t>(type);
    if (type == 0 || type == 1 || type == 2 || type == 5) return 1;
    if (type != rwRASTERTYPETEXTURE) return 0;
    if (flags & rwRASTERFORMATMIPMAP) {
        auto powerOfTwoBelow = [](int32_t v) {
            int32_t p = 1;
            while (p * 2 <= v) p *= 2;
            return v > 0 ? p : v;
        };
        raster->width = powerOfTwoBelow(raster->width);
        raster->height = powerOfTwoBelow(raster->height);
    }
    int32_t format = 0;
    if (image->depth == 4 || image->depth == 8 || image->depth == 32) {
        format = bgfxrasterimage_detail::imageHasAlpha(image) ? 0x0500 : 0x0600;
        raster->depth = 32;
    }
    raster->format = static_cast<uint8_t>((format | (flags & 0x9000)) >> 8);
    return 1;
}

int32_t BgfxRasterSetImage(void* rasterIn, void* imageIn, int32_t) {
    auto* raster = static_cast<RwRaster*>(rasterIn);
    const auto* image = static_cast<const RwImage*>(imageIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!raster || !image || !e || (e->pixelKind != 1 && e->pixelKind != 2) ||
        (image->depth != 4 && image->depth != 8 && image->depth != 32) ||
        (image->depth != 32 && image->palette == nullptr)) {
        _rwErrorReport(E_RW_INVIMAGEFORMAT);
        return 0;
    }
    const bool locked = (raster->privateFlags & 4) != 0;
    if (!locked && RwRasterLock(raster, 0, rwRASTERLOCKWRITE) == nullptr) return 0;
    const int32_t rows = image->height < raster->height ? image->height : raster->height;
    const int32_t columns = image->width < raster->width ? image->width : raster->width;
    for (int32_t y = 0; y < rows; ++y) {
        const uint8_t* src = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        uint8_t* dst = raster->pixels + static_cast<ptrdiff_t>(y) * raster->stride;
        for (int32_t x = 0; x < columns; ++x) {
            const uint8_t* c = bgfxrasterimage_detail::imageColour(image, src, x);
            dst[4 * x + 0] = c[2];
            dst[4 * x + 1] = c[1];
            dst[4 * x + 2] = c[0];
            dst[4 * x + 3] = e->pixelKind == 1 ? c[3] : 255;
        }
    }
    if (!locked) RwRasterUnlock(raster);
    return 1;
}

int32_t BgfxImageGetRaster(void* imageIn, void* rasterIn, int32_t) {
    auto* image = static_cast<RwImage*>(imageIn);
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!image || !raster || !e || image->depth != 32 || image->cpPixels == nullptr ||
        (e->pixelKind != 1 && e->pixelKind != 2)) {
        _rwErrorReport(E_RW_INVIMAGEDEPTH);
        return 0;
    }
    if (image->width < raster->width || image->height < raster->height) return 0;
    if (raster->pixels == nullptr) return 0;
    for (int32_t y = 0; y < raster->height; ++y) {
        const uint8_t* src = raster->pixels + static_cast<ptrdiff_t>(y) * raster->stride;
        uint8_t* dst = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        for (int32_t x = 0; x < raster->width; ++x) {
            dst[4 * x + 0] = src[4 * x + 2];
            dst[4 * x + 1] = src[4 * x + 1];
            dst[4 * x + 2] = src[4 * x + 0];
            dst[4 * x + 3] = e->pixelKind == 1 ? src[4 * x + 3] : 255;
        }
    }
    return 1;
}

int32_t BgfxTextureSetRaster(void* textureIn, void* raster, int32_t) {
    auto* texture = static_cast<RwTexture*>(textureIn);
    if (!texture) return 0;
    texture->raster = static_cast<RwRaster*>(raster);
    return 1;
}

} // extern "C"
