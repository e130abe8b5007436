// Locking a raster: one mip level of its CPU copy is handed out, and written
// to the raster's GPU texture when a write lock ends. Render targets are read
// back from the GPU for a read lock; textures keep their CPU copy as truth.
#include "port/device/BgfxRasterAccess.h"

#include <vector>

#include "engine/RwError.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/gpu/rwgpu.h"
#include <cstddef>

namespace bgfxrasterlock_detail {

void restore(RwRaster* raster, BgfxRasterExt* e)
{
    raster->width = raster->baseWidth;
    raster->height = raster->baseHeight;
    raster->stride = raster->baseStride;
    raster->pixels = raster->basePixels;
    raster->privateFlags = static_cast<uint8_t>(raster->privateFlags & ~6);
    e->lockedLevel = 0;
}

const RwRaster* upper(const RwRaster* raster)
{
    return raster->parent ? raster->parent : raster;
}

// Whether every texel of the locked rectangle has full alpha (32-bit pixels, alpha in the fourth byte).
bool fullAlpha(const RwRaster* raster)
{
    for (int32_t y = 0; y < raster->height; ++y) {
        const uint8_t* row = raster->pixels + ptrdiff_t(raster->stride) * y;
        for (int32_t x = 0; x < raster->width; ++x)
            if (row[x * 4 + 3] != 0xFF)
                return false;
    }
    return true;
}

// The owner's opacity after a write of the locked rectangle: a whole level 0 sets it, any other write can only
// clear it.
void noteOpacity(RwRaster* raster, const BgfxRasterExt* e)
{
    RwRaster* top = const_cast<RwRaster*>(upper(raster));
    BgfxRasterExt* te = BgfxRasterExtension(top);
    if (!te)
        return;
    if (e->pixelKind != 1 && e->pixelKind != 2) {
        te->opaque = 0;
        return;
    }
    const bool full = fullAlpha(raster);
    const bool whole = top == raster && e->lockedLevel == 0 && raster->offsetX == 0 && raster->offsetY == 0 &&
                       raster->width == raster->baseWidth && raster->height == raster->baseHeight;
    te->opaque = full && (whole || te->opaque) ? 1 : 0;
}

// Luminance is widened to blue, green, red, alpha for its 32-bit GPU texture.
int uploadLuminance(unsigned id, unsigned level, const int rect[4], const RwRaster* raster)
{
    const int w = rect[2] - rect[0], h = rect[3] - rect[1];
    std::vector<uint8_t> bgra(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = raster->pixels + ptrdiff_t(y) * raster->stride;
        for (int x = 0; x < w; ++x) {
            uint8_t* d = &bgra[(size_t(y) * w + x) * 4];
            d[0] = d[1] = d[2] = src[x];
            d[3] = 255;
        }
    }
    return rwgpuTextureUpdate(id, level, rect, bgra.data(), unsigned(w) * 4);
}

} // namespace bgfxrasterlock_detail

using namespace bgfxrasterlock_detail;

extern "C" {

int32_t BgfxRasterLock(void* out, void* rasterIn, int32_t mode)
{
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!out || !raster || !e || !raster->pixels)
        return 0;
    const uint32_t level = (uint32_t(mode) >> 8) & 0xFF;
    if (level >= e->mipLevels) {
        _rwErrorReport(static_cast<int32_t>(0x8000000Fu));
        return 0;
    }
    const uint32_t bpp = BgfxRasterBytesPerPixel(e->pixelKind);
    if (raster->width && raster->height) {
        raster->pixels = raster->basePixels + BgfxRasterLevelOffset(raster->baseWidth, raster->baseHeight, bpp, level);
        raster->width = raster->baseWidth >> level ? raster->baseWidth >> level : 1;
        raster->height = raster->baseHeight >> level ? raster->baseHeight >> level : 1;
        if (level > 0)
            raster->stride = raster->width * int32_t(bpp);
        e->lockedLevel = level;
    }
    const int32_t type = raster->type & 0x7;
    if ((mode & 6) == 2 && (type == 1 || type == 2 || type == 5)) {
        const int rect[4] = {raster->offsetX, raster->offsetY, raster->offsetX + raster->width,
                             raster->offsetY + raster->height};
        const unsigned id = RwBgfxRasterGetTextureId(upper(raster));
        const unsigned read = rwgpuReadback(id, rect, raster->pixels, unsigned(raster->stride));
        if (!read || !rwgpuReadbackWait(read)) {
            _rwErrorReport(2);
            restore(raster, e);
            *static_cast<uint8_t**>(out) = nullptr;
            return 0;
        }
    }
    if (mode & 2)
        raster->privateFlags |= 2;
    if (mode & 1)
        raster->privateFlags |= 4;
    *static_cast<uint8_t**>(out) = raster->pixels;
    return 1;
}

// Departure [raster-unlock-reports-failed-upload]: an upload the GPU layer refused answers false; the raster is
// unlocked either way.
int32_t BgfxRasterUnlock(void*, void* rasterIn, int32_t)
{
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!raster || !e)
        return 0;
    int ok = 1;
    const unsigned id = RwBgfxRasterGetTextureId(upper(raster));
    if ((raster->privateFlags & 4) && raster->pixels && id && id != RWGPU_BACK_BUFFER) {
        const int rect[4] = {raster->offsetX, raster->offsetY, raster->offsetX + raster->width,
                             raster->offsetY + raster->height};
        noteOpacity(raster, e);
        ok = e->pixelKind == 6 ? uploadLuminance(id, e->lockedLevel, rect, raster)
                               : rwgpuTextureUpdate(id, e->lockedLevel, rect, raster->pixels, unsigned(raster->stride));
    }
    const bool regenerate = (raster->privateFlags & 4) && (raster->format & 0x10);
    restore(raster, e);
    // The generator locks each lower level for writing with the automatic bit
    // cleared, so its own unlocks do not come back here.
    if (regenerate)
        RwTextureRasterGenerateMipmaps(raster, nullptr);
    return ok ? 1 : 0;
}

} // extern "C"
