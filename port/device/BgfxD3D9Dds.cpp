// The device's DDS reader: the stream is read whole after its header has been
// checked, handed to the texture decoders, and every level decoded to RGBA8
// is written into a 32-bit texture raster. Also the file-name search along
// the engine's image path and the texture wrapper.
#include "port/device/BgfxD3D9Dds.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/RwFile.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/texload.h"

namespace bgfxd3d9dds_detail {

// A DDS file opens with the 4-byte magic and a 124-byte header, so the byte offsets used below
// count from the magic.
constexpr size_t kHeaderSize = 128;
// Ceiling of 1 GiB on surface data. It also lets the size be passed to RwStreamRead as a 32-bit
// count without loss.
constexpr uint64_t kMaxData = 0x40000000;

uint32_t le32(const uint8_t* p)
{
    return tl_le32(p);
}

// Bytes of surface data the header declares, from each level's real geometry;
// 0 when the header is refused.
// Departure [dds-size-from-levels]: the size to read comes from each level's
// geometry in its own format, where the design counts 16-byte 4 x 4 blocks for
// every four-character code but "DXT1"; a file giving a Direct3D 9 format number
// there (A8R8G8B8 and the like) would otherwise be read past its end and refused.
uint64_t dataSize(const uint8_t* headerData)
{
    // Opening the header alone must end in TEXLOAD_TRUNCATED. Any other answer means the header
    // was not understood, or that it declares no level data to read.
    texload_texture t{};
    // The header alone: the reader stops at the first level, past the end.
    if (tl_abrir_dds(headerData, kHeaderSize, &t) != TEXLOAD_TRUNCATED || t.pixelFormat == 0 || t.mips == 0)
        return 0;
    uint64_t total = 0;
    for (uint32_t m = 0; m < t.mips; ++m) {
        texload_level n{};
        // Each level halves both sides, and a side that reaches 0 is raised to 1. An 8 x 2 image
        // gives 8 x 2, 4 x 1, 2 x 1 and 1 x 1.
        const uint32_t w = t.ancho >> m, h = t.alto >> m;
        if (tl_armar_nivel(t.pixelFormat, w ? w : 1, h ? h : 1, &n) != TEXLOAD_OK)
            return 0;
        total += n.tamano;
        // Checked after each level, so the sum stays small enough for the 64-bit multiplication by
        // the face count below.
        if (total > kMaxData)
            return 0;
    }
    total *= t.faces;
    return total <= kMaxData ? total : 0;
}

// Runs before dataSize, so the decoder is given a header only when its sides and level count are
// in range. The level count is read only when the header flag 0x20000 says the field is valid.
// Without the flag, or with a stored 0, the image counts as one level.
bool validHeader(const uint8_t* c)
{
    const uint32_t flags = le32(c + 8), alto = le32(c + 12), ancho = le32(c + 16);
    const uint32_t mips = (flags & 0x20000) ? le32(c + 28) : 1;
    return ancho >= 1 && ancho <= TEXLOAD_MAX_SIDE && alto >= 1 && alto <= TEXLOAD_MAX_SIDE &&
           (mips == 0 ? 1 : mips) <= TEXLOAD_MAX_MIPS;
}

// A three-colour DXT1 block that uses index 3 inside the level.
bool blockHasAlpha(const uint8_t* b, uint32_t ancho, uint32_t alto)
{
    // The two 16-bit end colours choose the block's mode. With c0 > c1 the block has four opaque
    // colours and index 3 is an ordinary one; otherwise index 3 is transparent.
    const uint32_t c0 = b[0] | b[1] << 8, c1 = b[2] | b[3] << 8;
    if (c0 > c1)
        return false;
    // Bytes 4 to 7 hold one row each, two bits per texel with the leftmost texel lowest. A row
    // byte of 0xC0 has index 3 at x = 3, which counts in a level 4 wide but is skipped in one 2
    // wide, where that texel is padding.
    for (uint32_t r = 0; r < 4 && r < alto; ++r)
        for (uint32_t x = 0; x < 4 && x < ancho; ++x)
            if (((b[4 + r] >> (2 * x)) & 3) == 3)
                return true;
    return false;
}

// BC1 does not declare its alpha, so the blocks of face 0 are searched level by level until one
// uses the transparent index. Levels without data are passed over.
bool dxt1WithAlpha(const texload_texture* t)
{
    for (uint32_t m = 0; m < t->mips; ++m) {
        const texload_level& n = t->mip_levels[0][m];
        if (!n.datos)
            continue;
        const uint64_t columns = n.ancho / 4 ? n.ancho / 4 : 1, filas = n.alto / 4 ? n.alto / 4 : 1;
        // The count is capped by the bytes the level holds, 8 to a block, so the scan cannot run
        // past its data.
        const uint64_t blocks = columns * filas < n.tamano / 8 ? columns * filas : n.tamano / 8;
        for (uint64_t i = 0; i < blocks; ++i)
            if (blockHasAlpha(n.datos + i * 8, n.ancho, n.alto))
                return true;
    }
    return false;
}

// Counts one device error and gives the null that the raster reader returns, so a refusal is a
// single return statement there.
RwRaster* fail()
{
    BgfxD3D9AddError();
    return nullptr;
}

// Copies one tightly packed RGBA8 level into the locked raster, exchanging red and blue. The bytes
// 10 20 30 FF become 30 20 10 FF. Rows in the raster are stride bytes apart, which may differ from
// the width times 4.
void copyLevel(const uint8_t* rgba, uint32_t ancho, uint32_t alto, uint8_t* pixels, int32_t stride)
{
    for (uint32_t y = 0; y < alto; ++y) {
        const uint8_t* src = rgba + size_t(y) * ancho * 4;
        uint8_t* dst = pixels + ptrdiff_t(y) * stride;
        for (uint32_t x = 0; x < ancho; ++x) {
            dst[4 * x + 0] = src[4 * x + 2];
            dst[4 * x + 1] = src[4 * x + 1];
            dst[4 * x + 2] = src[4 * x + 0];
            dst[4 * x + 3] = src[4 * x + 3];
        }
    }
}

bool splitsAtSlash()
{
    // The variable switches slash splitting off when it is set to anything but an empty string or
    // "0". It is read again at each call.
    const char* v = std::getenv("RWD3D9_MUTAR_RUTA_BARRA");
    return !(v && *v && std::strcmp(v, "0") != 0);
}

// Returns a pointer into the given name, so the result lives only as long as that name.
// "maps\town/wall" gives "wall", or "town/wall" when slashes do not split.
const char* lastComponent(const char* name)
{
    const char* lastPart = name;
    const bool barra = splitsAtSlash();
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || (barra && *p == '/'))
            lastPart = p + 1;
    return lastPart;
}

} // namespace bgfxd3d9dds_detail

using namespace bgfxd3d9dds_detail;

bool BrwDdsConAlpha(const texload_texture* decoded, uint32_t pixelFormatFlags, uint32_t alphaMask)
{
    // A flags value of exactly 4 means that only a four-character code describes the pixels, so
    // the decoded format must decide. In the other cases the header's own alpha mask or alpha flag
    // settles it.
    if (pixelFormatFlags != 4)
        return alphaMask != 0 || (pixelFormatFlags & 1) != 0;
    switch (decoded->pixelFormat) {
    case TL_BC2:
    case TL_BC3:
    case TL_A8R8G8B8:
    case TL_A8B8G8R8:
    case TL_A1R5G5B5:
    case TL_A4R4G4B4:
    case TL_A8:
    case TL_A8L8: return true;
    case TL_BC1: return dxt1WithAlpha(decoded);
    default: return false;
    }
}

extern "C" RwRaster* RwD3D9RasterStreamReadDDS(RwStream* stream)
{
    if (!stream)
        return nullptr;
    std::vector<uint8_t> imagen(kHeaderSize);
    // A short read or a wrong magic returns null without counting an error, unlike the refusals
    // after it. The 128 bytes have been consumed from the stream by then.
    if (RwStreamRead(stream, imagen.data(), kHeaderSize) != kHeaderSize || le32(imagen.data()) != 0x20534444)
        return nullptr;
    if (!validHeader(imagen.data()))
        return fail();
    const uint64_t datos = dataSize(imagen.data());
    if (datos == 0)
        return fail();
    // The data is appended behind the header, because the decoder expects the whole file image in
    // one block.
    imagen.resize(kHeaderSize + datos);
    if (RwStreamRead(stream, imagen.data() + kHeaderSize, uint32_t(datos)) != datos)
        return fail();
    texload_texture t;
    if (texload_abrir(imagen.data(), imagen.size(), &t) != TEXLOAD_OK || t.faces != 1)
        return fail();
    const bool alpha = BrwDdsConAlpha(&t, le32(imagen.data() + 80), le32(imagen.data() + 104));
    // 0x0500 is the 8888 raster format and 0x0600 the 888 one, so an image without alpha still
    // gets 32-bit pixels but is marked opaque.
    const int32_t flags = rwRASTERTYPETEXTURE | (alpha ? 0x0500 : 0x0600) | (t.mips > 1 ? rwRASTERFORMATMIPMAP : 0);
    RwRaster* raster = RwRasterCreate(int32_t(t.ancho), int32_t(t.alto), 32, flags);
    if (!raster)
        return nullptr;
    // Sized for level 0, the largest, and reused for the smaller levels.
    std::vector<uint8_t> rgba(texload_bytes_rgba8(&t.mip_levels[0][0]));
    const uint32_t mip_levels = uint32_t(RwRasterGetNumLevels(raster));
    // The raster may own fewer levels than the file, so the smaller count ends the loop. A level
    // that fails to decode is skipped, while a failed lock stops the copying; the raster is
    // returned in both cases.
    for (uint32_t m = 0; m < t.mips && m < mip_levels; ++m) {
        if (texload_decodificar_rgba8(&t, 0, m, rgba.data()) != TEXLOAD_OK)
            continue;
        uint8_t* pixels = RwRasterLock(raster, uint8_t(m), rwRASTERLOCKWRITE);
        if (!pixels)
            break;
        copyLevel(rgba.data(), t.mip_levels[0][m].ancho, t.mip_levels[0][m].alto, pixels, raster->stride);
        RwRasterUnlock(raster);
    }
    return raster;
}

RwTexture* BrwDdsLeerArchivo(const char* textureName, const char* fileName)
{
    RwStream* stream = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, fileName);
    if (!stream)
        return nullptr;
    RwRaster* raster = RwD3D9RasterStreamReadDDS(stream);
    // The stream is closed before the result is looked at, so no return path leaves it open.
    RwStreamClose(stream, nullptr);
    if (!raster)
        return nullptr;
    RwTexture* texture = RwTextureCreate(raster);
    if (!texture) {
        // Without a texture to own it, the raster still belongs to this function and has to be
        // destroyed here.
        RwRasterDestroy(raster);
        return nullptr;
    }
    RwTextureSetFilterMode(texture, (raster->format & 0x80) ? rwFILTERLINEARMIPLINEAR : rwFILTERLINEAR);
    RwTextureSetName(texture, textureName);
    return texture;
}

extern "C" RwTexture* RwD3D9DDSTextureRead(const char* name)
{
    // 251 characters plus ".dds" and the terminator make 256, the same limit that is applied to
    // each directory below.
    if (!name || std::strlen(name) > 251) {
        BgfxD3D9AddError();
        return nullptr;
    }
    const char* path = RwImageGetPath();
    if (!_rwpathisabsolute(name) && path && *path) {
        const std::string lista(path);
        size_t inicio = 0;
        // Walks the entries between semicolons. "a/;b/" tries "a/" and then "b/". Entries are
        // joined to the name as they stand, so each must bring its own trailing separator. Using
        // <= lets an empty entry after a final semicolon try the bare name.
        while (inicio <= lista.size()) {
            size_t fin = lista.find(';', inicio);
            if (fin == std::string::npos)
                fin = lista.size();
            const std::string dir = lista.substr(inicio, fin - inicio);
            if (dir.size() + std::strlen(name) + 5 <= 256) {
                const std::string file = dir + name + ".dds";
                // The first existing file ends the search, even if reading it then fails.
                if (RwFexist(file.c_str()))
                    return BrwDdsLeerArchivo(name, file.c_str());
            }
            inicio = fin + 1;
        }
        return nullptr;
    }
    const std::string file = std::string(name) + ".dds";
    if (!RwFexist(file.c_str()))
        return nullptr;
    return BrwDdsLeerArchivo(lastComponent(name), file.c_str());
}
