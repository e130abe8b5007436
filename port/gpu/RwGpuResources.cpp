// The GPU layer's object tables: textures with CPU levels (or an owner that
// keeps them), buffers, shader programs per renderer, uniforms, and readback
// of render targets and of the window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "port/bgfx/CallbackNoop.h"
#include "port/gpu/RwGpuInternalState.h"

namespace rwgpu {

namespace rwgpuresources_detail {

// Ids are slot positions plus one, so 0 can mean "no object": id 3 reads tabla[2]. The pointer
// goes straight into the vector, so a takeSlot on the same table may grow it and leave the pointer
// dangling. takeSlot also hands freed slots out again, so an old id can come to name a new object.
template <typename T>
T* lookUp(std::vector<T>& tabla, unsigned id)
{
    if (id == 0 || id > tabla.size() || !tabla[id - 1].inUse)
        return nullptr;
    return &tabla[id - 1];
}

// Colour and depth targets both count. They get no CPU levels at creation, and rwgpuTextureUpdate
// and rwgpuTextureSetSource refuse them.
bool esRenderTarget(const Textura& t)
{
    return (t.usage & (RWGPU_USAGE_RENDER_TARGET | RWGPU_USAGE_DEPTH_TARGET)) != 0;
}

bool isBlockFormat(uint32_t format)
{
    return (format >= 8 && format <= 12) || format == 16 || format == 17;
}

// Bytes of one compressed block, 8 or 16 whatever its side; 0 marks a format that is not stored in
// blocks. It has to cover the same formats as isBlockFormat, or levelGeometry would compute a
// pitch of 0.
uint32_t blockBytes(uint32_t format)
{
    switch (format) {
    case 8:
    case 12: return 8;
    case 9:
    case 10:
    case 11:
    case 16:
    case 17: return 16;
    default: return 0;
    }
}

bool esDepth(uint32_t format)
{
    return format >= 13 && format <= 15;
}

// A level size as the GPU's upload needs it: 16-bit formats widen on GLES.
bool convertsOnGles(uint32_t format)
{
    return format >= 3 && format <= 5 && esGles();
}

// The rows of a rectangle of the kept copy, packed straight into the upload
// memory (converted on the way where the GPU lacks the format).
const bgfx::Memory* uploadMemory(uint32_t format, const uint8_t* rows, uint32_t rowPitch, uint32_t width, uint32_t numRows,
                              uint32_t rowBytes)
{
    if (convertsOnGles(format))
        return memGpu(format, rows, width, numRows, rowPitch);
    // The source pitch may be wider than the rectangle, for instance when it is cut out of a kept
    // level, so the rows are packed one by one. bgfx takes over the allocated memory and frees it
    // after the upload.
    const bgfx::Memory* mem = bgfx::alloc(numRows * rowBytes);
    for (uint32_t y = 0; y < numRows; ++y)
        std::memcpy(mem->data + size_t(y) * rowBytes, rows + size_t(y) * rowPitch, rowBytes);
    return mem;
}

} // namespace rwgpuresources_detail

using namespace rwgpuresources_detail;

Textura* textura(unsigned id)
{
    return lookUp(estado().texturas, id);
}
Buffer* buffer(unsigned id)
{
    return lookUp(estado().buffers, id);
}
Programa* program(unsigned id)
{
    return lookUp(estado().programs, id);
}
Uniform* uniform(unsigned id)
{
    return lookUp(estado().uniforms, id);
}
Lectura* read(unsigned id)
{
    return lookUp(estado().readbacks, id);
}

// The format number indexes the table directly, so the order of its entries is part of the
// interface. Numbers outside 1 to 17 give Unknown.
bgfx::TextureFormat::Enum bgfxFormat(uint32_t format)
{
    using F = bgfx::TextureFormat;
    static const F::Enum tabla[18] = {F::Unknown, F::BGRA8, F::RGBA8, F::B5G6R5, F::BGR5A1,  F::BGRA4,
                                      F::A8,      F::R8,    F::BC1,   F::BC2,    F::BC3,     F::ASTC4x4,
                                      F::ETC2,    F::D24S8, F::D16,   F::D32F,   F::ASTC6x6, F::ETC2A};
    return format >= 1 && format <= 17 ? tabla[format] : F::Unknown;
}

// Block formats give 0 here, so callers test isBlockFormat before they use the result as a size.
uint32_t bytesPerPixel(uint32_t format)
{
    switch (format) {
    case 1:
    case 2:
    case 13:
    case 15: return 4;
    case 3:
    case 4:
    case 5:
    case 14: return 2;
    case 6:
    case 7: return 1;
    default: return 0;
    }
}

uint32_t blockSide(uint32_t format)
{
    if (format == 16)
        return 6;
    return isBlockFormat(format) ? 4 : 1;
}

// Sizes halve per level and stop at 1. Block formats round up to whole blocks, and rows then
// counts block rows, not pixel rows: a 10x10 level in format 8 has (10 + 3) / 4 = 3 blocks of 8
// bytes, so pitch 24 and rows 3. The same level in format 16 has 2 blocks of 16 bytes, so pitch 32
// and rows 2.
void levelGeometry(const Textura& t, unsigned level, uint32_t& w, uint32_t& h, uint32_t& pitch, uint32_t& rows)
{
    w = std::max(1u, t.width >> level);
    h = std::max(1u, t.height >> level);
    if (isBlockFormat(t.format)) {
        uint32_t b = blockSide(t.format);
        pitch = (w + b - 1) / b * blockBytes(t.format);
        rows = (h + b - 1) / b;
    } else {
        pitch = w * bytesPerPixel(t.format);
        rows = h;
    }
}

// Without conversion this copies rows * pitch bytes as they stand, so the pitch must be the packed
// one the upload expects. With conversion any pitch will do, because each row is read at its own
// offset and written as width * 4 bytes in blue, green, red, alpha order.
const bgfx::Memory* memGpu(uint32_t format, const uint8_t* pixels, uint32_t width, uint32_t rows, uint32_t pitch)
{
    if (!convertsOnGles(format))
        return bgfx::copy(pixels, rows * pitch);
    const bgfx::Memory* mem = bgfx::alloc(width * 4 * rows);
    for (uint32_t y = 0; y < rows; ++y) {
        const uint8_t* src = pixels + size_t(y) * pitch;
        uint8_t* dst = mem->data + size_t(y) * width * 4;
        for (uint32_t x = 0; x < width; ++x) {
            // The pixel is assembled from its two bytes, low byte first, so neither the alignment
            // of the source nor the byte order of the machine matters.
            uint32_t v = src[x * 2] | (src[x * 2 + 1] << 8);
            uint8_t* p = dst + x * 4;
            // Repeating the top bits in the low ones makes the full range reach 255: 31 becomes
            // 248 | 7 = 255, where a plain shift would stop at 248.
            auto x5 = [](uint32_t c) { return static_cast<uint8_t>((c << 3) | (c >> 2)); };
            switch (format) {
            // Five, six and five bits with blue lowest and no alpha, so alpha is set opaque.
            // 0xF800 comes out as 0, 0, 255, 255, which is pure red.
            case 3:
                p[0] = x5(v & 0x1F);
                p[1] = static_cast<uint8_t>((((v >> 5) & 0x3F) << 2) | (((v >> 5) & 0x3F) >> 4));
                p[2] = x5((v >> 11) & 0x1F);
                p[3] = 255;
                break;
            // Three five-bit channels with a single alpha bit on top, which becomes 0 or 255.
            case 4:
                p[0] = x5(v & 0x1F);
                p[1] = x5((v >> 5) & 0x1F);
                p[2] = x5((v >> 10) & 0x1F);
                p[3] = (v & 0x8000) ? 255 : 0;
                break;
            // Format 5 has four bits per channel, and 17 is 255 / 15, so 15 maps to 255 and 8 to
            // 136.
            default:
                p[0] = static_cast<uint8_t>((v & 0xF) * 17);
                p[1] = static_cast<uint8_t>(((v >> 4) & 0xF) * 17);
                p[2] = static_cast<uint8_t>(((v >> 8) & 0xF) * 17);
                p[3] = static_cast<uint8_t>(((v >> 12) & 0xF) * 17);
                break;
            }
        }
    }
    return mem;
}

// The returned memory covers the whole level, with the rows and pitch of levelGeometry or their
// widened form. Callers must expect null and skip the level.
const bgfx::Memory* levelMemory(const Textura& t, unsigned level)
{
    uint32_t w, h, pitch, rows;
    levelGeometry(t, level, w, h, pitch, rows);
    if (!t.source) {
        if (level >= t.mip_levels.size() || t.mip_levels[level].empty())
            return nullptr;
        return memGpu(t.format, t.mip_levels[level].data(), w, rows, pitch);
    }
    // `written` has one bit per level, so levels from 32 up cannot be recorded, and shifting by
    // them would be undefined.
    if (level >= 32 || !(t.written & (1u << level)))
        return nullptr;
    if (!convertsOnGles(t.format)) {
        const bgfx::Memory* mem = bgfx::alloc(rows * pitch);
        // The owner writes directly into the upload memory, which bgfx::alloc leaves
        // uninitialised. If it reports failure the level is cleared, so stray memory does not
        // reach the GPU.
        if (!t.source(t.ownerName, level, mem->data, pitch))
            std::memset(mem->data, 0, size_t(rows) * pitch);
        return mem;
    }
    // Conversion needs the original 16-bit pixels first, so the owner fills a temporary. It starts
    // zeroed, which is why the owner's result is not looked at here.
    std::vector<uint8_t> bytes(size_t(rows) * pitch, 0);
    t.source(t.ownerName, level, bytes.data(), pitch);
    return memGpu(t.format, bytes.data(), w, rows, pitch);
}

// Sends whole levels and then clears isDirty, which rwgpuTextureUpdate sets when it could not
// reach the GPU. Levels that were never given are passed over and keep whatever the GPU texture
// holds.
void uploadLevels(Textura& t)
{
    for (unsigned level = 0; level < t.levels; ++level) {
        const bgfx::Memory* mem = levelMemory(t, level);
        if (!mem)
            continue;
        uint32_t w, h, pitch, rows;
        levelGeometry(t, level, w, h, pitch, rows);
        bgfx::updateTexture2D(t.gpu, 0, static_cast<uint8_t>(level), 0, 0, static_cast<uint16_t>(w),
                              static_cast<uint16_t>(h), mem);
    }
    t.isDirty = false;
}

bool crearTexturaGpu(Textura& t)
{
    // Must agree with what memGpu produces: where the 16-bit formats are widened, the texture
    // itself has to be BGRA8.
    bgfx::TextureFormat::Enum f = convertsOnGles(t.format) ? bgfx::TextureFormat::BGRA8 : bgfxFormat(t.format);
    uint64_t flags = BGFX_TEXTURE_NONE;
    bool rt = esRenderTarget(t);
    // Depth targets are created write-only, so they serve as attachments and cannot be sampled. On
    // GLES a format 1 target becomes RGBA8, and rwgpuReadback relies on this when it asks for red
    // and blue to be swapped back.
    if (rt) {
        flags |= esDepth(t.format) ? BGFX_TEXTURE_RT_WRITE_ONLY : BGFX_TEXTURE_RT;
        if (t.format == 1 || convertsOnGles(t.format))
            f = esGles() ? bgfx::TextureFormat::RGBA8 : bgfx::TextureFormat::BGRA8;
        if (t.format == 14)
            f = esGles() ? bgfx::TextureFormat::D24S8 : bgfx::TextureFormat::D16;
    }
    bool cube = (t.usage & RWGPU_USAGE_CUBE) != 0;
    bool mips = t.levels >= 2;
    if (cube)
        t.gpu = bgfx::createTextureCube(static_cast<uint16_t>(t.width), mips, 1, f, flags);
    else
        t.gpu =
            bgfx::createTexture2D(static_cast<uint16_t>(t.width), static_cast<uint16_t>(t.height), mips, 1, f, flags);
    if (!bgfx::isValid(t.gpu))
        return false;
    // Only plain 2D textures are filled here. Render targets have no CPU levels to send, and
    // uploadLevels writes through the 2D update call, which does not address cube faces.
    if (!rt && !cube)
        uploadLevels(t);
    return true;
}

// With mipFilter 0 a texture of several levels is sampled through a second texture that holds
// level 0 alone, so the smaller levels cannot be picked. That copy is made on first use and kept
// in t.sampling. Targets, cubes and single-level textures use the main handle, which is also the
// fallback when level 0 has no data or the copy cannot be created.
bgfx::TextureHandle texMuestreo(Textura& t, uint32_t mipFilter)
{
    if (mipFilter != 0 || t.levels < 2 || esRenderTarget(t) || (t.usage & RWGPU_USAGE_CUBE))
        return t.gpu;
    if (!bgfx::isValid(t.sampling)) {
        const bgfx::Memory* mem = levelMemory(t, 0);
        if (!mem)
            return t.gpu;
        bgfx::TextureFormat::Enum f = convertsOnGles(t.format) ? bgfx::TextureFormat::BGRA8 : bgfxFormat(t.format);
        uint32_t w, h, pitch, rows;
        levelGeometry(t, 0, w, h, pitch, rows);
        // Giving the pixels at creation makes the bgfx texture immutable. A change to level 0
        // therefore cannot be patched in, and rwgpuTextureUpdate releases this handle so that the
        // next call here builds a new one.
        t.sampling = bgfx::createTexture2D(static_cast<uint16_t>(w), static_cast<uint16_t>(h), false, 1, f,
                                           BGFX_TEXTURE_NONE, mem);
        if (!bgfx::isValid(t.sampling))
            return t.gpu;
    }
    return t.sampling;
}

bgfx::ShaderHandle crearShader(const Programa& p)
{
    if (p.binaries.empty())
        return {kInvalid};
    const Binary* chosen = nullptr;
    // When several binaries carry the same backend number, the last one in the list wins.
    auto lastFor = [&p](int32_t backend) {
        const Binary* b = nullptr;
        for (const Binary& x : p.binaries)
            if (x.backend == backend)
                b = &x;
        return b;
    };
    switch (renderer()) {
    case bgfx::RendererType::Direct3D11: chosen = lastFor(2); break;
    // Takes binaries of backend 3 or 2, and the last of either kind in the list wins: a list of 3
    // then 2 yields the 2.
    case bgfx::RendererType::Direct3D12:
        for (const Binary& x : p.binaries)
            if (x.backend == 3 || x.backend == 2)
                chosen = &x;
        break;
    case bgfx::RendererType::Metal: chosen = lastFor(7); break;
    case bgfx::RendererType::OpenGLES: chosen = lastFor(5); break;
    case bgfx::RendererType::OpenGL: chosen = lastFor(6); break;
    case bgfx::RendererType::Vulkan: chosen = lastFor(4); break;
    // Other renderers take backend 1, or failing that the first binary whatever it is for. The
    // list is known not to be empty at this point. The named renderers have no such fallback and
    // end with an invalid handle.
    default:
        chosen = lastFor(1);
        if (!chosen)
            chosen = &p.binaries.front();
        break;
    }
    if (!chosen)
        return {kInvalid};
    return bgfx::createShader(bgfx::copy(chosen->bytes.data(), static_cast<uint32_t>(chosen->bytes.size())));
}

// The mask keeps the index inside the four entries; rwgpuUniformCreate has already refused types
// above 3.
bgfx::UniformType::Enum bgfxType(uint32_t tipo)
{
    static const bgfx::UniformType::Enum tipos[4] = {bgfx::UniformType::Vec4, bgfx::UniformType::Mat3,
                                                     bgfx::UniformType::Mat4, bgfx::UniformType::Sampler};
    return tipos[tipo & 3];
}

// Sizes the stored values of a uniform. A sampler takes one float, which holds its stage number.
uint32_t floatsPerType(uint32_t tipo)
{
    static const uint32_t floats[4] = {4, 9, 16, 1};
    return floats[tipo & 3];
}

// Delivers texture readbacks whose data has arrived: l.frame is the frame number bgfx gave for the
// copy, and the record waits until lastFrame reaches it. Window readbacks are skipped because
// screenShot completes them. The slot stays in use afterwards, so that rwgpuReadbackWait can see
// `done` and free it.
void finalizarLecturas()
{
    Estado& e = estado();
    for (Lectura& l : e.readbacks) {
        if (!l.inUse || l.done || l.window || l.frame == 0 || l.frame > e.lastFrame)
            continue;
        size_t fila = size_t(l.ancho) * l.bpp;
        for (uint32_t i = 0; i < l.filas; ++i) {
            // With a bottom-left origin the staging rows run upwards: of 4 rows, destination row 0
            // comes from row 3.
            uint32_t origen = l.flip ? l.filas - 1 - i : i;
            uint8_t* dst = static_cast<uint8_t*>(l.destino) + size_t(i) * l.pitch;
            std::memcpy(dst, l.datos.data() + origen * fila, fila);
            if (l.swapRB && l.bpp == 4)
                for (uint32_t x = 0; x < l.ancho; ++x)
                    std::swap(dst[x * 4], dst[x * 4 + 2]);
        }
        // bgfx wrote into l.datos, so it could not be freed before this point. The pixels now live
        // in the caller's memory, and both the staging texture and the buffer can go.
        l.done = true;
        release(l.staging);
        l.datos.clear();
        l.datos.shrink_to_fit();
    }
}

namespace rwgpuresources_detail {

// The rectangle is left, top, right, bottom with the last two exclusive; null means the whole
// surface. An empty or inverted rectangle fails, and so does any surface without area.
bool validRect(const int rect[4], uint32_t w, uint32_t h, int32_t out[4])
{
    if (!rect) {
        out[0] = 0;
        out[1] = 0;
        out[2] = static_cast<int32_t>(w);
        out[3] = static_cast<int32_t>(h);
        return w > 0 && h > 0;
    }
    if (rect[0] < 0 || rect[1] < 0 || rect[0] >= rect[2] || rect[1] >= rect[3])
        return false;
    // The casts cannot wrap: left and top are at least 0 here, and right and bottom are greater
    // than they are.
    if (uint32_t(rect[2]) > w || uint32_t(rect[3]) > h)
        return false;
    std::memcpy(out, rect, 4 * sizeof(int32_t));
    return true;
}

} // namespace rwgpuresources_detail

} // namespace rwgpu

using namespace rwgpu;

extern "C" {

unsigned rwgpuTextureCreate(const RwGpuTextureDesc* desc)
{
    Estado& e = estado();
    if (!desc || !e.initialised || desc->width == 0 || desc->height == 0 || desc->format < 1 || desc->format > 17)
        return 0;
    // bgfx takes sizes as 16-bit values, and a larger one would be cut short by the casts in
    // crearTexturaGpu.
    if (desc->width > 0xFFFF || desc->height > 0xFFFF)
        return 0;
    unsigned id = takeSlot(e.texturas);
    Textura& t = e.texturas[id - 1];
    t.width = desc->width;
    t.height = desc->height;
    t.levels = desc->levels ? desc->levels : 1;
    t.format = desc->format;
    t.usage = desc->usage;
    if (!rwgpuresources_detail::esRenderTarget(t))
        t.mip_levels.resize(t.levels);
    // While suspended the id is still handed out, with the GPU handle left invalid. If creation
    // fails while running, resetting the record clears inUse and frees the slot.
    if (running() && !crearTexturaGpu(t)) {
        t = Textura{};
        return 0;
    }
    return id;
}

// Returns 1 when the pixels were accepted, even if they have not reached the GPU yet. Level 32 and
// up are refused because `written` has no bit for them.
int rwgpuTextureUpdate(unsigned id, unsigned level, const int rect[4], const void* pixels, unsigned pitch)
{
    Textura* t = textura(id);
    if (!t || !pixels || rwgpuresources_detail::esRenderTarget(*t) || level >= t->levels || level >= 32)
        return 0;
    uint32_t lw, lh, lpitch, lrows;
    levelGeometry(*t, level, lw, lh, lpitch, lrows);
    int32_t r[4];
    if (!rwgpuresources_detail::validRect(rect, lw, lh, r))
        return 0;
    uint32_t bloque = blockSide(t->format);
    uint32_t fila, filas, startRow, startByte;
    if (rwgpuresources_detail::isBlockFormat(t->format)) {
        // Compressed data can only be replaced in whole blocks, so the corner must lie on a block
        // boundary; the far edges are rounded up. In format 8 the rectangle 4, 8, 10, 12 gives
        // rows of 2 blocks or 16 bytes, 1 block row, startRow 2 and startByte 8.
        if (r[0] % bloque || r[1] % bloque)
            return 0;
        fila = (uint32_t(r[2] - r[0]) + bloque - 1) / bloque * rwgpuresources_detail::blockBytes(t->format);
        filas = (uint32_t(r[3] - r[1]) + bloque - 1) / bloque;
        startRow = r[1] / bloque;
        startByte = r[0] / bloque * rwgpuresources_detail::blockBytes(t->format);
    } else {
        fila = uint32_t(r[2] - r[0]) * bytesPerPixel(t->format);
        filas = uint32_t(r[3] - r[1]);
        startRow = r[1];
        startByte = r[0] * bytesPerPixel(t->format);
    }
    if (pitch == 0)
        pitch = fila;
    // The single-level copy made by texMuestreo still shows the old level 0, so it is dropped and
    // rebuilt on its next use.
    if (level == 0)
        release(t->sampling);
    const uint8_t* src = static_cast<const uint8_t*>(pixels);
    const uint8_t* uploadSource = src;
    uint32_t uploadPitch = pitch;
    // With an owner nothing is stored here: the bit records that the level has content, and the
    // upload reads the caller's pixels directly.
    if (t->source) {
        t->written |= 1u << level;
    } else {
        std::vector<uint8_t>& nivel = t->mip_levels[level];
        // The first write creates the complete level zeroed, so a partial update leaves the rest
        // of it defined.
        if (nivel.empty())
            nivel.assign(size_t(lpitch) * lrows, 0);
        for (uint32_t y = 0; y < filas; ++y)
            std::memcpy(nivel.data() + size_t(startRow + y) * lpitch + startByte, src + size_t(y) * pitch, fila);
        uploadSource = nivel.data() + size_t(startRow) * lpitch + startByte;
        uploadPitch = lpitch;
    }
    // Nothing is lost here: the bytes are in the kept copy, or the owner can supply them again,
    // and isDirty records that the GPU lacks them.
    if (!running() || !bgfx::isValid(t->gpu)) {
        t->isDirty = true;
        return 1;
    }
    uint32_t ancho = uint32_t(r[2] - r[0]);
    bgfx::updateTexture2D(t->gpu, 0, static_cast<uint8_t>(level), static_cast<uint16_t>(r[0]),
                          static_cast<uint16_t>(r[1]), static_cast<uint16_t>(ancho), static_cast<uint16_t>(r[3] - r[1]),
                          uploadMemory(t->format, uploadSource, uploadPitch, ancho, filas, fila));
    return 1;
}

// Hands responsibility for the bytes to the owner and frees the kept copies. From then on
// levelMemory calls `source` with `owner` whenever it needs a level, so both must stay usable for
// as long as the texture has them.
int rwgpuTextureSetSource(unsigned id, RwGpuTextureSource source, void* owner)
{
    Textura* t = textura(id);
    if (!t || !source || rwgpuresources_detail::esRenderTarget(*t))
        return 0;
    // Levels already filled must be marked before the copies go, otherwise levelMemory would treat
    // them as never given.
    for (unsigned level = 0; level < t->mip_levels.size() && level < 32; ++level)
        if (!t->mip_levels[level].empty())
            t->written |= 1u << level;
    t->mip_levels.clear();
    t->mip_levels.shrink_to_fit();
    t->source = source;
    t->ownerName = owner;
    return 1;
}

// Adds up capacity, not size, so the total reflects the memory reserved for the kept levels.
unsigned long long rwgpuTextureBytesHeld(void)
{
    unsigned long long total = 0;
    for (const Textura& t : estado().texturas)
        if (t.inUse)
            for (const std::vector<uint8_t>& nivel : t.mip_levels)
                total += nivel.capacity();
    return total;
}

void rwgpuTextureDestroy(unsigned id)
{
    Textura* t = textura(id);
    if (!t)
        return;
    Estado& e = estado();
    // Framebuffers are cached under the ids they were built from. Each entry that mentions this
    // one must go, because the id can be given to a new texture and would then find a framebuffer
    // attached to the old one.
    for (auto it = e.cacheFb.begin(); it != e.cacheFb.end();) {
        if (std::find(it->first.begin(), it->first.end(), id) != it->first.end()) {
            if (running() && bgfx::isValid(it->second))
                bgfx::destroy(it->second);
            it = e.cacheFb.erase(it);
        } else {
            ++it;
        }
    }
    release(t->gpu);
    release(t->sampling);
    *t = Textura{};
    // Unbinds the texture from the shadow state too, so that a later texture with the same id does
    // not appear bound by accident.
    for (uint32_t& stage : e.shadow.texture)
        if (stage == id)
            stage = 0;
}

// Only the bytes are stored, zeroed when no data is given; no GPU buffer is made here.
unsigned rwgpuBufferCreate(unsigned size, unsigned usage, const void* data)
{
    Estado& e = estado();
    if (size == 0 || !e.initialised)
        return 0;
    unsigned id = takeSlot(e.buffers);
    Buffer& b = e.buffers[id - 1];
    b.usage = usage;
    b.datos.assign(size, 0);
    if (data)
        std::memcpy(b.datos.data(), data, size);
    return id;
}

int rwgpuBufferUpdate(unsigned id, unsigned offset, const void* data, unsigned size)
{
    Buffer* b = buffer(id);
    // The sum is taken in 64 bits, so a large offset plus a size cannot wrap around and pass the
    // check.
    if (!b || !data || uint64_t(offset) + size > b->datos.size())
        return 0;
    std::memcpy(b->datos.data() + offset, data, size);
    // GPU buffers made from the old contents of a static buffer are now stale and are released.
    if (!(b->usage & RWGPU_BUFFER_DYNAMIC))
        releaseBuffer(*b);
    return 1;
}

void rwgpuBufferDestroy(unsigned id)
{
    Buffer* b = buffer(id);
    if (!b)
        return;
    // The GPU handles live in the record, so they must be released before it is reset.
    releaseBuffer(*b);
    *b = Buffer{};
}

unsigned rwgpuProgramCreate(int kind, const RwGpuShaderBinary* binaries, unsigned count)
{
    Estado& e = estado();
    if (count == 0 || !binaries || !e.initialised)
        return 0;
    unsigned id = takeSlot(e.programs);
    Programa& p = e.programs[id - 1];
    p.kind = kind;
    for (unsigned i = 0; i < count; ++i) {
        // Entries without bytes are ignored. If none is left, crearShader finds nothing to build
        // and creation fails while running.
        if (!binaries[i].bytes || binaries[i].size == 0)
            continue;
        const uint8_t* bytes = static_cast<const uint8_t*>(binaries[i].bytes);
        // The bytes are copied, so the caller may free its own. They are kept after the shader
        // exists, which lets crearShader build it again.
        p.binaries.push_back({binaries[i].backend, std::vector<uint8_t>(bytes, bytes + binaries[i].size)});
    }
    if (running()) {
        p.shader = crearShader(p);
        if (!bgfx::isValid(p.shader)) {
            p = Programa{};
            return 0;
        }
    }
    return id;
}

void rwgpuProgramDestroy(unsigned id)
{
    Programa* p = program(id);
    if (!p)
        return;
    Estado& e = estado();
    for (auto it = e.programCache.begin(); it != e.programCache.end();) {
        // The cache key packs two program ids, one in the upper 32 bits and one in the lower, so a
        // linked program goes when either half matches. Leaving it would let a reused id find a
        // program built from the destroyed shader.
        if ((it->first >> 32) == id || (it->first & 0xFFFFFFFFu) == id) {
            if (running() && bgfx::isValid(it->second))
                bgfx::destroy(it->second);
            it = e.programCache.erase(it);
        } else {
            ++it;
        }
    }
    release(p->shader);
    *p = Programa{};
    if (e.shadow.vertexProgram == id)
        e.shadow.vertexProgram = 0;
    if (e.shadow.pixelProgram == id)
        e.shadow.pixelProgram = 0;
}

unsigned rwgpuUniformCreate(const char* name, unsigned type, unsigned count)
{
    Estado& e = estado();
    if (!name || !*name || type > 3 || count == 0 || !e.initialised)
        return 0;
    // Uniforms are shared by name: asking again for a known name returns the same id and adds a
    // reference, and the type and count of the first creation stand. Each successful create
    // therefore needs its own rwgpuUniformDestroy.
    for (size_t i = 0; i < e.uniforms.size(); ++i) {
        Uniform& u = e.uniforms[i];
        if (u.inUse && u.nombre == name) {
            ++u.refs;
            return static_cast<unsigned>(i + 1);
        }
    }
    unsigned id = takeSlot(e.uniforms);
    Uniform& u = e.uniforms[id - 1];
    u.nombre = name;
    u.tipo = type;
    u.count = count;
    u.refs = 1;
    u.values.assign(size_t(count) * floatsPerType(type), 0.0f);
    if (running())
        u.handle = bgfx::createUniform(name, bgfxType(type), static_cast<uint16_t>(count));
    return id;
}

void rwgpuUniformDestroy(unsigned id)
{
    Uniform* u = uniform(id);
    if (!u)
        return;
    // The uniform lives until the last of its users has let go.
    if (--u->refs > 0)
        return;
    if (running() && bgfx::isValid(u->handle))
        bgfx::destroy(u->handle);
    *u = Uniform{};
}

void rwgpuSetUniform(unsigned id, const void* data, unsigned count)
{
    Uniform* u = uniform(id);
    if (!u || !data)
        return;
    // The new contents start from the current ones, so setting fewer elements than the uniform has
    // leaves the remaining ones as they were.
    std::vector<float> newOnes = u->values;
    // A sampler's data is one 32-bit integer, the stage, and not floats; it is converted to fit
    // the shared float storage.
    if (u->tipo == 3) {
        int32_t stage;
        std::memcpy(&stage, data, sizeof(stage));
        newOnes[0] = static_cast<float>(stage);
    } else {
        size_t n = size_t(std::min(count, u->count)) * floatsPerType(u->tipo);
        std::memcpy(newOnes.data(), data, n * sizeof(float));
    }
    // Marks the program state dirty only for a first value or a real change. The comparison is by
    // float value, so 0 and -0 count as equal, while a NaN differs from itself and marks it dirty
    // every time.
    bool same = u->set && newOnes == u->values;
    u->values = std::move(newOnes);
    if (!same)
        estado().shadow.dirty |= RWGPU_DIRTY_PROGRAM;
    u->set = true;
}

// Starts an asynchronous read and returns its id, or 0 on failure. The destination is filled
// later, by finalizarLecturas for a texture or by screenShot for the window, so it must stay valid
// until rwgpuReadbackWait returns 1. A pitch of 0 means packed rows.
unsigned rwgpuReadback(unsigned target, const int rect[4], void* destination, unsigned pitch)
{
    Estado& e = estado();
    if (!destination || !running() || target == 0)
        return 0;
    if (target == RWGPU_BACK_BUFFER) {
        int32_t r[4];
        if (!rwgpuresources_detail::validRect(rect, uint32_t(std::max(0, e.bbWidth)),
                                               uint32_t(std::max(0, e.bbHeight)), r))
            return 0;
        unsigned id = takeSlot(e.readbacks);
        Lectura& l = e.readbacks[id - 1];
        l.x0 = r[0];
        l.y0 = r[1];
        l.x1 = r[2];
        l.y1 = r[3];
        l.ancho = uint32_t(r[2] - r[0]);
        l.filas = uint32_t(r[3] - r[1]);
        l.bpp = 4;
        l.destino = destination;
        l.pitch = pitch ? pitch : l.ancho * 4;
        l.window = true;
        // One capture serves all waiting window readbacks, since screenShot walks the whole table,
        // so no second request is made while one is marked as pending.
        if (!e.captureRequested) {
            bgfx::requestScreenShot(bgfx::FrameBufferHandle{kInvalid}, "rwgpu_ventana");
            e.captureRequested = true;
        }
        return id;
    }
    Textura* t = textura(target);
    if (!t || !bgfx::isValid(t->gpu) || !(t->usage & RWGPU_USAGE_RENDER_TARGET))
        return 0;
    // Only the uncompressed colour formats can be read back; anything else gives 0 and is refused.
    uint32_t bpp = (t->format == 1 || t->format == 2)   ? 4
                   : (t->format >= 3 && t->format <= 5) ? 2
                   : (t->format == 6 || t->format == 7) ? 1
                                                        : 0;
    if (!bpp)
        return 0;
    int32_t r[4];
    if (!rwgpuresources_detail::validRect(rect, t->width, t->height, r))
        return 0;
    uint32_t texHeight = t->height;
    bgfx::TextureHandle gpu = t->gpu;
    uint32_t format = t->format;
    unsigned id = takeSlot(e.readbacks);
    Lectura& l = e.readbacks[id - 1];
    l.x0 = r[0];
    l.y0 = r[1];
    l.x1 = r[2];
    l.y1 = r[3];
    l.filas = uint32_t(r[3] - r[1]);
    l.ancho = uint32_t(r[2] - r[0]);
    l.destino = destination;
    l.bpp = bpp;
    l.pitch = pitch ? pitch : l.ancho * bpp;
    // bgfx writes here some frames later, so the buffer gets its final size now and must not be
    // resized before the read is done. Growth of the readbacks table moves the records but not
    // this heap block.
    l.datos.assign(size_t(l.filas) * l.ancho * bpp, 0);
    const bgfx::Caps* caps = bgfx::getCaps();
    l.flip = caps && caps->originBottomLeft;
    l.swapRB = format == 1 && esGles();
    // The staging texture must have the format the target really has, or the blit would not be
    // valid.
    bgfx::TextureFormat::Enum f = (format == 1 && esGles()) ? bgfx::TextureFormat::RGBA8 : bgfxFormat(format);
    l.staging = bgfx::createTexture2D(static_cast<uint16_t>(l.ancho), static_cast<uint16_t>(l.filas), false, 1, f,
                                      BGFX_TEXTURE_BLIT_DST | BGFX_TEXTURE_READ_BACK);
    uint16_t view = takeViewId();
    bgfx::setViewMode(view, bgfx::ViewMode::Sequential);
    bgfx::setViewFrameBuffer(view, bgfx::FrameBufferHandle{kInvalid});
    bgfx::setViewClear(view, BGFX_CLEAR_NONE);
    // With a bottom-left origin the rectangle is measured from the other end. For height 100 and
    // rows 10 to 30 the copy starts at 100 - 30 = 70; its last row, 89, is the caller's row 10,
    // which finalizarLecturas puts first.
    uint16_t srcY = static_cast<uint16_t>(l.flip ? texHeight - uint32_t(r[3]) : uint32_t(r[1]));
    bgfx::blit(view, l.staging, 0, 0, 0, 0, gpu, 0, static_cast<uint16_t>(r[0]), srcY, 0,
               static_cast<uint16_t>(l.ancho), static_cast<uint16_t>(l.filas));
    // The returned number is the frame at which the data will be ready; finalizarLecturas compares
    // it with lastFrame.
    l.frame = bgfx::readTexture(l.staging, l.datos.data());
    // Back to the initial "no view" value, so that later draws do not continue in a view that was
    // opened before the copy.
    e.currentView = -1;
    return id;
}

// Ends up to 16 frames until the read completes, so waiting has the side effect of submitting
// whatever has been recorded. On success the slot is freed and the id is no longer valid. On a
// timeout the record is kept, and the same id can be waited on again.
int rwgpuReadbackWait(unsigned id)
{
    Lectura* l = read(id);
    if (!l)
        return 0;
    for (int i = 0; i < 16 && !l->done && running(); ++i) {
        endFrame();
        // Looked up afresh after each frame, because a pointer into the table does not survive its
        // growth.
        l = read(id);
    }
    if (!l || !l->done)
        return 0;
    // For a texture the staging handle was already released by finalizarLecturas; resetting the
    // record is what gives the slot back.
    release(l->staging);
    *l = Lectura{};
    return 1;
}

} // extern "C"

namespace rwgpu {

namespace rwgpuresources_detail {

class Callback final : public bgfx::CallbackNoop
{
public:
    void fatal(const char* file, uint16_t line, bgfx::Fatal::Enum code, const char* message) override
    {
        char texto[384];
        std::snprintf(texto, sizeof(texto), "fatal %d %s:%u: %s", int(code), file ? file : "", unsigned(line),
                      message ? message : "");
        // A failed debug check returns to bgfx without output; any other code is printed, flushed
        // and ends the process, since bgfx cannot continue after it.
        if (code != bgfx::Fatal::DebugCheck) {
            std::fprintf(stderr, "rwgpu_bgfx: %s\n", texto);
            std::fflush(stderr);
            std::abort();
        }
    }
    void traceVargs(const char*, uint16_t, const char* format, va_list args) override
    {
        char texto[1024];
        std::vsnprintf(texto, sizeof(texto), format, args);
        size_t n = std::strlen(texto);
        // Trailing line ends are stripped because the print below adds its own. Longer messages
        // are cut at the size of the buffer.
        while (n > 0 && (texto[n - 1] == '\n' || texto[n - 1] == '\r'))
            texto[--n] = 0;
        if (traceMode())
            std::fprintf(stderr, "[bgfx] %s\n", texto);
    }
    void screenShot(const char*, uint32_t width, uint32_t height, uint32_t pitch, bgfx::TextureFormat::Enum format,
                    const void* data, uint32_t size, bool flipped) override
    {
        // The copy below assumes 4 bytes per pixel, so other formats are dropped and the readbacks
        // stay pending.
        if (format != bgfx::TextureFormat::BGRA8 && format != bgfx::TextureFormat::RGBA8)
            return;
        if (!data || uint64_t(size) < uint64_t(height) * pitch)
            return;
        const uint8_t* src = static_cast<const uint8_t*>(data);
        for (Lectura& l : estado().readbacks) {
            if (!l.inUse || l.done || !l.window)
                continue;
            // The size may have changed since the request. A rectangle that no longer fits is left
            // pending, because copying it would read past the image.
            if (uint32_t(l.x1) > width || uint32_t(l.y1) > height)
                continue;
            for (uint32_t i = 0; i < l.filas; ++i) {
                uint32_t fila = uint32_t(l.y0) + i;
                // A flipped image has its bottom row first: with height 100, row 0 is found at 99.
                if (flipped)
                    fila = height - 1 - fila;
                const uint8_t* s = src + size_t(fila) * pitch + size_t(l.x0) * 4;
                uint8_t* d = static_cast<uint8_t*>(l.destino) + size_t(i) * l.pitch;
                std::memcpy(d, s, size_t(l.ancho) * 4);
                // Callers receive window pixels in blue, green, red, alpha order whichever of the
                // two formats arrives.
                if (format == bgfx::TextureFormat::RGBA8)
                    for (uint32_t x = 0; x < l.ancho; ++x)
                        std::swap(d[x * 4], d[x * 4 + 2]);
            }
            l.done = true;
        }
    }
};

} // namespace rwgpuresources_detail

bgfx::CallbackI* callback()
{
    // A function-level static, so the object bgfx holds a pointer to keeps one address and
    // outlives any shutdown and restart of the layer.
    static rwgpuresources_detail::Callback c;
    return &c;
}

} // namespace rwgpu
