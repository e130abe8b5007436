// Images and rasters on the device: the raster format an image asks for,
// image pixels into a raster's CPU copy (uploaded when the lock ends), a
// raster's pixels back into an image, a texture's raster, and the packing
// of one pixel of each kind.
#include <cstring>

#include "engine/RwError.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxRasterAccess.h"

namespace bgfxrasterimage_detail {

// Departure [image-palette-guard]: a 4-bit image's index byte is masked to
// its sixteen palette entries, and an image of 4 or 8 bits without a palette
// is refused, so a stray index or a missing palette reads nothing outside it.
const uint8_t* imageColour(const RwImage* image, const uint8_t* row, int32_t x)
{
    if (image->depth == 32)
        return row + 4 * x;
    // Indices take one byte per pixel even at depth 4, where the mask is 15: a byte of 0x23 picks
    // entry 3, which starts at palette byte 12.
    return image->palette + 4 * (row[x] & ((1 << image->depth) - 1));
}

// Looks at the pixels, not the palette, so a translucent palette entry that no pixel uses doesn't
// count. It stops at the first alpha other than 255. Unsupported depths and a missing palette
// answer false.
bool imageHasAlpha(const RwImage* image)
{
    if (image->depth != 4 && image->depth != 8 && image->depth != 32)
        return false;
    if (image->depth != 32 && image->palette == nullptr)
        return false;
    for (int32_t y = 0; y < image->height; ++y) {
        const uint8_t* row = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        for (int32_t x = 0; x < image->width; ++x)
            if (imageColour(image, row, x)[3] != 255)
                return true;
    }
    return false;
}

// One pixel of `kind` from red, green, blue, alpha.
void pack(uint32_t kind, const uint8_t* c, uint8_t* dst)
{
    // The colour comes in as red, green, blue, alpha bytes. The 16-bit kinds are written low byte
    // first, whatever the host's byte order.
    const uint32_t r = c[0], g = c[1], b = c[2], a = c[3];
    switch (kind) {
    case 1:
        dst[0] = uint8_t(b);
        dst[1] = uint8_t(g);
        dst[2] = uint8_t(r);
        dst[3] = uint8_t(a);
        break;
    case 2:
        dst[0] = uint8_t(b);
        dst[1] = uint8_t(g);
        dst[2] = uint8_t(r);
        dst[3] = 255;
        break;
    case 3:
        // Green straddles the two bytes: its low three bits go here and its high three bits in the
        // next byte. Red 255, green 128, blue 0 becomes the bytes 0x00 and 0xFC, that is 0xFC00.
        dst[0] = uint8_t((g >> 2) << 5 | b >> 3);
        dst[1] = uint8_t((r & 0xF8) | g >> 5);
        break;
    case 4:
        dst[0] = uint8_t((g >> 3) << 5 | b >> 3);
        // Alpha shrinks to one bit, its top one, so 128 and above is opaque and 127 is fully
        // transparent.
        dst[1] = uint8_t((((r >> 3) << 2) & 0x7F) | g >> 6 | (a & 0x80));
        break;
    case 5:
        // Four bits are kept of each channel: AB CD EF 80 in hexadecimal becomes the bytes CE 8A.
        dst[0] = uint8_t(b >> 4 | (g & 0xF0));
        dst[1] = uint8_t((a & 0xF0) | r >> 4);
        break;
    // The weights add up to 100. This kind stores no alpha, so alpha darkens the grey instead:
    // white at alpha 128 is stored as 128, and unpack returns it as opaque grey.
    case 6: dst[0] = uint8_t((r * 30 + g * 59 + b * 11) / 100 * a / 255); break;
    }
}

void unpack(uint32_t kind, const uint8_t* src, uint8_t* out)
{
    // The second byte is read for the two-byte kinds only; reading it for luminance could run past
    // the last pixel.
    const uint32_t c = src[0], d = kind >= 3 && kind <= 5 ? src[1] : 0;
    auto put = [out](uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        out[0] = uint8_t(r);
        out[1] = uint8_t(g);
        out[2] = uint8_t(b);
        out[3] = uint8_t(a);
    };
    switch (kind) {
    case 1: put(src[2], src[1], src[0], src[3]); break;
    case 2: put(src[2], src[1], src[0], 255); break;
    // The lost low bits come back as zero and are not filled in, so 0xFC00 gives red 248 and green
    // 128, and a red of 255 does not survive the round trip.
    case 3: put(d & 0xF8, ((d << 8 | c) >> 3) & 0xFC, c << 3, 255); break;
    case 4: put((d << 1) & 0xF8, ((d << 8 | c) >> 2) & 0xF8, c << 3, (d & 0x80) ? 255 : 0); break;
    // The low half of this byte is red, so any value from 240 up means the alpha bits are all set.
    // Those return 255 rather than 240, which keeps an opaque pixel opaque.
    case 5: put(d << 4, c & 0xF0, c << 4, d >= 240 ? 255 : (d & 0xF0)); break;
    case 6: put(c, c, c, 255); break;
    }
}

} // namespace bgfxrasterimage_detail

extern "C" {

int32_t BgfxImageFindRasterFormat(void* rasterOut, void* imageIn, int32_t flags)
{
    auto* raster = static_cast<RwRaster*>(rasterOut);
    const auto* image = static_cast<const RwImage*>(imageIn);
    if (!raster || !image)
        return 0;
    const int32_t type = flags & rwRASTERTYPEMASK;
    raster->width = image->width;
    raster->height = image->height;
    // Depth 0 passes the depth test in BgfxChooseRasterFormat for every kind, so the choice rests
    // on the flags alone.
    raster->depth = 0;
    uint32_t kind = 0;
    if (!BgfxChooseRasterFormat(raster, flags, kind))
        return 0;
    // These types keep the format just chosen; only textures go on to look at the image.
    if (type == 0 || type == 1 || type == 2 || type == 5)
        return 1;
    if (type != rwRASTERTYPETEXTURE)
        return 0;
    // Mipmapped sizes are rounded down to a power of two, so 100 x 60 becomes 64 x 32. Sizes of
    // zero or less are passed through.
    if (flags & rwRASTERFORMATMIPMAP) {
        auto powerOfTwoBelow = [](int32_t v) {
            int32_t p = 1;
            while (p * 2 <= v)
                p *= 2;
            return v > 0 ? p : v;
        };
        raster->width = powerOfTwoBelow(raster->width);
        raster->height = powerOfTwoBelow(raster->height);
    }
    // For these image depths the alpha found in the pixels replaces the format code in the flags.
    // Finding it can mean a scan of the whole image.
    int32_t format = 0;
    if (image->depth == 4 || image->depth == 8 || image->depth == 32)
        format = bgfxrasterimage_detail::imageHasAlpha(image) ? 0x0500 : 0x0600;
    raster->format = static_cast<uint8_t>((format | (flags & 0x9000)) >> 8);
    return 1;
}

int32_t BgfxRasterSetImage(void* rasterIn, void* imageIn, int32_t)
{
    auto* raster = static_cast<RwRaster*>(rasterIn);
    const auto* image = static_cast<const RwImage*>(imageIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    // Kinds 8 and 9, the z-buffer ones, are refused along with a raster that has no kind yet,
    // since pack has no layout for them.
    if (!raster || !image || !e || e->pixelKind < 1 || e->pixelKind > 6 ||
        (image->depth != 4 && image->depth != 8 && image->depth != 32) ||
        (image->depth != 32 && image->palette == nullptr)) {
        _rwErrorReport(E_RW_INVIMAGEFORMAT);
        return 0;
    }
    // A raster the caller already holds locked for writing is written through that lock and left
    // locked, so the caller's own unlock ends it. Otherwise the lock is taken and released here.
    const bool locked = (raster->privateFlags & 4) != 0;
    const uint32_t bpp = BgfxRasterBytesPerPixel(e->pixelKind);
    if (!locked && RwRasterLock(raster, 0, rwRASTERLOCKWRITE) == nullptr)
        return 0;
    // Only the area common to both is copied, without scaling. A larger raster has its remaining
    // rows and columns left unwritten.
    const int32_t rows = image->height < raster->height ? image->height : raster->height;
    const int32_t columns = image->width < raster->width ? image->width : raster->width;
    for (int32_t y = 0; y < rows; ++y) {
        const uint8_t* src = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        uint8_t* dst = raster->pixels + static_cast<ptrdiff_t>(y) * raster->stride;
        for (int32_t x = 0; x < columns; ++x)
            bgfxrasterimage_detail::pack(e->pixelKind, bgfxrasterimage_detail::imageColour(image, src, x),
                                               dst + bpp * x);
    }
    if (!locked)
        RwRasterUnlock(raster);
    return 1;
}

int32_t BgfxImageGetRaster(void* imageIn, void* rasterIn, int32_t)
{
    auto* image = static_cast<RwImage*>(imageIn);
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    // The output is always four bytes per pixel, so the image must be 32 bits deep and already
    // have its pixels allocated.
    if (!image || !raster || !e || image->depth != 32 || image->cpPixels == nullptr || e->pixelKind < 1 ||
        e->pixelKind > 6) {
        _rwErrorReport(E_RW_INVIMAGEDEPTH);
        return 0;
    }
    // The image must cover the whole raster, and this refusal records no error. A larger image
    // keeps its own contents outside the raster's area.
    if (image->width < raster->width || image->height < raster->height)
        return 0;
    // Tests the read-lock bit, where BgfxRasterSetImage tests the write one; a lock already held
    // is again left to the caller.
    const bool locked = (raster->privateFlags & 2) != 0;
    if (!locked && RwRasterLock(raster, 0, rwRASTERLOCKREAD) == nullptr)
        return 0;
    const uint32_t bpp = BgfxRasterBytesPerPixel(e->pixelKind);
    for (int32_t y = 0; y < raster->height; ++y) {
        const uint8_t* src = raster->pixels + static_cast<ptrdiff_t>(y) * raster->stride;
        uint8_t* dst = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        for (int32_t x = 0; x < raster->width; ++x)
            bgfxrasterimage_detail::unpack(e->pixelKind, src + bpp * x, dst + 4 * x);
    }
    if (!locked)
        RwRasterUnlock(raster);
    return 1;
}

int32_t BgfxRGBToPixel(void* out, void* colourIn, int32_t flags)
{
    const auto* c = static_cast<const uint8_t*>(colourIn);
    if (!out || !c)
        return 0;
    const uint32_t r = c[0], g = c[1], b = c[2], a = c[3];
    uint32_t p;
    // Selected by the format code in bits 8-11, which is numbered differently from the pixel
    // kinds: code 1 here has the layout of kind 4, and code 3 that of kind 5.
    switch ((flags >> 8) & 0xF) {
    case 1: p = (((g >> 3) << 5) & 0x3FF) | b >> 3 | (((r >> 3) << 10) & 0x7FFF) | (a >> 7) << 15; break;
    case 2: p = (((g >> 2) << 5) & 0x7FF) | b >> 3 | (r >> 3) << 11; break;
    // Red 0x12, green 0x34, blue 0x56, alpha 0x78 packs to 0x7135.
    case 3: p = b >> 4 | (g & 0xF0) | (a >> 4) << 12 | ((r << 4) & 0xF00); break;
    case 4: p = (r * 30 + g * 59 + b * 11) / 100 * a / 255; break;
    case 6: p = 0xFF000000u | r << 16 | g << 8 | b; break;
    // Code 0 is treated as code 5, with full alpha bits kept.
    case 0:
    case 5: p = a << 24 | r << 16 | g << 8 | b; break;
    default: _rwErrorReport(static_cast<int32_t>(0x8000000Du)); return 0;
    }
    *static_cast<uint32_t*>(out) = p;
    return 1;
}

int32_t BgfxPixelToRGB(void* out, void* pixelIn, int32_t flags)
{
    auto* c = static_cast<uint8_t*>(out);
    if (!c || !pixelIn)
        return 0;
    // Four bytes are read whatever the format, so a 16-bit pixel must be passed in a 32-bit
    // variable, as BgfxRGBToPixel writes it.
    const uint32_t p = *static_cast<const uint32_t*>(pixelIn);
    // Formats that store no alpha keep this default and come back opaque.
    uint32_t r, g, b, a = 255;
    switch ((flags >> 8) & 0xF) {
    case 1:
        r = (p >> 7) & 0xF8;
        g = (p >> 5) << 3;
        b = p << 3;
        a = (p & 0x8000) ? 255 : 0;
        break;
    case 2:
        r = (p >> 8) & 0xF8;
        // Higher channels are still in the value here and fall away in the byte casts at the end:
        // 0xFFFF gives 0x1FFC, stored as 0xFC.
        g = (p >> 5) << 2;
        b = p << 3;
        break;
    case 3:
        r = (p >> 8) << 4;
        g = p & 0xF0;
        b = p << 4;
        a = ((p >> 8) & 0xFF) >= 240 ? 255 : ((p >> 8) & 0xF0);
        break;
    case 4: r = g = b = p & 0xFF; break;
    case 6:
        r = p >> 16;
        g = p >> 8;
        b = p;
        break;
    case 0:
    case 5:
        r = p >> 16;
        g = p >> 8;
        b = p;
        a = p >> 24;
        break;
    default: _rwErrorReport(static_cast<int32_t>(0x8000000Du)); return 0;
    }
    c[0] = uint8_t(r);
    c[1] = uint8_t(g);
    c[2] = uint8_t(b);
    c[3] = uint8_t(a);
    return 1;
}

int32_t BgfxTextureSetRaster(void* textureIn, void* raster, int32_t)
{
    auto* texture = static_cast<RwTexture*>(textureIn);
    if (!texture)
        return 0;
    // Only the pointer changes. The raster held before is not destroyed, and a null raster
    // detaches the texture.
    texture->raster = static_cast<RwRaster*>(raster);
    return 1;
}

} // extern "C"
