// PNG and BMP readers and writers over stb. A PNG is read whole and checked
// (chunk checksums, the pixel stream, palette indexes, the end) before it is
// decoded; a BMP is decoded through callbacks that serve the signature bytes
// already checked, then the file.
#include "engine/RtPortImage.h"
#include "engine/RtPngCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/RwBase.h"
#include "engine/RwFile.h"
#include "engine/RwImage.h"

// stb stays private to this file: other parts of the program carry their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace rtportimage_detail {

const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
const uint8_t bmpSignature[2] = {'B', 'M'};

uint32_t u32le(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint32_t u16le(const uint8_t* p)
{
    return p[0] | p[1] << 8;
}

struct Source {
    RtFile* file = nullptr;
    // The bytes read before decoding (the signature, then a PNG's IHDR
    // chunk or a BMP's headers), served to the decoder first.
    uint8_t signature[64] = {};
    uint32_t signatureLength = 0;
    uint32_t signatureUsed = 0;
    bool fileEnded = false;
    // A read that stopped before the end: the file could not be read, it is not short.
    bool readFailed = false;
    uint8_t head[64] = {};
    uint32_t headLength = 0;
    uint64_t delivered = 0;

    void account(const uint8_t* data, uint32_t length)
    {
        for (uint32_t i = 0; i < length && headLength < sizeof head; ++i)
            head[headLength++] = data[i];
        delivered += length;
    }

    uint32_t read(uint8_t* out, uint32_t size)
    {
        uint32_t got = 0;
        while (got < size && signatureUsed < signatureLength)
            out[got++] = signature[signatureUsed++];
        if (got < size && !fileEnded) {
            const size_t n = RwFread(out + got, 1, size - got, file);
            if (n < size - got)
                fileEnded = true;
            got += static_cast<uint32_t>(n);
        }
        account(out, got);
        return got;
    }
};

int stbRead(void* user, char* data, int size)
{
    if (size <= 0)
        return 0;
    return static_cast<int>(
        static_cast<Source*>(user)->read(reinterpret_cast<uint8_t*>(data), static_cast<uint32_t>(size)));
}

void stbSkip(void* user, int n)
{
    auto* source = static_cast<Source*>(user);
    uint8_t discard[256];
    while (n > 0) {
        const uint32_t piece = n > 256 ? 256u : static_cast<uint32_t>(n);
        const uint32_t got = source->read(discard, piece);
        if (got == 0)
            return;
        n -= static_cast<int>(got);
    }
}

int stbEof(void* user)
{
    auto* source = static_cast<Source*>(user);
    return source->signatureUsed >= source->signatureLength && (source->fileEnded || RwFeof(source->file));
}

uint64_t fileSize(RtFile* file);

// The file's size, or 0 when the file layer cannot tell; the position is kept.
uint64_t fileSize(RtFile* file)
{
    const long here = RwFtell(file);
    if (RwFseek(file, 0, SEEK_END) != 0)
        return 0;
    const uint64_t size = static_cast<uint32_t>(RwFtell(file));
    return RwFseek(file, here, SEEK_SET) == 0 ? size : 0;
}

// Departure [bmp-size-checked-first]: the header check runs on the file's size
// before decoding too, so that a header claiming more pixels than the file holds
// is refused before the decoder makes room for them. It runs again on the bytes
// the decoder took, as designed.
bool plausibleHeader(Source& source, rtPortImageHeaderCheck check)
{
    uint8_t* rest = source.signature + source.signatureLength;
    const auto room = static_cast<uint32_t>(sizeof source.signature - source.signatureLength);
    source.signatureLength += static_cast<uint32_t>(RwFread(rest, 1, room, source.file));
    const uint64_t size = fileSize(source.file);
    return size == 0 || check(source.signature, source.signatureLength, size);
}

RwImage* imageFromRgba(const uint8_t* rgba, int width, int height)
{
    RwImage* image = RwImageCreate(width, height, 32);
    if (image == nullptr)
        return nullptr;
    if (RwImageAllocatePixels(image) == nullptr) {
        RwImageDestroy(image);
        return nullptr;
    }
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride, rgba + row * y, row);
    }
    return image;
}

struct Sink {
    RtFile* file;
};

void stbWrite(void* context, void* data, int size)
{
    auto* sink = static_cast<Sink*>(context);
    if (sink->file == nullptr || size <= 0)
        return;
    if (RwFwrite(data, 1, static_cast<size_t>(size), sink->file) != static_cast<size_t>(size)) {
        RwFclose(sink->file);
        sink->file = nullptr;
    }
}

// The bytes left in the file, after those already read.
void readRest(Source& source, std::vector<uint8_t>& bytes, size_t limit)
{
    std::vector<uint8_t> piece(65536);
    size_t n = 0;
    while (bytes.size() <= limit && (n = RwFread(piece.data(), 1, piece.size(), source.file)) > 0)
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<ptrdiff_t>(n));
    if (source.file->result == RTFILE_RESULT_ERROR)
        source.readFailed = true;
}

// Departure [bmp-palette-checked]: an OS/2 BMP with a palette is rewritten with a
// Windows header and a palette, and a Windows palette BMP whose pixels index entries
// it lacks is refused, where the decoder would paint them from memory it never set.
// An OS/2 BMP with a palette, rewritten with a Windows header and a palette
// of every entry its depth can index: the decoder finds an OS/2 palette at
// the wrong place and leaves its table unset, so pixels came out of
// uninitialised memory. Entries the file lacks are black. Empty when the
// palette would overlap the headers.
std::vector<uint8_t> windowsFromOs2(const std::vector<uint8_t>& os2)
{
    constexpr uint32_t kOs2Headers = 14 + 12;
    const uint32_t offset = u32le(os2.data() + 10);
    const uint32_t bits = u16le(os2.data() + 24);
    if (offset < kOs2Headers || offset > os2.size() || bits > 8)
        return {};
    const uint32_t entries = 1u << bits;
    const uint32_t given = std::min(entries, (offset - kOs2Headers) / 3);
    std::vector<uint8_t> out(14 + 40 + size_t(entries) * 4, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, uint32_t(out.size() + os2.size() - offset));
    put32(10, uint32_t(out.size()));
    put32(14, 40);
    put32(18, u16le(os2.data() + 18));
    put32(22, u16le(os2.data() + 20));
    out[26] = 1;
    out[28] = uint8_t(bits);
    put32(46, entries);
    for (uint32_t i = 0; i < given; ++i)
        std::memcpy(&out[54 + size_t(i) * 4], &os2[kOs2Headers + size_t(i) * 3], 3);
    out.insert(out.end(), os2.begin() + offset, os2.end());
    return out;
}

// A Windows palette BMP whose pixels index only entries it both declares
// and holds: the decoder takes as many entries as fit before the pixels and
// leaves the rest of its table unset, so an index past a lying count was
// painted from other bytes of the file or from stack memory.
bool paletteIndexesSound(const std::vector<uint8_t>& bmp)
{
    if (bmp.size() < 54)
        return false;
    const uint32_t offset = u32le(&bmp[10]);
    const uint32_t infoSize = u32le(&bmp[14]);
    const auto width = static_cast<int64_t>(static_cast<int32_t>(u32le(&bmp[18])));
    const auto signedHeight = static_cast<int64_t>(static_cast<int32_t>(u32le(&bmp[22])));
    const uint32_t bits = u16le(&bmp[28]);
    const uint32_t used = u32le(&bmp[46]);
    // Run-length and other layouts of indexes are not decoded.
    if (u32le(&bmp[30]) != 0 || (bits != 1 && bits != 4 && bits != 8) || width <= 0 || signedHeight == 0)
        return false;
    if (used > (1u << bits) || infoSize > bmp.size() || offset < 14 + infoSize || offset > bmp.size())
        return false;
    const uint32_t held = std::min(used ? used : 1u << bits, (offset - 14 - infoSize) / 4);
    const int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    const int64_t rowSize = (width * bits + 31) / 32 * 4;
    if (rowSize * height > static_cast<int64_t>(bmp.size() - offset))
        return false;
    for (int64_t y = 0; y < height; ++y) {
        const uint8_t* row = &bmp[offset + static_cast<size_t>(y * rowSize)];
        for (int64_t x = 0; x < width; ++x) {
            const uint32_t at = static_cast<uint32_t>(x * bits);
            const uint32_t index = (row[at / 8] >> (8 - bits - at % 8)) & ((1u << bits) - 1);
            if (index >= held)
                return false;
        }
    }
    return true;
}

// Departure [png-checked-whole]: the rest of a PNG after its signature is read to
// its end and checked whole (chunk checksums, the pixel stream, palette indexes,
// the end chunk) before it is decoded, where following the chunks only for the end
// chunk would let a damaged file through to a decoder that paints what it lacks.
// The file layer may not seek (packs), so it is read to its end.
RwImage* readSoundPng(Source& source)
{
    constexpr size_t kMaxFile = size_t(1) << 28;
    std::vector<uint8_t> bytes(source.signature, source.signature + source.signatureLength);
    readRest(source, bytes, kMaxFile);
    RwFclose(source.file);
    if (source.readFailed) {
        RwImageNoteReadProblem("unreadable: reading it failed");
        return nullptr;
    }
    if (bytes.size() > kMaxFile) {
        RwImageNoteReadProblem("larger than 256 MB");
        return nullptr;
    }
    if (const char* problem = RtPngProblem(bytes.data(), bytes.size())) {
        RwImageNoteReadProblem(problem);
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (rgba == nullptr)
        RwImageNoteReadProblem("its pixels could not be decoded");
    RwImage* image = rgba ? imageFromRgba(rgba, width, height) : nullptr;
    if (rgba)
        stbi_image_free(rgba);
    return image;
}

} // namespace rtportimage_detail

bool _rtBMPHeaderCheck(const uint8_t* header, uint32_t headerLength, uint64_t delivered)
{
    if (headerLength < 26)
        return false;
    uint64_t width, height, bits;
    uint32_t compression = 0;
    if (rtportimage_detail::u32le(header + 14) == 12) {
        width = rtportimage_detail::u16le(header + 18);
        height = rtportimage_detail::u16le(header + 20);
        bits = rtportimage_detail::u16le(header + 24);
    } else {
        if (headerLength < 34)
            return false;
        const auto signedHeight = static_cast<int32_t>(rtportimage_detail::u32le(header + 22));
        if (signedHeight == 0)
            return false;
        height = signedHeight < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(signedHeight)) : signedHeight;
        const auto signedWidth = static_cast<int32_t>(rtportimage_detail::u32le(header + 18));
        if (signedWidth <= 0)
            return false;
        width = static_cast<uint64_t>(signedWidth);
        bits = rtportimage_detail::u16le(header + 28);
        compression = rtportimage_detail::u32le(header + 30);
    }
    if (width == 0 || height == 0)
        return false;
    // Run-length files carry fewer bytes than pixels: no size test for them.
    // Departure [bmp-unknown-compression-refused]: other compression codes and a
    // depth of 0 bits are refused, where passing them untested would let a few
    // bytes claim an image of any size.
    if (compression == 1 || compression == 2)
        return true;
    if (compression != 0 && compression != 3)
        return false;
    // No pixel takes 0 bits: such a header would pass any size test.
    if (bits == 0)
        return false;
    const uint64_t rowSize = ((width * bits + 31) / 8) & ~uint64_t{3};
    // Sizes near the top of int times a wide pixel would wrap the product into a small, passing number.
    if (rowSize != 0 && height > delivered / rowSize)
        return false;
    return delivered >= rowSize * height + rtportimage_detail::u32le(header + 10);
}

RwImage* _rtPortImageRead(const char* imageName, const uint8_t* signature, uint32_t signatureLength,
                          rtPortImageHeaderCheck headerCheck, bool endCheck)
{
    if (imageName == nullptr || signatureLength < 1 || signatureLength > 8)
        return nullptr;
    rtportimage_detail::Source source;
    source.file = RwFopen(imageName, "rb");
    if (source.file == nullptr) {
        RwImageNoteReadProblem("unreadable: it cannot be opened");
        return nullptr;
    }
    const size_t got = RwFread(source.signature, 1, signatureLength, source.file);
    if (got != signatureLength || std::memcmp(source.signature, signature, signatureLength) != 0) {
        RwImageNoteReadProblem(got == signatureLength                       ? "not of its format (signature)"
                               : source.file->result == RTFILE_RESULT_ERROR ? "unreadable: reading it failed"
                                                                            : "cut before its signature");
        RwFclose(source.file);
        return nullptr;
    }
    source.signatureLength = signatureLength;
    if (endCheck)
        return rtportimage_detail::readSoundPng(source);
    if (headerCheck && !rtportimage_detail::plausibleHeader(source, headerCheck)) {
        RwImageNoteReadProblem("its header is invalid or asks for more pixels than the file holds");
        RwFclose(source.file);
        return nullptr;
    }

    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = nullptr;
    if (headerCheck && source.signatureLength >= 26 && rtportimage_detail::u32le(source.signature + 14) == 12 &&
        rtportimage_detail::u16le(source.signature + 24) <= 8) {
        // The header check above has bounded the file by its pixels.
        std::vector<uint8_t> os2(source.signature, source.signature + source.signatureLength);
        rtportimage_detail::readRest(source, os2, size_t(1) << 28);
        source.account(os2.data(), static_cast<uint32_t>(os2.size()));
        const std::vector<uint8_t> windows = rtportimage_detail::windowsFromOs2(os2);
        if (!windows.empty())
            rgba =
                stbi_load_from_memory(windows.data(), static_cast<int>(windows.size()), &width, &height, &channels, 4);
    } else if (headerCheck && source.signatureLength >= 54 && rtportimage_detail::u32le(source.signature + 14) >= 40 &&
               rtportimage_detail::u16le(source.signature + 28) <= 8) {
        std::vector<uint8_t> bmp(source.signature, source.signature + source.signatureLength);
        rtportimage_detail::readRest(source, bmp, size_t(1) << 28);
        source.account(bmp.data(), static_cast<uint32_t>(bmp.size()));
        if (bmp.size() <= size_t(1) << 28 && rtportimage_detail::paletteIndexesSound(bmp))
            rgba = stbi_load_from_memory(bmp.data(), static_cast<int>(bmp.size()), &width, &height, &channels, 4);
    } else {
        const stbi_io_callbacks callbacks{&rtportimage_detail::stbRead, &rtportimage_detail::stbSkip,
                                          &rtportimage_detail::stbEof};
        rgba = stbi_load_from_callbacks(&callbacks, &source, &width, &height, &channels, 4);
    }
    bool accepted = rgba != nullptr;
    RwFclose(source.file);
    if (accepted && headerCheck)
        accepted = headerCheck(source.head, source.headLength, source.delivered);
    if (!accepted)
        RwImageNoteReadProblem(source.readFailed ? "unreadable: reading it failed"
                                                 : "cut or damaged: its pixels could not be decoded");
    RwImage* image = accepted ? rtportimage_detail::imageFromRgba(rgba, width, height) : nullptr;
    if (rgba)
        stbi_image_free(rgba);
    return image;
}

RwImage* _rtPortImageWrite(RwImage* image, const char* imageName, bool asPng)
{
    if (image == nullptr || imageName == nullptr || image->cpPixels == nullptr)
        return nullptr;
    if (image->width <= 0 || image->height <= 0)
        return nullptr;
    const int32_t depth = image->depth;
    if (depth != 4 && depth != 8 && depth != 32)
        return nullptr;
    if (depth != 32 && image->palette == nullptr)
        return nullptr;

    const size_t width = static_cast<size_t>(image->width);
    const size_t height = static_cast<size_t>(image->height);
    std::vector<uint8_t> rgba(width * height * 4);
    bool translucent = false;
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
        uint8_t* out = rgba.data() + y * width * 4;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* colour =
                depth == 32 ? row + 4 * x : image->palette + 4 * (depth == 4 ? (row[x] & 0x0F) : row[x]);
            std::memcpy(out + 4 * x, colour, 4);
            translucent = translucent || colour[3] < 255;
        }
    }
    rtportimage_detail::Sink sink{RwFopen(imageName, "wb")};
    if (sink.file == nullptr)
        return nullptr;
    const int w = image->width;
    const int h = image->height;
    int encoded;
    if (asPng) {
        encoded = stbi_write_png_to_func(&rtportimage_detail::stbWrite, &sink, w, h, 4, rgba.data(), w * 4);
    } else if (!translucent) {
        std::vector<uint8_t> rgb(width * height * 3);
        for (size_t i = 0; i < width * height; ++i)
            std::memcpy(&rgb[3 * i], &rgba[4 * i], 3);
        encoded = stbi_write_bmp_to_func(&rtportimage_detail::stbWrite, &sink, w, h, 3, rgb.data());
    } else {
        encoded = stbi_write_bmp_to_func(&rtportimage_detail::stbWrite, &sink, w, h, 4, rgba.data());
    }
    if (sink.file == nullptr)
        return nullptr;
    RwFclose(sink.file);
    return encoded ? image : nullptr;
}

RwImage* RtPNGImageRead(const char* imageName)
{
    return _rtPortImageRead(imageName, rtportimage_detail::pngSignature, sizeof rtportimage_detail::pngSignature,
                            nullptr, true);
}

RwImage* RtBMPImageRead(const char* imageName)
{
    return _rtPortImageRead(imageName, rtportimage_detail::bmpSignature, sizeof rtportimage_detail::bmpSignature,
                            &_rtBMPHeaderCheck, false);
}

RwImage* RtPNGImageWrite(RwImage* image, const char* imageName)
{
    return _rtPortImageWrite(image, imageName, true);
}

RwImage* RtBMPImageWrite(RwImage* image, const char* imageName)
{
    return _rtPortImageWrite(image, imageName, false);
}
