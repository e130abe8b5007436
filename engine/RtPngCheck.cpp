/*
 * Checks a PNG image held in memory and names the first problem found, or gives null if there is
 * none. One walk over the chunks verifies each checksum. The header must come first, because it
 * fixes how many bytes the pixels must inflate to, and the inflater is made from that number.
 * Pixel chunks are then fed to it in file order as one continuous stream. Only the end chunk
 * triggers the checks that need all pixels: the exact total and, for palette images, every index.
 */
#include "engine/RtPngCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <zlib.h>

namespace rtpngcheck_detail {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Textures and movie frames stay far below this; a bigger claim is refused
// before anything is inflated.
constexpr uint64_t kMaxRawBytes = uint64_t(1) << 30;

// Reads a big-endian number, so 00 00 01 00 is 256. The caller must make sure that four bytes are
// there.
uint32_t Be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct Header {
    uint32_t width = 0, height = 0;
    uint8_t depth = 0, colour = 0, interlace = 0;

    // The colour type is used as an index, so call this only after ValidHeader has accepted it.
    // Colour type 6 at depth 8 gives 4 * 8 = 32 bits.
    uint32_t BitsPerPixel() const
    {
        static constexpr uint8_t kSamples[7] = {1, 0, 3, 1, 2, 0, 4};
        return uint32_t(kSamples[colour]) * depth;
    }
};

// Reads 13 bytes, which the caller must have checked for. The fields of h are filled in even when
// the answer is false.
bool ValidHeader(const uint8_t* f, Header& h)
{
    h.width = Be32(f);
    h.height = Be32(f + 4);
    h.depth = f[8];
    h.colour = f[9];
    h.interlace = f[12];
    if (h.width == 0 || h.height == 0 || h.width > 0x7FFFFFFFu || h.height > 0x7FFFFFFFu)
        return false;
    // PNG defines only method 0 for compression and filtering; interlace is 0 for none or 1 for
    // Adam7.
    if (f[10] != 0 || f[11] != 0 || h.interlace > 1)
        return false;
    const uint8_t d = h.depth;
    switch (h.colour) {
    case 0: return d == 1 || d == 2 || d == 4 || d == 8 || d == 16;
    case 3: return d == 1 || d == 2 || d == 4 || d == 8;
    case 2:
    case 4:
    case 6: return d == 8 || d == 16;
    default: return false;
    }
}

// One reduced image of the seven Adam7 passes, or the whole image.
struct Pass {
    uint32_t width, height;
};

// Lists the images in the order their rows appear in the pixel stream, so sizes can be summed and
// rows walked the same way with or without interlacing.
std::vector<Pass> Passes(const Header& h)
{
    if (h.interlace == 0)
        return {{h.width, h.height}};
    static constexpr uint32_t kStart[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    static constexpr uint32_t kStep[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    std::vector<Pass> passes;
    for (int p = 0; p < 7; ++p) {
        // Divides rounding up, after checking that the image reaches the pass's first column;
        // otherwise the unsigned subtraction would wrap. At width 5 the second pass, which starts
        // at column 4, gets (5 - 4 + 7) / 8 = 1 column; at width 3 it gets none.
        const uint32_t w = h.width > kStart[p][0] ? (h.width - kStart[p][0] + kStep[p][0] - 1) / kStep[p][0] : 0;
        const uint32_t r = h.height > kStart[p][1] ? (h.height - kStart[p][1] + kStep[p][1] - 1) / kStep[p][1] : 0;
        // A pass without pixels has no rows in the stream, not even filter bytes, so it must not
        // be counted.
        if (w && r)
            passes.push_back({w, r});
    }
    return passes;
}

// Rounds up to whole bytes, so 10 pixels of 1 bit take 2. The filter byte in front of each row is
// not included.
uint64_t RowBytes(const Header& h, uint32_t width)
{
    return (uint64_t(width) * h.BitsPerPixel() + 7) / 8;
}

// Picks whichever of left, up and corner is closest to left + up - corner, with ties going in that
// order. For 10, 20 and 15 the estimate is 15, so the corner wins. The arithmetic is in int
// because the estimate can be negative or above 255.
uint8_t Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the row filters of a palette image (one byte per filter unit) and
// looks at every index; an unknown filter is damage too.
bool IndexesInPalette(const Header& h, std::vector<uint8_t>& raw, uint32_t entries)
{
    size_t at = 0;
    for (const Pass& pass : Passes(h)) {
        const size_t row = size_t(RowBytes(h, pass.width));
        // Each pass starts with a zero row above it, as the filters require; the last row of the
        // previous pass must not carry over.
        std::vector<uint8_t> previous(row, 0);
        for (uint32_t y = 0; y < pass.height; ++y) {
            const uint8_t filter = raw[at];
            uint8_t* line = raw.data() + at + 1;
            for (size_t i = 0; i < row; ++i) {
                // The row is restored in place, so line[i - 1] already holds the finished byte
                // that the filter refers to. Neighbours outside the image count as 0.
                const int left = i ? line[i - 1] : 0, up = previous[i], corner = i ? previous[i - 1] : 0;
                switch (filter) {
                case 0: break;
                case 1: line[i] = uint8_t(line[i] + left); break;
                case 2: line[i] = uint8_t(line[i] + up); break;
                case 3: line[i] = uint8_t(line[i] + (left + up) / 2); break;
                case 4: line[i] = uint8_t(line[i] + Paeth(left, up, corner)); break;
                default: return false;
                }
            }
            for (uint32_t x = 0; x < pass.width; ++x) {
                const uint64_t bit = uint64_t(x) * h.depth;
                // The leftmost pixel sits in the highest bits. At depth 2, pixel 1 starts at bit
                // 2, so the byte is shifted right by 8 - 2 - 2 = 4 and masked with 3. Padding bits
                // at the row's end are not looked at.
                const uint32_t index = (line[bit / 8] >> (8 - h.depth - bit % 8)) & ((1u << h.depth) - 1);
                if (index >= entries)
                    return false;
            }
            // Keeps the restored row, not the filtered one, as the row above for the next round.
            std::memcpy(previous.data(), line, row);
            at += row + 1;
        }
    }
    return true;
}

class Inflater
{
public:
    // One byte more than the header asks for: a stream that fills it holds
    // too many pixels, while one that ends exactly is never cut off before
    // its checksum.
    explicit Inflater(size_t expected) : m_raw(expected + 1), m_expected(expected)
    {
        m_ok = inflateInit(&m_z) == Z_OK;
        // zlib writes straight into m_raw, so the vector must not be resized while the stream is
        // running.
        m_z.next_out = m_raw.data();
        m_z.avail_out = static_cast<uInt>(expected + 1);
    }
    ~Inflater() { inflateEnd(&m_z); }
    // Not copyable: the zlib state would be shared and next_out would still point into the first
    // object's buffer.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // zlib checks the Adler-32 when it reaches the stream's end.
    bool Feed(const uint8_t* data, uint32_t size)
    {
        // A failure sticks: later calls keep returning false. An empty chunk is allowed and
        // changes nothing.
        if (!m_ok || size == 0)
            return m_ok;
        if (m_ended)
            return m_ok = false; // pixel data after the stream's end
        // zlib's input pointer is not const by default, but inflate only reads through it.
        m_z.next_in = const_cast<Bytef*>(data);
        m_z.avail_in = size;
        // One call need not use up all the input. The zlib state survives between calls to Feed,
        // so the stream may be split across chunks at any byte.
        while (m_z.avail_in > 0) {
            const int r = inflate(&m_z, Z_NO_FLUSH);
            if (r == Z_STREAM_END) {
                m_ended = true;
                // The stream must end exactly at the end of this chunk and leave the spare output
                // byte unused.
                return m_ok = m_z.avail_in == 0 && m_z.avail_out > 0;
            }
            if (r != Z_OK || m_z.avail_out == 0)
                return m_ok = false; // damage, or more pixels than the header asks for
        }
        return true;
    }
    // Catches what Feed can't see by itself: a stream that never ended, or one that ended with too
    // few pixels.
    bool Whole() const { return m_ok && m_ended && m_z.total_out == m_expected; }
    std::vector<uint8_t>& Raw() { return m_raw; }

private:
    z_stream m_z{};
    std::vector<uint8_t> m_raw;
    size_t m_expected;
    bool m_ok = false;
    bool m_ended = false;
};

} // namespace rtpngcheck_detail

// The returned text is a string literal, so the caller must not free it.
const char* RtPngProblem(const uint8_t* data, size_t size)
{
    using namespace rtpngcheck_detail;
    if (!data || size < 8 || std::memcmp(data, kSignature, 8) != 0)
        return "not a PNG (signature)";
    // The smallest possible frame: 8 bytes of signature, 25 for the header chunk (12 of framing
    // and 13 of content) and 12 for an empty end chunk.
    if (size < 8 + 25 + 12)
        return "cut before its data";
    Header header;
    size_t at = 8;
    uint32_t paletteEntries = 0;
    bool seenData = false;
    std::optional<Inflater> inflater; // made once the header gives the size
    for (bool first = true;; first = false) {
        if (size - at < 12)
            return "cut: no end chunk";
        const uint32_t length = Be32(data + at);
        // The length is compared with what remains instead of being added to the position, so a
        // huge value can't overflow the sum.
        if (length > 0x7FFFFFFFu || size - at - 12 < length)
            return "cut inside a chunk";
        const uint8_t* type = data + at + 4;
        const uint8_t* body = type + 4;
        // The checksum covers the four type bytes and the content, but not the length field.
        if (crc32(crc32(0L, Z_NULL, 0), type, length + 4) != Be32(body + length))
            return "damaged: a chunk's checksum is wrong";
        // Moves to the next chunk before this one is handled; type and body still point into the
        // current one.
        at += 12 + size_t(length);
        // True in two cases: the first chunk is not the header, or a later one is. This is also
        // what guarantees that the inflater exists for every later chunk.
        if (first != (std::memcmp(type, "IHDR", 4) == 0))
            return first ? "no header first" : "a second header";
        if (first) {
            if (length != 13 || !ValidHeader(body, header))
                return "invalid header (size or format)";
            // Each row costs one filter byte on top of its pixels: 100 by 50 at 24 bits gives 50 *
            // 301 = 15050.
            uint64_t raw = 0;
            for (const Pass& pass : Passes(header))
                raw += uint64_t(pass.height) * (1 + RowBytes(header, pass.width));
            // Deflate packs at most about 1032 bytes into one: a header asking for
            // more than the file could hold is refused before a buffer is made.
            if (raw > kMaxRawBytes || raw > uint64_t(size) * 1040 + 65536)
                return "its header asks for more pixels than the file can hold";
            inflater.emplace(size_t(raw));
            continue;
        }
        // Chunk types not named here are passed over once their checksum matches.
        if (std::memcmp(type, "PLTE", 4) == 0) {
            // A palette comes at most once and before any pixels, in three-byte entries, 256 at
            // the most; greyscale images have none.
            if (seenData || paletteEntries || length == 0 || length % 3 != 0 || length / 3 > 256 ||
                header.colour == 0 || header.colour == 4)
                return "invalid palette";
            paletteEntries = length / 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (header.colour == 3 && paletteEntries == 0)
                return "palette pixels without a palette";
            seenData = true;
            if (!inflater->Feed(body, length))
                return "its pixels do not match the size in its header";
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (!seenData || !inflater->Whole())
                return "its pixels do not match the size in its header";
            // Runs last because it needs all the rows and rewrites the buffer as it undoes the
            // filters. Whole has already shown that the buffer holds every row it will walk.
            if (header.colour == 3 && !IndexesInPalette(header, inflater->Raw(), paletteEntries))
                return "an index past the palette";
            return nullptr;
        }
    }
}

bool RtPngIsSound(const uint8_t* data, size_t size)
{
    return RtPngProblem(data, size) == nullptr;
}
