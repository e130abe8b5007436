// Locking a texture raster: a CPU copy of level 0 (16-bit texels for 4-4-4-4,
// 32-bit otherwise) handed out at lock and
// written to the raster's GPU texture at unlock. Camera and z-buffer rasters
// live on the GPU only and do not lock.
#include "port/device/BgfxRasterAccess.h"

#include <cstdlib>

#include "engine/RwRaster.h"
#include "port/gpu/rwgpu.h"

extern "C" {

int32_t BgfxRasterLock(void* out, void* rasterIn, int32_t flags) {
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!out || !raster || !e || (raster->parent && raster->parent != raster)) return 0;
    const int32_t type = raster->type & 0x7;
    const int32_t level = (flags >> 8) & 0xFF;
    if (type == 1 || type == 2 || level != 0 || !e->textureId || e->textureId == RWGPU_BACK_BUFFER) return 0;
    if (e->pixelKind != 1 && e->pixelKind != 2 && e->pixelKind != 5) return 0;
    if (raster->width < 1 || raster->height < 1 || raster->pixels) return 0;
    const size_t stride = size_t(raster->width) * (e->pixelKind == 5 ? 2 : 4);
    // Nothing is read back from the GPU: a read lock sees zeros.
    auto* pixels = static_cast<uint8_t*>(std::calloc(size_t(raster->height), stride));
    if (!pixels) return 0;
    raster->pixels = pixels;
    raster->stride = int32_t(stride);
    e->lockedLevel = 1;
    *static_cast<uint8_t**>(out) = pixels;
    return 1;
}

int32_t BgfxRasterUnlock(void*, void* rasterIn, int32_t) {
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!raster || !e || !e->lockedLevel || !raster->pixels) return 0;
    const int rect[4] = {0, 0, raster->width, raster->height};
    const int ok = rwgpuTextureUpdate(e->textureId, 0, rect, raster->pixels, unsigned(raster->stride));
    std::free(raster->pixels);
    raster->pixels = nullptr;
    e->lockedLevel = 0;
    return ok ? 1 : 0;
}

} // extern "C"
