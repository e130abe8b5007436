// The device raster extension and what the device's state, camera and 2-D
// code read of a raster: its GPU-layer texture id and whether its pixels
// carry alpha. Camera and z-buffer rasters are created here too.
#pragma once

#include <cstdint>

struct RwRaster;

// Registered with the engine's raster registry under id 0x40C.
struct BgfxRasterExt {
    uint32_t textureId; // 0 none; 0xFFFFFFFF a camera raster (the back buffer)
    uint32_t pixelKind; // 1-6, 8, 9
    uint32_t mipLevels;
    uint32_t ownsTexture;
    uint32_t lockedLevel;
    // Every texel of level 0 has full alpha, as the writes since the last whole one of that level left it (kept on
    // the raster that owns the texture, not on its sub-rasters).
    uint32_t opaque;
};

extern "C" {

int32_t _rwDeviceRegisterPlugin(void);
unsigned RwBgfxRasterGetTextureId(const RwRaster* raster);
int32_t BgfxRasterCreate(void* ignored, void* raster, int32_t flags);
int32_t BgfxRasterDestroy(void* ignored, void* raster, int32_t number);
int32_t BgfxRasterClear(void*, void*, int32_t);
int32_t BgfxRasterClearRect(void*, void*, int32_t);
int32_t BgfxRasterRender(void*, void*, int32_t);
int32_t BgfxRasterRenderScaled(void*, void*, int32_t);
int32_t BgfxRasterRenderFast(void*, void*, int32_t);
int32_t BgfxRasterSetContext(void*, void*, int32_t);
int32_t BgfxHintRenderFront2Back(void*, void*, int32_t);
int32_t BgfxRasterLock(void* out, void* raster, int32_t flags);
int32_t BgfxRasterUnlock(void*, void* raster, int32_t);
int32_t BgfxRasterLockPalette(void*, void*, int32_t);
int32_t BgfxRasterUnlockPalette(void*, void*, int32_t);
int32_t BgfxRasterGetMipLevels(void* out, void* raster, int32_t);
int32_t BgfxImageFindRasterFormat(void* raster, void* image, int32_t flags);
int32_t BgfxRasterSetImage(void* raster, void* image, int32_t);
int32_t BgfxImageGetRaster(void* image, void* raster, int32_t);
int32_t BgfxTextureSetRaster(void* texture, void* raster, int32_t);
int32_t BgfxRasterSubRaster(void* sub, void* parent, int32_t);
// Type, flags byte, depth, format byte and pixel kind for creation flags.
int32_t BgfxGetRasterFormat(RwRaster* raster, int32_t flags);
int32_t BgfxRGBToPixel(void* out, void* colour, int32_t flags);
int32_t BgfxPixelToRGB(void* out, void* pixel, int32_t flags);

} // extern "C"

BgfxRasterExt* BgfxRasterExtension(const RwRaster* raster);
unsigned BgfxRasterTextureIdOf(const void* raster);
bool BgfxRasterHasAlpha(const void* raster);
// Whether the texture samples full alpha everywhere: its pixels have no alpha, or every texel written has full alpha.
bool BgfxRasterOpaque(const void* raster);
// The format choice on a raster record without the device's extension (the
// engine's scratch record of an image format search): type, flags byte, depth
// and format byte; the pixel kind into `kind`. False, with the error recorded
// where the choice has one, when no kind fits.
bool BgfxChooseRasterFormat(RwRaster* raster, int32_t flags, uint32_t& kind);
uint32_t BgfxRasterBytesPerPixel(uint32_t kind);
uint32_t BgfxRasterGpuFormat(uint32_t kind);
// Byte offset of `level` in a CPU copy whose level 0 is width x height.
uint64_t BgfxRasterLevelOffset(int32_t width, int32_t height, uint32_t bytesPerPixel, uint32_t level);
