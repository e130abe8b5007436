// The accept-only well-formedness pass: one loop over the text with its
// place in a local pointer, byte classes from one table, and every step
// that the full check would refuse, or might, ending in false.
#include "shared/xml/VyrXmlQuickCheck.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "port/basics/VyrUtf16.h"

namespace vyrxml {

namespace quickcheck_detail {

// The classes of plain ASCII bytes; a byte of a multi-byte character is
// none of them and is looked at as part of its sequence.
enum : std::uint8_t {
    kNameStart = 1,
    kNamePart = 2,
    kBlank = 4,
    kText = 8,  // character data that needs no closer look
    kValue = 16 // the same inside an attribute value
};

struct Classes {
    std::uint8_t of[256] = {};
    constexpr Classes()
    {
        for (int c = 0; c < 0x80; ++c) {
            const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' || c == '_';
            const bool part = start || (c >= '0' && c <= '9') || c == '.' || c == '-';
            const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            const bool allowed = c >= 32 || blank;
            of[c] = static_cast<std::uint8_t>((start ? kNameStart : 0) | (part ? kNamePart : 0) | (blank ? kBlank : 0) |
                                              (allowed && c != '<' && c != '&' && c != ']' ? kText : 0) |
                                              (allowed && c != '<' && c != '&' && c != '"' && c != '\'' ? kValue : 0));
        }
    }
};
constexpr Classes kClasses;

inline bool Is(char c, std::uint8_t kind)
{
    return (kClasses.of[static_cast<unsigned char>(c)] & kind) != 0;
}

inline bool IsHigh(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}

// The place after the multi-byte characters from `p` on, or null at one
// the decoding refuses (the same rules as its own pass).
[[gnu::always_inline]] inline const char* Sequences(const char* p, const char* e)
{
    while (p < e && IsHigh(*p)) {
        const auto c = static_cast<unsigned char>(*p);
        const long length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length == 0 || length > e - p)
            return nullptr;
        for (long k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(p[k]) & 0xC0) != 0x80)
                return nullptr;
        p += length;
    }
    return p;
}

inline bool StartsWith(const char* p, const char* e, std::string_view prefix)
{
    return static_cast<size_t>(e - p) >= prefix.size() && std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

template <typename Word>
inline Word LoadWord(const char* p)
{
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

using Bytes16 = unsigned char __attribute__((vector_size(16)));

inline Bytes16 Load16(const char* p)
{
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The index of the first byte of sixteen whose lane is set (all ones), or 16:
// by the byte mask where the processor gives one, else by the two halves.
template <typename Lanes>
[[gnu::always_inline]] inline int FirstLane(Lanes lanes)
{
#if defined(__SSE2__)
    return std::countr_zero(static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes))) | 0x10000U);
#endif
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    const bool low = halves[0] != 0;
    const std::uint64_t first = low ? halves[0] : halves[1];
    if (!first)
        return 16;
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(first) : std::countl_zero(first);
    return (low ? 0 : 8) + bit / 8;
}

// The first `what` (a few bytes) at or after `p`, or null: its first byte is
// looked for sixteen bytes a round, in place of a call for a short search.
[[gnu::always_inline]] inline const char* Find(const char* p, const char* e, std::string_view what)
{
    const auto first = static_cast<unsigned char>(what[0]);
    while (static_cast<size_t>(e - p) >= what.size()) {
        if (e - p >= 16) {
            const int at = FirstLane(Load16(p) == first);
            if (at == 16) {
                p += 16;
                continue;
            }
            p += at;
            if (static_cast<size_t>(e - p) < what.size())
                return nullptr;
        } else if (static_cast<unsigned char>(*p) != first) {
            ++p;
            continue;
        }
        if (std::memcmp(p, what.data(), what.size()) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

// An indentation is a line feed and a run of spaces, the spaces counted in
// one word; anything else is passed a byte at a time.
[[gnu::always_inline]] inline const char* SkipBlanks(const char* p, const char* e)
{
    if (p == e || !Is(*p, kBlank)) // most calls, between a name and what follows it
        return p;
    if (*p == '\n' && e - p > 8) {
        const std::uint64_t spaces = LoadWord<std::uint64_t>(p + 1) ^ 0x2020202020202020ULL;
        if (spaces) {
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(spaces) : std::countl_zero(spaces);
            p += 1 + bit / 8;
            if (!Is(*p, kBlank))
                return p;
        } else {
            p += 9;
        }
    }
    while (p < e && Is(*p, kBlank))
        ++p;
    return p;
}

// Whether the bytes from `p` to `fin` (markup that a search passed over) are UTF-8.
inline bool Utf8Between(const char* p, const char* fin)
{
    while (p < fin) {
        if (fin - p >= 8 && (LoadWord<std::uint64_t>(p) & 0x8080808080808080ULL) == 0)
            p += 8;
        else if (!IsHigh(*p))
            ++p;
        else if (!(p = Sequences(p, fin)))
            return false;
    }
    return true;
}

// The end of the name at `p`, or null when none starts there (or a
// character in it is not UTF-8); four ASCII bytes a round while they last.
[[gnu::always_inline]] inline const char* Name(const char* p, const char* e)
{
    if (p >= e)
        return nullptr;
    if (Is(*p, kNameStart))
        ++p;
    else if (!IsHigh(*p) || !(p = Sequences(p, e)))
        return nullptr;
    for (;;) {
        while (e - p >= 4 && Is(p[0], kNamePart) && Is(p[1], kNamePart) && Is(p[2], kNamePart) && Is(p[3], kNamePart))
            p += 4;
        while (p < e && Is(*p, kNamePart))
            ++p;
        if (p == e || !IsHigh(*p))
            return p;
        if (!(p = Sequences(p, e)))
            return nullptr;
    }
}

// Names are short: compared by the two words that cover each (overlapping
// in the middle) rather than through a call to memcmp.
[[gnu::always_inline]] inline bool SameBytes(const char* x, const char* y, size_t n)
{
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (LoadWord<std::uint64_t>(x + i) != LoadWord<std::uint64_t>(y + i))
                return false;
        return LoadWord<std::uint64_t>(x + n - 8) == LoadWord<std::uint64_t>(y + n - 8);
    }
    if (n >= 4)
        return LoadWord<std::uint32_t>(x) == LoadWord<std::uint32_t>(y) &&
               LoadWord<std::uint32_t>(x + n - 4) == LoadWord<std::uint32_t>(y + n - 4);
    if (n >= 2)
        return LoadWord<std::uint16_t>(x) == LoadWord<std::uint16_t>(y) &&
               LoadWord<std::uint16_t>(x + n - 2) == LoadWord<std::uint16_t>(y + n - 2);
    return n == 0 || x[0] == y[0];
}

// The place of the first byte from `p` on that is not plain ASCII character
// data or is a blank other than a space: sixteen bytes a round while they
// last. Stopping at a blank is only a stop; the caller passes it.
[[gnu::always_inline]] inline const char* SkipText(const char* p, const char* e)
{
    while (e - p >= 16) {
        const Bytes16 v = Load16(p);
        const int stop = FirstLane((v < 32) | (v >= 0x80) | (v == '<') | (v == '&') | (v == ']'));
        p += stop;
        if (stop < 16)
            return p;
    }
    while (p < e && Is(*p, kText))
        ++p;
    return p;
}

inline int DigitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The place after the reference at `p` ('&'), or null when it is not one the full check takes.
[[gnu::always_inline]] inline const char* Reference(const char* p, const char* e)
{
    if (e - p >= 2 && p[1] == '#') {
        p += 2;
        const bool hex = p < e && *p == 'x';
        if (hex)
            ++p;
        const char* const digits = p;
        std::uint32_t value = 0;
        for (int d; p < e && (d = DigitValue(*p, hex)) >= 0; ++p) {
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            if (value > 0x10FFFF)
                return nullptr;
        }
        if (p == digits || p == e || *p != ';')
            return nullptr;
        if (value == 0 || (value < 32 && value != 9 && value != 10 && value != 13) || vyr_utf16::IsSubstitute(value) ||
            value == 0xFFFE || value == 0xFFFF)
            return nullptr;
        return p + 1;
    }
    // The five names by their bytes where there is room; the general way below takes the same.
    if (e - p >= 6) {
        if (SameBytes(p + 1, "amp;", 4))
            return p + 5;
        if (p[3] == ';' && (SameBytes(p + 1, "lt", 2) || SameBytes(p + 1, "gt", 2)))
            return p + 4;
        if (p[5] == ';' && (SameBytes(p + 1, "quot", 4) || SameBytes(p + 1, "apos", 4)))
            return p + 6;
    }
    const char* const start = p + 1;
    const char* const end = Name(start, e);
    if (!end || end == e || *end != ';')
        return nullptr;
    const std::string_view name(start, static_cast<size_t>(end - start));
    if (name != "lt" && name != "gt" && name != "amp" && name != "apos" && name != "quot")
        return nullptr;
    return end + 1;
}

// Where the character data from `q` on ends (at markup or the end), or null
// when the full check would refuse it.
[[gnu::always_inline]] inline const char* CharacterData(const char* q, const char* e)
{
    for (;;) {
        q = SkipText(q, e);
        if (q == e || *q == '<')
            return q;
        if (Is(*q, kText)) {
            ++q;
        } else if (IsHigh(*q)) {
            q = Sequences(q, e);
            if (!q)
                return nullptr;
        } else if (*q == '&') {
            q = Reference(q, e);
            if (!q)
                return nullptr;
        } else if (*q == ']') {
            if (e - q >= 3 && q[1] == ']' && q[2] == '>')
                return nullptr;
            ++q;
        } else {
            return nullptr; // a control character
        }
    }
}

// The attribute names of one start tag held here; a tag with more is left to the full check.
constexpr size_t kAttributes = 16;

} // namespace quickcheck_detail

namespace quick_ = quickcheck_detail;

bool QuickCheck(std::string_view texto)
{
    using quick_::Is;
    const char* p = texto.data();
    const char* const e = p + texto.size();
    if (texto.starts_with("\xEF\xBB\xBF"))
        p += 3;
    if (e - p > 5 && std::memcmp(p, "<?xml", 5) == 0 && Is(p[5], quick_::kBlank)) {
        const char* const fin = quick_::Find(p + 5, e, "?>");
        if (!fin || !quick_::StartsWith(quick_::SkipBlanks(p + 5, e), e, "version") || !quick_::Utf8Between(p + 5, fin))
            return false;
        p = fin + 2;
    }
    // The names of the open elements; `depth` of them in use.
    std::vector<std::string_view> open(32);
    std::string_view* stack = open.data();
    size_t depth = 0;
    bool root = false;
    while (p < e) {
        if (*p != '<') {
            const char* q = Is(*p, quick_::kBlank) ? quick_::SkipBlanks(p, e) : p;
            if (q != e && *q != '<') {
                if (depth == 0)
                    return false; // text at the top level
                q = quick_::CharacterData(q, e);
                if (!q)
                    return false;
            }
            p = q;
            continue;
        }
        if (e - p < 2)
            return false; // a '<' that ends the text
        const char next = p[1];
        // A start tag, the most common markup here, is told apart first.
        if (!Is(next, quick_::kNameStart) && !quick_::IsHigh(next)) {
            if (next == '/') {
                if (depth == 0)
                    return false;
                // The end tag is right only when the open element's name stands there whole: a longer name
                // there is refused below, as what follows the name must be a blank or '>'.
                const std::string_view name = stack[depth - 1];
                const char* q = p + 2;
                if (static_cast<size_t>(e - q) <= name.size() || !quick_::SameBytes(q, name.data(), name.size()))
                    return false;
                q += name.size();
                if (*q != '>')
                    q = quick_::SkipBlanks(q, e);
                if (q == e || *q != '>')
                    return false;
                --depth;
                // The blanks after it, the indentation of what follows, read here rather than in another round.
                p = quick_::SkipBlanks(q + 1, e);
                continue;
            }
            if (next == '?') {
                const char* const q = quick_::Name(p + 2, e);
                if (!q || (q - p == 5 && (p[2] | 0x20) == 'x' && (p[3] | 0x20) == 'm' && (p[4] | 0x20) == 'l'))
                    return false;
                const char* const fin = quick_::Find(q, e, "?>");
                if (!fin || !quick_::Utf8Between(q, fin))
                    return false;
                p = fin + 2;
                continue;
            }
            if (next == '!') {
                if (quick_::StartsWith(p, e, "<!--")) {
                    const char* const fin = quick_::Find(p + 4, e, "--");
                    if (!fin || e - fin <= 2 || fin[2] != '>' || !quick_::Utf8Between(p + 4, fin))
                        return false;
                    p = fin + 3;
                    continue;
                }
                if (quick_::StartsWith(p, e, "<![CDATA[")) {
                    const char* const fin = quick_::Find(p + 9, e, "]]>");
                    if (depth == 0 || !fin || !quick_::Utf8Between(p + 9, fin))
                        return false;
                    p = fin + 3;
                    continue;
                }
                return false; // a document type, or a refusal
            }
            return false; // a '<' before what starts no name
        }
        // A start tag.
        if (root && depth == 0)
            return false;
        const char* const nameStart = p + 1;
        const char* q = quick_::Name(nameStart, e);
        if (!q)
            return false;
        const std::string_view name(nameStart, static_cast<size_t>(q - nameStart));
        // Filled as the attributes come: left unset, not cleared for every tag.
        const char* attributeStarts[quick_::kAttributes];
        size_t attributeLengths[quick_::kAttributes];
        size_t count = 0;
        for (;;) {
            const bool blank = q < e && *q != '>' && Is(*q, quick_::kBlank);
            if (blank)
                q = quick_::SkipBlanks(q, e);
            if (q == e)
                return false;
            if (*q == '>') {
                // Plain content and the element's end tag right after it, as a table's cells stand: the
                // element is closed here and never held open.
                const char* const content = quick_::SkipBlanks(q + 1, e);
                const char* const end = content == e || *content == '<' ? content : quick_::CharacterData(content, e);
                if (!end)
                    return false;
                if (e - end > 1 && end[1] == '/') {
                    const char* t = end + 2;
                    if (static_cast<size_t>(e - t) <= name.size() || !quick_::SameBytes(t, name.data(), name.size()))
                        return false;
                    t += name.size();
                    if (*t != '>')
                        t = quick_::SkipBlanks(t, e);
                    if (t == e || *t != '>')
                        return false;
                    q = quick_::SkipBlanks(t + 1, e);
                    break;
                }
                if (depth == open.size()) {
                    open.resize(2 * depth);
                    stack = open.data();
                }
                stack[depth++] = name;
                q = end;
                break;
            }
            if (*q == '/') {
                if (e - q < 2 || q[1] != '>')
                    return false;
                q = quick_::SkipBlanks(q + 2, e);
                break;
            }
            if (!blank)
                return false;
            const char* const attributeStart = q;
            q = quick_::Name(q, e);
            if (!q)
                return false;
            const std::string_view attribute(attributeStart, static_cast<size_t>(q - attributeStart));
            if (q != e && *q != '=')
                q = quick_::SkipBlanks(q, e);
            if (q == e || *q != '=')
                return false;
            ++q;
            if (q != e && *q != '"')
                q = quick_::SkipBlanks(q, e);
            if (q == e || (*q != '"' && *q != '\''))
                return false;
            const char quote = *q++;
            for (;;) {
                while (q < e && Is(*q, quick_::kValue))
                    ++q;
                if (q == e)
                    return false;
                if (*q == quote) {
                    ++q;
                    break;
                }
                if (*q == '&' || quick_::IsHigh(*q)) {
                    q = *q == '&' ? quick_::Reference(q, e) : quick_::Sequences(q, e);
                    if (!q)
                        return false;
                } else if (*q == '"' || *q == '\'') {
                    ++q;
                } else {
                    return false; // '<' or a control character
                }
            }
            if (count == quick_::kAttributes)
                return false;
            for (size_t i = 0; i < count; ++i)
                if (attributeLengths[i] == attribute.size() &&
                    quick_::SameBytes(attributeStarts[i], attribute.data(), attribute.size()))
                    return false;
            attributeStarts[count] = attribute.data();
            attributeLengths[count++] = attribute.size();
        }
        root = true;
        p = q;
    }
    return root && depth == 0;
}

} // namespace vyrxml
