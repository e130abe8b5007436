// The device raster extension, and raster creation for the kinds a camera
// needs: the camera's colour buffer stands for the back buffer, a z-buffer
// or camera texture gets a GPU render target, other rasters a GPU texture.
// CPU copies, locks and image conversion are not built here.
#include "port/device/BgfxRasterAccess.h"

#include "engine/RwRaster.h"
#include "port/gpu/rwgpu.h"

namespace bgfxrasteraccess_detail {

int32_t& offsetExtension() {
    static int32_t offset = -1;
    return offset;
}

void* BgfxRasterCtor(void* object, int32_t, int32_t) { return object; }
void* BgfxRasterDtor(void* object, int32_t, int32_t) { return object; }

// Pixel kind and GPU format for a raster type and format code (bits 8-15).
bool elegirFormato(int32_t type, uint32_t code, int32_t depth, uint32_t& kind, uint32_t& gpuFormat) {
    switch (type) {
    case 2:  // camera
        if (code == 0x0600 || (code == 0 && depth != 16)) kind = 2;
        else if (code == 0x0500) kind = 1;
        else return false;
        break;
    case 1:  // z-buffer
        if (code == 0x0800 || code == 0x0900 || (code == 0 && (depth == 24 || depth == 32))) kind = 9;
        else if (code == 0x0700 || code == 0) kind = 8;
        else return false;
        break;
    default:
        if (code == 0x0500) kind = 1;
        else if (code == 0x0600) kind = 2;
        else if (code == 0x0300) kind = 5;  // 4-4-4-4: the GUI's text textures
        else if (code == 0 ) kind = type == 5 ? 1 : 2;
        else return false;
        break;
    }
    gpuFormat = kind == 9 ? RWGPU_FORMAT_D24S8 : kind == 8 ? RWGPU_FORMAT_D16 : kind == 5 ? RWGPU_FORMAT_BGRA4 : RWGPU_FORMAT_BGRA8;
    return true;
}

} // namespace bgfxrasteraccess_detail

using namespace bgfxrasteraccess_detail;

BgfxRasterExt* BgfxRasterExtension(const RwRaster* raster) {
    if (!raster || offsetExtension() < 0) return nullptr;
    return reinterpret_cast<BgfxRasterExt*>(reinterpret_cast<uint8_t*>(const_cast<RwRaster*>(raster)) + offsetExtension());
}

unsigned BgfxRasterTextureIdOf(const void* raster) { return RwBgfxRasterGetTextureId(static_cast<const RwRaster*>(raster)); }

bool BgfxRasterHasAlpha(const void* raster) {
    const auto* r = static_cast<const RwRaster*>(raster);
    if (!r) return false;
    BgfxRasterExt* e = BgfxRasterExtension(r->parent ? r->parent : r);
    return e && (e->pixelKind == 1 || e->pixelKind == 4 || e->pixelKind == 5);
}

extern "C" {

int32_t _rwDeviceRegisterPlugin(void) {
    offsetExtension() = RwRasterRegisterPlugin(sizeof(BgfxRasterExt), 0x40C, &BgfxRasterCtor, &BgfxRasterDtor, nullptr);
    return offsetExtension() >= 0;
}

unsigned RwBgfxRasterGetTextureId(const RwRaster* raster) {
    if (!raster) return 0;
    BgfxRasterExt* e = BgfxRasterExtension(raster->parent ? raster->parent : raster);
    return e ? e->textureId : 0;
}

int32_t BgfxRasterCreate(void*, void* rasterIn, int32_t flags) {
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!raster || !e) return 0;
    uint32_t kind, gpuFormat;
    if (!elegirFormato(flags & 0x7, uint32_t(flags) & 0x0F00, raster->depth, kind, gpuFormat)) return 0;
    *e = BgfxRasterExt{0, kind, 1, 0, 0};
    raster->pixels = nullptr;
    raster->palette = nullptr;
    raster->depth = (kind == 8 || kind == 5) ? 16 : 32;
    if ((flags & 0x7) == 2) {
        e->textureId = RWGPU_BACK_BUFFER;
        return 1;
    }
    uint32_t usage = (flags & 0x7) == 1 ? 6u : (flags & 0x7) == 5 ? 5u : (flags & 0x7) == 0 ? 8u : 0u;
    RwGpuTextureDesc d{uint32_t(raster->width), uint32_t(raster->height), 1, gpuFormat, usage};
    unsigned id = rwgpuTextureCreate(&d);
    if (!id) return 0;
    e->textureId = id;
    e->ownsTexture = 1;
    return 1;
}

int32_t BgfxRasterDestroy(void*, void* rasterIn, int32_t) {
    BgfxRasterExt* e = BgfxRasterExtension(static_cast<RwRaster*>(rasterIn));
    if (e && e->ownsTexture && e->textureId && e->textureId != RWGPU_BACK_BUFFER) rwgpuTextureDestroy(e->textureId);
    if (e) *e = BgfxRasterExt{};
    return 1;
}

} // extern "C"

extern "C" {

// Slots the device answers without work.
int32_t BgfxRasterClear(void*, void*, int32_t) { return 1; }
int32_t BgfxRasterClearRect(void*, void*, int32_t) { return 1; }
int32_t BgfxRasterRender(void*, void*, int32_t) { return 1; }
int32_t BgfxRasterRenderScaled(void*, void*, int32_t) { return 1; }
int32_t BgfxRasterRenderFast(void*, void*, int32_t) { return 1; }
int32_t BgfxRasterSetContext(void*, void*, int32_t) { return 1; }
int32_t BgfxHintRenderFront2Back(void*, void*, int32_t) { return 1; }
int32_t BgfxRasterLockPalette(void*, void*, int32_t) { return 0; }
int32_t BgfxRasterUnlockPalette(void*, void*, int32_t) { return 0; }

int32_t BgfxRasterGetMipLevels(void* out, void* rasterIn, int32_t) {
    const auto* raster = static_cast<const RwRaster*>(rasterIn);
    if (!out || !raster) return 1;
    int32_t levels = 1;
    if (raster->format & 0x80) {
        int32_t m = raster->width > raster->height ? raster->width : raster->height;
        while (m > 1) { m >>= 1; ++levels; }
    }
    *static_cast<int32_t*>(out) = levels;
    return 1;
}

} // extern "C"
