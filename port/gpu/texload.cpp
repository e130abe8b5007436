// Texture container readers: identification, the DDS and KTX 1.1 headers,
// level geometry, and the dispatch to the per-format decoders. Every size,
// count and offset is checked against the file image before it is used.
#include "port/gpu/texload.h"

#include <cstring>

// Opens a texture file held in memory and describes each face and level as a pointer plus its
// geometry. texload_abrir picks the reader by signature; the reader checks the header, settles on
// a pixel format, then walks the data with tl_armar_nivel for the sizes and tl_avanzar for the
// bounds. Both draw on this table, whose block sizes let compressed and plain formats share the
// same arithmetic. Decoding is a separate, later step: texload_decodificar_rgba8 takes one level
// of an opened record and passes it to the decoder of its format.
const texload_format_info TL_FORMATS[TL_NUM_FORMATS] = {
    {"desconocido", 0, 0, 0}, {"BC1", 4, 4, 8},       {"BC2", 4, 4, 16},      {"BC3", 4, 4, 16},
    {"A8R8G8B8", 1, 1, 4},    {"X8R8G8B8", 1, 1, 4},  {"A8B8G8R8", 1, 1, 4},  {"X8B8G8R8", 1, 1, 4},
    {"R8G8B8", 1, 1, 3},      {"R5G6B5", 1, 1, 2},    {"A1R5G5B5", 1, 1, 2},  {"X1R5G5B5", 1, 1, 2},
    {"A4R4G4B4", 1, 1, 2},    {"X4R4G4B4", 1, 1, 2},  {"A8", 1, 1, 1},        {"L8", 1, 1, 1},
    {"A8L8", 1, 1, 2},        {"RGBA8", 1, 1, 4},     {"ETC2_RGB8", 4, 4, 8}, {"ETC2_RGBA8", 4, 4, 16},
    {"ASTC_4x4", 4, 4, 16},   {"ASTC_6x6", 6, 6, 16},
};

namespace {

constexpr uint32_t kMagicDds = 0x20534444;
constexpr uint8_t kKtx11[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
// Recognised only so that such a file is reported as unsupported and not as a bad signature.
constexpr uint8_t kKtx20[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x32, 0x30, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};

// Puts the first character in the lowest byte, the order in which tl_le32 reads a code from the
// file. The uint8_t casts keep a negative char from spreading its sign over the higher bytes, and
// constexpr lets the result serve as a case label.
constexpr uint32_t cc(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

// Clears the record, so a caller never sees one half filled by a reader that stopped midway.
int fail(texload_texture* out, int code)
{
    std::memset(out, 0, sizeof *out);
    return code;
}

// A declared count of 0 is taken as 1. The count may not pass the full chain down to 1x1: a 256x64
// image allows 9 levels, and 10 is a header error. This also bounds the level index used for
// shifts and for the mip_levels array.
int validMips(uint32_t declared, uint32_t width, uint32_t height, uint32_t* mips)
{
    uint32_t m = declared == 0 ? 1 : declared;
    if (m > TEXLOAD_MAX_MIPS || m > tl_mips_maximos(width, height))
        return TEXLOAD_HEADER;
    *mips = m;
    return TEXLOAD_OK;
}

// Seven consecutive header words, from byte 80 on; tl_abrir_dds fills them by position, so the
// member order matters.
struct PixelDds {
    uint32_t flags, codigo, bits, red, green, blue, alpha;
};

// The field holds either four letters or a small number, and both go through the same switch.
// Failure is told by *error, which the caller must test before it trusts the returned format. DXT2
// and DXT4 share the block layouts of DXT3 and DXT5 and differ only in the premultiplied mark.
uint32_t formatFromCode(uint32_t codigo, texload_texture* out, int* error)
{
    switch (codigo) {
    case cc('D', 'X', '1', '0'): *error = TEXLOAD_UNSUPPORTED; return 0;
    case cc('D', 'X', 'T', '1'): return TL_BC1;
    case cc('D', 'X', 'T', '2'): out->premultiplied = 1; return TL_BC2;
    case cc('D', 'X', 'T', '3'): return TL_BC2;
    case cc('D', 'X', 'T', '4'): out->premultiplied = 1; return TL_BC3;
    case cc('D', 'X', 'T', '5'): return TL_BC3;
    case 20: return TL_R8G8B8;
    case 21: return TL_A8R8G8B8;
    case 22: return TL_X8R8G8B8;
    case 23: return TL_R5G6B5;
    case 24: return TL_X1R5G5B5;
    case 25: return TL_A1R5G5B5;
    case 26: return TL_A4R4G4B4;
    case 28: return TL_A8;
    case 30: return TL_X4R4G4B4;
    case 32: return TL_A8B8G8R8;
    case 33: return TL_X8B8G8R8;
    case 50: return TL_L8;
    case 51: return TL_A8L8;
    default: *error = TEXLOAD_FORMAT; return 0;
    }
}

// Matches exact masks; anything else is TL_UNKNOWN. An alpha mask counts only together with an
// alpha flag: 16 bits with masks 0x7C00, 0x3E0, 0x1F and alpha 0x8000 give A1R5G5B5 when the flag
// is set and X1R5G5B5 when it is not.
uint32_t formatFromMasks(const PixelDds& p)
{
    const bool alpha = (p.flags & 3) != 0;
    auto rgb = [&](uint32_t r, uint32_t g, uint32_t b) { return p.red == r && p.green == g && p.blue == b; };
    if (p.flags & 0x40) {
        if (p.bits == 32 && rgb(0xFF0000, 0xFF00, 0xFF))
            return alpha && p.alpha == 0xFF000000 ? TL_A8R8G8B8 : TL_X8R8G8B8;
        if (p.bits == 32 && rgb(0xFF, 0xFF00, 0xFF0000))
            return alpha && p.alpha == 0xFF000000 ? TL_A8B8G8R8 : TL_X8B8G8R8;
        if (p.bits == 24 && rgb(0xFF0000, 0xFF00, 0xFF))
            return TL_R8G8B8;
        if (p.bits == 16 && rgb(0xF800, 0x7E0, 0x1F))
            return TL_R5G6B5;
        if (p.bits == 16 && rgb(0x7C00, 0x3E0, 0x1F))
            return alpha && p.alpha == 0x8000 ? TL_A1R5G5B5 : TL_X1R5G5B5;
        if (p.bits == 16 && rgb(0xF00, 0xF0, 0xF))
            return alpha && p.alpha == 0xF000 ? TL_A4R4G4B4 : TL_X4R4G4B4;
        return TL_UNKNOWN;
    }
    if (p.flags & 0x20000) {
        if (p.bits == 8 && p.red == 0xFF)
            return TL_L8;
        if (alpha && p.bits == 16 && p.red == 0xFF && p.alpha == 0xFF00)
            return TL_A8L8;
        return TL_UNKNOWN;
    }
    // The colour masks must be zero here, so that an 8-bit format which also carries colour is not
    // taken for pure alpha.
    if (alpha && p.bits == 8 && p.alpha == 0xFF && p.red == 0 && p.green == 0 && p.blue == 0)
        return TL_A8;
    return TL_UNKNOWN;
}

// Lays the faces and levels out back to back from `offset`.
int locateLevels(const uint8_t* data, size_t size, uint64_t offset, texload_texture* out)
{
    // All levels of one face come before the next face. KTX nests them the other way round, so its
    // reader has a loop of its own.
    for (uint32_t f = 0; f < out->faces; ++f) {
        for (uint32_t m = 0; m < out->mips; ++m) {
            texload_level& nivel = out->mip_levels[f][m];
            uint32_t w = out->ancho >> m, h = out->alto >> m;
            // Halving a narrow side reaches 0 before the other side is done: level 2 of an 8x2
            // image shifts to 2x0 and is laid out as 2x1.
            if (int r = tl_armar_nivel(out->pixelFormat, w ? w : 1, h ? h : 1, &nivel))
                return r;
            uint64_t at = offset;
            // The range is checked before the pointer is formed, so datos never points at a level
            // that runs past the file.
            if (int r = tl_avanzar(&offset, nivel.tamano, size))
                return r;
            nivel.datos = data + at;
        }
    }
    out->consumed = offset;
    return TEXLOAD_OK;
}

// Reads the GL type/format/internal format triple of a KTX header.
uint32_t formato_gl(uint32_t type, uint32_t format, uint32_t internal, uint32_t* srgb)
{
    // Type and format are both set for plain pixels, while compressed data has type 0 and is told
    // apart by the internal format alone. The sRGB variants map to the same pixel format and only
    // raise *srgb; the other cases leave it untouched, so it must be zero on entry.
    if (type == 0x1401 && format == 0x1908) {
        if (internal == 0x1908 || internal == 0x8058)
            return TL_RGBA8;
        if (internal == 0x8C43) {
            *srgb = 1;
            return TL_RGBA8;
        }
        return TL_UNKNOWN;
    }
    if (type != 0)
        return TL_UNKNOWN;
    if (format == 0 && internal == 0x8058)
        return TL_RGBA8;
    if (format == 0 && internal == 0x8C43) {
        *srgb = 1;
        return TL_RGBA8;
    }
    switch (internal) {
    case 0x9274:
    case 0x8D64: return TL_ETC2_RGB8;
    case 0x9275: *srgb = 1; return TL_ETC2_RGB8;
    case 0x9278: return TL_ETC2_RGBA8;
    case 0x9279: *srgb = 1; return TL_ETC2_RGBA8;
    case 0x93B0: return TL_ASTC_4x4;
    case 0x93D0: *srgb = 1; return TL_ASTC_4x4;
    case 0x93B4: return TL_ASTC_6x6;
    case 0x93D4: *srgb = 1; return TL_ASTC_6x6;
    default: return TL_UNKNOWN;
    }
}

} // namespace

// Reads byte by byte, so neither the alignment of p nor the byte order of the machine matters. The
// caller must have checked that four bytes are there.
uint32_t tl_le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Compares with the room left and not with offset + length, which could wrap. With offset 120 and
// size 128, a length of 8 passes and 9 is truncated. On failure the offset does not move.
int tl_avanzar(uint64_t* offset, uint64_t length, uint64_t size)
{
    if (*offset > size || length > size - *offset)
        return TEXLOAD_TRUNCATED;
    *offset += length;
    return TEXLOAD_OK;
}

// Counts the halvings of the longer side down to 1, plus the first level: 256 gives 9.
uint32_t tl_mips_maximos(uint32_t width, uint32_t height)
{
    uint32_t side = width > height ? width : height, n = 1;
    while (side > 1) {
        side >>= 1;
        ++n;
    }
    return n;
}

// Computes geometry only; datos is left null for the caller to set once the bytes are known to
// exist.
int tl_armar_nivel(uint32_t format, uint32_t width, uint32_t height, texload_level* out)
{
    if (format < 1 || format >= TL_NUM_FORMATS)
        return TEXLOAD_FORMAT;
    if (width == 0 || height == 0)
        return TEXLOAD_HEADER;
    const texload_format_info& info = TL_FORMATS[format];
    // Partial blocks count as whole ones: a width of 10 in 6x6 ASTC gives (10 + 5) / 6 = 2
    // columns, so a row of blocks takes 32 bytes.
    uint64_t columns = (uint64_t(width) + info.block_width - 1) / info.block_width;
    uint64_t filas = (uint64_t(height) + info.block_height - 1) / info.block_height;
    uint64_t step = columns * info.block_bytes;
    // Dividing first detects a product too large for 64 bits without computing it.
    if (filas > UINT32_MAX || (filas != 0 && step > UINT64_MAX / filas))
        return TEXLOAD_OVERFLOW;
    *out = texload_level{nullptr, step * filas, width, height, step, uint32_t(filas)};
    return TEXLOAD_OK;
}

// Expects a matching signature and a zeroed record, both provided by texload_abrir. Pixel data
// starts right after the 128 bytes of signature and header.
int tl_abrir_dds(const uint8_t* data, size_t size, texload_texture* out)
{
    if (size < 128)
        return TEXLOAD_TRUNCATED;
    const uint32_t flags = tl_le32(data + 8), alto = tl_le32(data + 12), ancho = tl_le32(data + 16);
    const uint32_t profundidad = tl_le32(data + 24), caps2 = tl_le32(data + 112);
    const PixelDds pixel{tl_le32(data + 80), tl_le32(data + 84),  tl_le32(data + 88), tl_le32(data + 92),
                         tl_le32(data + 96), tl_le32(data + 100), tl_le32(data + 104)};
    if (ancho < 1 || ancho > TEXLOAD_MAX_SIDE || alto < 1 || alto > TEXLOAD_MAX_SIDE)
        return TEXLOAD_HEADER;
    out->container_format = TL_CONTAINER_DDS;
    out->ancho = ancho;
    out->alto = alto;
    // The level count means something only when its flag is set; otherwise the file has one level,
    // whatever the field holds.
    if (int r = validMips((flags & 0x20000) ? tl_le32(data + 28) : 1, ancho, alto, &out->mips))
        return r;
    if ((caps2 & 0x200000) && profundidad > 1)
        return TEXLOAD_UNSUPPORTED;
    out->faces = 1;
    if (caps2 & 0x200) {
        // The mask covers the six face bits. A cube with some faces absent is refused, since
        // locateLevels expects six in a row.
        if ((caps2 & 0xFC00) != 0xFC00)
            return TEXLOAD_UNSUPPORTED;
        if (ancho != alto)
            return TEXLOAD_HEADER;
        out->faces = 6;
    }
    if (pixel.flags & 4) {
        int error = TEXLOAD_OK;
        out->pixelFormat = formatFromCode(pixel.codigo, out, &error);
        if (error)
            return error;
    } else {
        out->pixelFormat = formatFromMasks(pixel);
        if (out->pixelFormat == TL_UNKNOWN)
            return TEXLOAD_FORMAT;
    }
    return locateLevels(data, size, 128, out);
}

// Needs a matching signature and a zeroed record, like the DDS reader. Each level starts with a
// size word, followed by its faces.
int tl_abrir_ktx(const uint8_t* data, size_t size, texload_texture* out)
{
    if (size < 64)
        return TEXLOAD_TRUNCATED;
    const uint32_t endian = tl_le32(data + 12);
    // The marker read in reverse means a file written in the other byte order: valid, but not
    // handled, hence a different code from a damaged marker.
    if (endian == 0x01020304)
        return TEXLOAD_UNSUPPORTED;
    if (endian != 0x04030201)
        return TEXLOAD_HEADER;
    const uint32_t ancho = tl_le32(data + 36), alto = tl_le32(data + 40), profundidad = tl_le32(data + 44);
    const uint32_t elements = tl_le32(data + 48), faces = tl_le32(data + 52);
    if (profundidad > 1 || elements != 0 || alto == 0)
        return TEXLOAD_UNSUPPORTED;
    if (ancho < 1 || ancho > TEXLOAD_MAX_SIDE || alto > TEXLOAD_MAX_SIDE)
        return TEXLOAD_HEADER;
    if (!(faces == 1 || (faces == 6 && ancho == alto)))
        return TEXLOAD_HEADER;
    out->container_format = TL_CONTAINER_KTX;
    out->ancho = ancho;
    out->alto = alto;
    out->faces = faces;
    if (int r = validMips(tl_le32(data + 56), ancho, alto, &out->mips))
        return r;
    out->pixelFormat = formato_gl(tl_le32(data + 16), tl_le32(data + 24), tl_le32(data + 28), &out->srgb);
    if (out->pixelFormat == TL_UNKNOWN)
        return TEXLOAD_FORMAT;
    uint64_t offset = 64;
    // Skips the key and value block, whose length comes from the file and so goes through the
    // bounds check too.
    if (int r = tl_avanzar(&offset, tl_le32(data + 60), size))
        return r;
    for (uint32_t m = 0; m < out->mips; ++m) {
        if (offset > size || size - offset < 4)
            return TEXLOAD_TRUNCATED;
        const uint32_t declaredOne = tl_le32(data + offset);
        offset += 4;
        uint32_t w = ancho >> m, h = alto >> m;
        texload_level geometry{};
        if (int r = tl_armar_nivel(out->pixelFormat, w ? w : 1, h ? h : 1, &geometry))
            return r;
        // The declared size is that of a single face, also for cubes, and must equal the computed
        // one. A mismatch would put every later level at the wrong offset.
        if (geometry.tamano != declaredOne)
            return TEXLOAD_HEADER;
        for (uint32_t f = 0; f < faces; ++f) {
            uint64_t at = offset;
            if (int r = tl_avanzar(&offset, geometry.tamano, size))
                return r;
            out->mip_levels[f][m] = geometry;
            out->mip_levels[f][m].datos = data + at;
            // Pads to a multiple of 4 counted from the start of the file: offset 70 needs 2 bytes.
            // The outer remainder turns 4 into 0 when the offset is already aligned.
            const uint64_t fill = (4 - offset % 4) % 4;
            const bool isLast = m + 1 == out->mips && f + 1 == faces;
            if (tl_avanzar(&offset, fill, size) != TEXLOAD_OK) {
                // Padding cut off after the very last image loses no pixels, so it is accepted and
                // consumed stops at the file's end. Anywhere else more data should follow, and the
                // file is truncated.
                if (!isLast)
                    return TEXLOAD_TRUNCATED;
                offset = size;
            }
        }
    }
    out->consumed = offset;
    return TEXLOAD_OK;
}

int texload_abrir(const uint8_t* data, size_t size, texload_texture* out)
{
    if (!out)
        return TEXLOAD_ARGUMENT;
    // Cleared before data is checked, so a null data pointer also leaves an empty record.
    std::memset(out, 0, sizeof *out);
    if (!data)
        return TEXLOAD_ARGUMENT;
    if (size < 4)
        return TEXLOAD_TRUNCATED;
    int r;
    if (tl_le32(data) == kMagicDds) {
        r = tl_abrir_dds(data, size, out);
    } else if (size < 12) {
        r = TEXLOAD_SIGNATURE;
    } else if (std::memcmp(data, kKtx11, 12) == 0) {
        r = tl_abrir_ktx(data, size, out);
    } else if (std::memcmp(data, kKtx20, 12) == 0) {
        r = TEXLOAD_UNSUPPORTED;
    } else {
        r = TEXLOAD_SIGNATURE;
    }
    return r == TEXLOAD_OK ? r : fail(out, r);
}

// Gives the size of the buffer texload_decodificar_rgba8 needs: a 5x3 level takes 60 bytes. A
// result of 0 stands for a null or empty level, or one so large that four bytes per texel might
// not fit in 64 bits.
uint64_t texload_bytes_rgba8(const texload_level* nivel)
{
    if (!nivel || nivel->ancho == 0 || nivel->alto == 0)
        return 0;
    const uint64_t texels = uint64_t(nivel->ancho) * nivel->alto;
    if (texels >= (uint64_t(1) << 60))
        return 0;
    return texels * 4;
}

int texload_decodificar_rgba8(const texload_texture* tex, uint32_t face, uint32_t level, uint8_t* destination)
{
    if (!tex || !destination)
        return TEXLOAD_ARGUMENT;
    // The fixed limits repeat the array bounds of mip_levels, so a record with wrong counts still
    // cannot index outside it.
    if (face >= tex->faces || face > 5 || level >= tex->mips || level > 15)
        return TEXLOAD_ARGUMENT;
    const texload_level* nivel = &tex->mip_levels[face][level];
    if (!nivel->datos)
        return TEXLOAD_ARGUMENT;
    switch (tex->pixelFormat) {
    case TL_UNKNOWN: return TEXLOAD_FORMAT;
    case TL_BC1:
    case TL_BC2:
    case TL_BC3: return tl_decodificar_bc(tex->pixelFormat, nivel, destination);
    case TL_ETC2_RGB8:
    case TL_ETC2_RGBA8: return tl_decodificar_etc(tex->pixelFormat, nivel, destination);
    case TL_ASTC_4x4: return tl_decodificar_astc(4, 4, nivel, destination);
    case TL_ASTC_6x6: return tl_decodificar_astc(6, 6, nivel, destination);
    default:
        if (tex->pixelFormat >= TL_NUM_FORMATS)
            return TEXLOAD_FORMAT;
        return tl_decodificar_plano(tex->pixelFormat, nivel, destination);
    }
}

// Copies a decoded RGBA8 block into the image and drops what hangs over the right and bottom
// edges. At x = 6 in an image 10 wide, a block 6 wide copies 4 texels per row, while the source
// still steps by 6. The caller must keep x below width, or the unsigned width - x would wrap.
void tl_poner_bloque(const uint8_t* block, uint32_t blockWidth, uint32_t blockHeight, uint32_t x, uint32_t y,
                     uint32_t width, uint32_t height, uint8_t* destination)
{
    for (uint32_t by = 0; by < blockHeight && y + by < height; ++by) {
        const uint32_t columns = x + blockWidth <= width ? blockWidth : width - x;
        std::memcpy(destination + (uint64_t(y + by) * width + x) * 4, block + by * blockWidth * 4, columns * 4);
    }
}
