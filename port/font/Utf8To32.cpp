// Strict UTF-8 decoding: overlongs, surrogates and values past U+10FFFF are rejected
// one lead byte at a time.
#include "port/font/Utf8To32.h"

#include <cstring>

namespace ftfont {
namespace {
// Decodes a byte string in one pass: the lead byte gives the sequence length, the second byte is
// checked against a range that depends on the lead, and later bytes must be plain continuations.
// Failure at any step yields one replacement character and moves on by one byte.
struct SecondRange {
    unsigned char low;
    unsigned char high;
};

SecondRange SecondByteRange(unsigned char lead)
{
    // E0 80 80 would be overlong, ED A0 80 a surrogate, and F4 90 80 80 past U+10FFFF; narrowing
    // the second byte excludes them.
    if (lead == 0xE0)
        return {0xA0, 0xBF};
    if (lead == 0xED)
        return {0x80, 0x9F};
    if (lead == 0xF0)
        return {0x90, 0xBF};
    if (lead == 0xF4)
        return {0x80, 0x8F};
    return {0x80, 0xBF};
}

int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // Covers stray continuations, C0 and C1, and F5 upwards.
    return 0;
}
} // namespace

std::u32string Utf8To32(const char* text, int length)
{
    std::u32string out;
    if (!text)
        return out;
    // A negative length means the text is zero-terminated.
    const size_t size = length < 0 ? std::strlen(text) : size_t(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    out.reserve(size);
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        const int n = SequenceLength(lead);
        if (n == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        bool ok = n > 0 && i + size_t(n) <= size;
        if (ok) {
            const SecondRange range = SecondByteRange(lead);
            ok = bytes[i + 1] >= range.low && bytes[i + 1] <= range.high;
            for (int k = 2; ok && k < n; ++k)
                ok = bytes[i + size_t(k)] >= 0x80 && bytes[i + size_t(k)] <= 0xBF;
        }
        if (!ok) {
            out.push_back(U'\xFFFD');
            // For E2 82 41 this gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t cp = lead & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (bytes[i + size_t(k)] & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}
} // namespace ftfont
