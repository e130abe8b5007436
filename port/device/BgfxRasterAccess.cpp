// The device raster extension, and raster creation for the kinds a camera
// needs: the camera's colour buffer stands for the back buffer, a z-buffer
// or camera texture gets a GPU render target, other rasters a GPU texture.
// Every raster but a camera's keeps a CPU copy of all its levels, and that
// copy is what the GPU layer asks for when it makes a texture again.
#include "port/device/BgfxRasterAccess.h"

#include <cstring>

#include "engine/RwError.h"
#include "engine/RwRaster.h"
#include "engine/memory/RwMemory.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"
#include <cstddef>

namespace bgfxrasteraccess_detail {

constexpr RwUInt32 kRasterCopyHint = 0x30411;

// A power of two has a single bit set, so clearing its lowest bit leaves zero: 64 & 63 is 0, while
// 48 & 47 is 32. Zero and negative sizes are refused first.
bool powerOfTwo(int32_t n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// Byte offset of BgfxRasterExt inside a raster, -1 until _rwDeviceRegisterPlugin has run.
int32_t& offsetExtension()
{
    static int32_t offset = -1;
    return offset;
}

// Leaves the extension bytes as they are. BgfxGetRasterFormat or BgfxRasterSubRaster fills them
// in, and BgfxRasterDestroy, not the destructor below, releases what they refer to.
void* BgfxRasterCtor(void* object, int32_t, int32_t)
{
    return object;
}
void* BgfxRasterDtor(void* object, int32_t, int32_t)
{
    return object;
}

// Pixel kind and GPU format for a raster type and format code (bits 8-15).
bool chooseFormat(int32_t type, uint32_t code, int32_t depth, uint32_t& kind, uint32_t& gpuFormat)
{
    // The outputs are set on success only, except that a kind may already be chosen when the
    // format lookup follows. Code 0 means "no preference" and is settled by type and depth.
    switch (type) {
    case 2: // camera
        if (code == 0x0600 || (code == 0 && depth != 16))
            kind = 2;
        else if (code == 0x0500)
            kind = 1;
        else
            return false;
        break;
    case 1: // z-buffer
        // With code 0 the depth decides: 24 or 32 gives kind 9, and any other depth, 0 included,
        // gives kind 8.
        if (code == 0x0800 || code == 0x0900 || (code == 0 && (depth == 24 || depth == 32)))
            kind = 9;
        else if (code == 0x0700 || code == 0)
            kind = 8;
        else
            return false;
        break;
    case 4: // texture
        switch (code) {
        case 0x0000:
        case 0x0500: kind = 1; break;
        case 0x0100: kind = 4; break;
        case 0x0200: kind = 3; break;
        case 0x0300: kind = 5; break;
        case 0x0400: kind = 6; break;
        case 0x0600: kind = 2; break;
        default: return false;
        }
        break;
    case 0:
    case 5: // normal, camera texture
        // With code 0, depth 16 gives kind 3. Otherwise a camera texture gets kind 1, which
        // carries alpha, and a normal raster kind 2, which does not.
        if (code == 0x0500)
            kind = 1;
        else if (code == 0x0600)
            kind = 2;
        else if (code == 0x0200 || (code == 0 && depth == 16))
            kind = 3;
        else if (code == 0)
            kind = type == 5 ? 1 : 2;
        else
            return false;
        break;
    default: return false;
    }
    gpuFormat = BgfxRasterGpuFormat(kind);
    return true;
}

// Only textures (type 4) created with bit 0x8000 have more than one level. The longer side is
// halved down to 1, so 64 x 16 gives 7 levels.
uint32_t levelCount(const RwRaster* raster, int32_t flags)
{
    if ((flags & 0x7) != 4 || !(flags & 0x8000))
        return 1;
    uint32_t n = 1;
    for (int32_t m = raster->width > raster->height ? raster->width : raster->height; m > 1; m >>= 1)
        ++n;
    return n;
}

// A level of the raster's copy in its GPU texture's format; luminance is
// widened as the upload on unlock widens it.
int levelForGpu(void* owner, unsigned level, void* destination, unsigned pitch)
{
    // Callback registered by BgfxRasterCreate, with the raster as owner. It returns 0 when there
    // is no copy or the level is past the last one.
    const auto* raster = static_cast<const RwRaster*>(owner);
    const BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!raster || !e || !raster->basePixels || level >= e->mipLevels)
        return 0;
    const uint32_t bpp = BgfxRasterBytesPerPixel(e->pixelKind);
    // The shorter side reaches zero before the longer one, so it is held at 1: level 5 of a 64 x
    // 16 raster is 2 x 1.
    const int32_t w = raster->baseWidth >> level ? raster->baseWidth >> level : 1;
    const int32_t h = raster->baseHeight >> level ? raster->baseHeight >> level : 1;
    const uint8_t* nivel =
        raster->basePixels + BgfxRasterLevelOffset(raster->baseWidth, raster->baseHeight, bpp, level);
    auto* dst = static_cast<uint8_t*>(destination);
    for (int32_t y = 0; y < h; ++y) {
        // Rows in the CPU copy are packed with no padding, while the destination has its own
        // pitch. The two row steps must therefore stay separate.
        const uint8_t* src = nivel + size_t(y) * size_t(w) * bpp;
        uint8_t* fila = dst + size_t(y) * pitch;
        if (e->pixelKind == 6) {
            for (int32_t x = 0; x < w; ++x) {
                fila[x * 4] = fila[x * 4 + 1] = fila[x * 4 + 2] = src[x];
                fila[x * 4 + 3] = 255;
            }
        } else {
            std::memcpy(fila, src, size_t(w) * bpp);
        }
    }
    return 1;
}

} // namespace bgfxrasteraccess_detail

using namespace bgfxrasteraccess_detail;

// The extension lives inside the raster's own memory, so the result is valid only as long as the
// raster. It is writable even though the raster comes in as const.
BgfxRasterExt* BgfxRasterExtension(const RwRaster* raster)
{
    if (!raster || offsetExtension() < 0)
        return nullptr;
    return reinterpret_cast<BgfxRasterExt*>(reinterpret_cast<uint8_t*>(const_cast<RwRaster*>(raster)) +
                                            offsetExtension());
}

unsigned BgfxRasterTextureIdOf(const void* raster)
{
    return RwBgfxRasterGetTextureId(static_cast<const RwRaster*>(raster));
}

// Kinds without a pixel layout, such as 0 and 7, give 0, and BgfxRasterSubRaster uses that to
// refuse a parent that has no format.
uint32_t BgfxRasterBytesPerPixel(uint32_t kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 9: return 4;
    case 3:
    case 4:
    case 5:
    case 8: return 2;
    case 6: return 1;
    default: return 0;
    }
}

// Departure [luminance-widened-to-colour]: luminance has no single-channel GPU format that samples grey
// (format 7 samples as red): it is widened to 32 bits on upload.
uint32_t BgfxRasterGpuFormat(uint32_t kind)
{
    switch (kind) {
    case 3: return RWGPU_FORMAT_B5G6R5;
    case 4: return RWGPU_FORMAT_BGR5A1;
    case 5: return RWGPU_FORMAT_BGRA4;
    case 8: return RWGPU_FORMAT_D16;
    case 9: return RWGPU_FORMAT_D24S8;
    default: return RWGPU_FORMAT_BGRA8;
    }
}

// Adds up the sizes of the levels before the one asked for. Passing the level count itself gives
// the total size: a 4 x 2 raster at 4 bytes has levels of 32, 8 and 4 bytes, so level 2 starts at
// 40 and level 3 yields 44.
uint64_t BgfxRasterLevelOffset(int32_t width, int32_t height, uint32_t bytesPerPixel, uint32_t level)
{
    uint64_t offset = 0;
    for (uint32_t i = 0; i < level; ++i) {
        const int32_t w = width >> i, h = height >> i;
        offset += uint64_t(w > 1 ? w : 1) * uint64_t(h > 1 ? h : 1) * bytesPerPixel;
    }
    return offset;
}

// Answers by pixel kind alone, without looking at texels. A sub-raster is judged by its parent's
// extension.
bool BgfxRasterHasAlpha(const void* raster)
{
    const auto* r = static_cast<const RwRaster*>(raster);
    if (!r)
        return false;
    BgfxRasterExt* e = BgfxRasterExtension(r->parent ? r->parent : r);
    return e && (e->pixelKind == 1 || e->pixelKind == 4 || e->pixelKind == 5);
}

// Kinds 1 and 2 share a 32-bit GPU format with a fourth byte, so both depend on the opaque flag,
// which is read from the parent for a sub-raster. Kinds 4, 5 and 6 answer false whatever they
// hold.
bool BgfxRasterOpaque(const void* raster)
{
    const auto* r = static_cast<const RwRaster*>(raster);
    BgfxRasterExt* e = r ? BgfxRasterExtension(r->parent ? r->parent : r) : nullptr;
    return e && (e->pixelKind == 3 || ((e->pixelKind == 1 || e->pixelKind == 2) && e->opaque));
}

extern "C" {

// Until this succeeds BgfxRasterExtension returns null, which makes raster creation and sub-raster
// setup fail.
int32_t _rwDeviceRegisterPlugin(void)
{
    offsetExtension() = RwRasterRegisterPlugin(sizeof(BgfxRasterExt), 0x40C, &BgfxRasterCtor, &BgfxRasterDtor, nullptr);
    return offsetExtension() >= 0;
}

unsigned RwBgfxRasterGetTextureId(const RwRaster* raster)
{
    if (!raster)
        return 0;
    BgfxRasterExt* e = BgfxRasterExtension(raster->parent ? raster->parent : raster);
    return e ? e->textureId : 0;
}

// Settles the format first, which also resets the extension, then allocates the CPU copy, then the
// GPU texture. The base fields are filled in last.
int32_t BgfxRasterCreate(void*, void* rasterIn, int32_t flags)
{
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (!raster || !e || !BgfxGetRasterFormat(raster, flags))
        return 0;
    const int32_t type = flags & 0x7;
    const uint32_t kind = e->pixelKind;
    const uint32_t gpuFormat = BgfxRasterGpuFormat(kind);
    raster->pixels = nullptr;
    raster->palette = nullptr;
    const uint32_t bpp = BgfxRasterBytesPerPixel(kind);
    // A raster with no area, or one created with flag 0x80, gets neither memory nor a texture but
    // still counts as created. The flag is stored so that BgfxRasterDestroy knows there is no copy
    // to free.
    if (raster->width == 0 || raster->height == 0 || (raster->flags & 0x80)) {
        raster->flags = 0x80;
        raster->stride = 0;
        raster->baseWidth = raster->width;
        raster->baseHeight = raster->height;
        raster->baseStride = 0;
        raster->basePixels = nullptr;
        return 1;
    }
    // "Mipmapped rasters must be power of 2": reported, and the raster is made as asked.
    if ((raster->format & 0x80) && (!powerOfTwo(raster->width) || !powerOfTwo(raster->height)))
        _rwErrorReport(2);
    const uint32_t levels = levelCount(raster, flags);
    const uint64_t size = BgfxRasterLevelOffset(raster->width, raster->height, bpp, levels);
    // One block holds all the levels one after another, with level 0 at the start.
    auto* copy = static_cast<uint8_t*>(RwMalloc(size_t(size), kRasterCopyHint));
    if (!copy)
        return 0;
    std::memset(copy, 0, size_t(size));
    raster->pixels = copy;
    raster->stride = raster->width * int32_t(bpp);
    e->mipLevels = levels;
    // A camera raster borrows the back buffer's id and leaves ownsTexture at 0, so destroying the
    // raster leaves the back buffer alone. It has a CPU copy too, made above.
    if (type == 2) {
        e->textureId = RWGPU_BACK_BUFFER;
    } else {
        uint32_t usage = type == 1 ? 6u : type == 5 ? 5u : type == 0 ? 8u : 0u;
        RwGpuTextureDesc d{uint32_t(raster->width), uint32_t(raster->height), levels, gpuFormat, usage};
        unsigned id = rwgpuTextureCreate(&d);
        // The copy is freed and the pointer cleared, so a failed raster does not keep an address
        // of freed memory.
        if (!id) {
            RwFree(copy);
            raster->pixels = nullptr;
            return 0;
        }
        e->textureId = id;
        e->ownsTexture = 1;
        // Render and depth targets get no source, since their contents don't come from the CPU
        // copy. For the others the GPU layer holds this raster's address, so the texture must be
        // destroyed before the raster or its copy goes away.
        if (!(usage & (RWGPU_USAGE_RENDER_TARGET | RWGPU_USAGE_DEPTH_TARGET)))
            rwgpuTextureSetSource(id, &levelForGpu, raster);
    }
    // levelForGpu and BgfxRasterDestroy work from these base fields, not from pixels, width and
    // stride.
    raster->baseWidth = raster->width;
    raster->baseHeight = raster->height;
    raster->baseStride = raster->stride;
    raster->basePixels = raster->pixels;
    return 1;
}

// On success the extension is overwritten with no texture, one level and no ownership, so calling
// this on a raster that already owns a texture would lose its id. On failure the extension is
// untouched.
int32_t BgfxGetRasterFormat(RwRaster* raster, int32_t flags)
{
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    uint32_t kind = 0;
    if (!raster || !e || !BgfxChooseRasterFormat(raster, flags, kind))
        return 0;
    *e = BgfxRasterExt{0, kind, 1, 0, 0, 0};
    return 1;
}

} // extern "C"

bool BgfxChooseRasterFormat(RwRaster* raster, int32_t flags, uint32_t& kind)
{
    if (!raster)
        return false;
    // Type and flags are written before the format is checked, so a refused raster has already had
    // them changed.
    const int32_t type = flags & 0x7;
    raster->type = static_cast<uint8_t>(type);
    raster->flags = static_cast<uint8_t>(flags & 0xF8);
    uint32_t gpuFormat = 0;
    kind = 0;
    if ((flags & 0x6000) || !chooseFormat(type, uint32_t(flags) & 0x0F00, raster->depth, kind, gpuFormat)) {
        _rwErrorReport(static_cast<int32_t>(0x8000000Du));
        return false;
    }
    const int32_t depth = int32_t(BgfxRasterBytesPerPixel(kind) * 8);
    // A requested depth may only use bits that the kind's depth has. Depth 0 passes for every
    // kind; 16 against a 32-bit kind is refused, and no error is recorded for it. The one
    // exception is depth 24 for kind 9, which is stored as 32.
    if (raster->depth & ~depth) {
        if (!(kind == 9 && raster->depth == 24))
            return false;
    }
    raster->depth = depth;
    // Indexed by pixel kind, turning the choice back into a concrete format code, so code 0 in the
    // flags does not survive. The table must be kept in step with chooseFormat.
    static const uint16_t kFormatCode[10] = {0, 0x0500, 0x0600, 0x0200, 0x0100, 0x0300, 0x0400, 0, 0x0700, 0x0900};
    // A texture with flags 0x8004 gets kind 1, and (0x0500 | 0x8000) >> 8 stores 0x85. Other types
    // drop the 0x9000 bits, so format & 0x80 is true for mipmapped textures only.
    raster->format = static_cast<uint8_t>((kFormatCode[kind] | (type == 4 ? (flags & 0x9000) : 0)) >> 8);
    return true;
}

extern "C" {

// A sub-raster is a window on the top raster's pixels and texture: it allocates nothing and owns
// nothing, so the top raster must outlive it.
int32_t BgfxRasterSubRaster(void* subIn, void* parentIn, int32_t)
{
    auto* sub = static_cast<RwRaster*>(subIn);
    auto* parent = static_cast<RwRaster*>(parentIn);
    if (!sub || !parent)
        return 0;
    RwRaster* top = parent->parent ? parent->parent : parent;
    BgfxRasterExt* te = BgfxRasterExtension(top);
    BgfxRasterExt* se = BgfxRasterExtension(sub);
    // A top raster made without memory has null pixels and can't be divided.
    if (!te || !se || BgfxRasterBytesPerPixel(te->pixelKind) == 0 || !top->pixels) {
        _rwErrorReport(static_cast<int32_t>(0x8000000Du));
        return 0;
    }
    sub->format = top->format;
    sub->depth = top->depth;
    sub->type = top->type;
    const uint32_t bpp = BgfxRasterBytesPerPixel(te->pixelKind);
    // The offsets count from the top raster's origin, even if the given parent is itself a
    // sub-raster. With a stride of 256 and 4 bytes per pixel, offset (8, 2) lands at 2 * 256 + 8 *
    // 4 = 544 bytes.
    sub->pixels = top->pixels + ptrdiff_t(top->stride) * sub->offsetY + ptrdiff_t(bpp) * sub->offsetX;
    sub->stride = top->stride;
    *se = BgfxRasterExt{te->textureId, te->pixelKind, 1, 0, 0, 0};
    sub->baseWidth = sub->width;
    sub->baseHeight = sub->height;
    sub->baseStride = sub->stride;
    sub->basePixels = sub->pixels;
    return 1;
}

// The state cache drops the raster first, then the texture goes, then the CPU copy that the
// texture may be refilled from.
int32_t BgfxRasterDestroy(void*, void* rasterIn, int32_t)
{
    auto* raster = static_cast<RwRaster*>(rasterIn);
    BgfxForgetTextureRaster(raster);
    BgfxRasterExt* e = BgfxRasterExtension(raster);
    if (e && e->ownsTexture && e->textureId && e->textureId != RWGPU_BACK_BUFFER)
        rwgpuTextureDestroy(e->textureId);
    // A raster counts as top when its parent is null or itself. Sub-rasters fail this test, so
    // shared pixels are freed once, by their owner.
    const bool topRaster = !raster || !raster->parent || raster->parent == raster;
    if (raster && topRaster && !(raster->flags & 0x80) && e && e->pixelKind) {
        RwFree(raster->basePixels);
        raster->basePixels = raster->pixels = nullptr;
    }
    // With the extension cleared, a repeated call finds no owned texture and no pixel kind, so
    // nothing is released twice.
    if (e)
        *e = BgfxRasterExt{};
    return 1;
}

} // extern "C"

extern "C" {

// Slots the device answers without work.
int32_t BgfxRasterClear(void*, void*, int32_t)
{
    return 1;
}
int32_t BgfxRasterClearRect(void*, void*, int32_t)
{
    return 1;
}
int32_t BgfxRasterRender(void*, void*, int32_t)
{
    return 1;
}
int32_t BgfxRasterRenderScaled(void*, void*, int32_t)
{
    return 1;
}
int32_t BgfxRasterRenderFast(void*, void*, int32_t)
{
    return 1;
}
int32_t BgfxRasterSetContext(void*, void*, int32_t)
{
    return 1;
}
int32_t BgfxHintRenderFront2Back(void*, void*, int32_t)
{
    return 1;
}
// No kind has a palette.
int32_t BgfxRasterLockPalette(void*, void*, int32_t)
{
    _rwErrorReport(static_cast<int32_t>(0x8000000Eu));
    return 0;
}
int32_t BgfxRasterUnlockPalette(void*, void*, int32_t)
{
    _rwErrorReport(static_cast<int32_t>(0x8000000Eu));
    return 0;
}

// Counts from the size and the format's mipmap bit rather than from the extension: 256 x 64 gives
// 9. Null arguments still report success, with nothing written.
int32_t BgfxRasterGetMipLevels(void* out, void* rasterIn, int32_t)
{
    const auto* raster = static_cast<const RwRaster*>(rasterIn);
    if (!out || !raster)
        return 1;
    int32_t levels = 1;
    if (raster->format & 0x80) {
        int32_t m = raster->width > raster->height ? raster->width : raster->height;
        while (m > 1) {
            m >>= 1;
            ++levels;
        }
    }
    *static_cast<int32_t*>(out) = levels;
    return 1;
}

} // extern "C"
