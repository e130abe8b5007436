// UTF-8 / UTF-16 / UTF-32 conversions of vyr_text.
#include "shared/text/VyrText.h"
#include "port/basics/VyrUtf16.h"

namespace vyr_text {
namespace vyrtext_detail {

using vyr_utf16::IsHighSurrogate;
using vyr_utf16::IsLowSurrogate;
using vyr_utf16::EsEscalar;

// Expects a scalar value already checked by the caller. Up to 0xFFFF it is one unit; above that it
// is a pair, so 0x1F600 is written as D83D DE00.
void appendUtf16(std::u16string& out, std::uint32_t cp)
{
    if (cp <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    out.push_back(static_cast<char16_t>(vyr_utf16::HighSurrogate(cp)));
    out.push_back(static_cast<char16_t>(vyr_utf16::LowSurrogate(cp)));
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when invalid.
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        // Continuation bytes cannot lead. C0 and C1 could only begin overlong forms, and F5
        // upwards would pass 0x10FFFF.
        return 0;
    }
    // Checked before the loop, so a sequence cut off by the end of the text is refused without
    // reading past it.
    if (text.size() - i < len)
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 AF has the right shape but yields 0x2F, below
    // 0x800.
    if (cp < minimum || !EsEscalar(cp))
        return 0;
    return len;
}

} // namespace vyrtext_detail

using namespace vyrtext_detail;

bool utf8_a_utf16(std::string_view text, std::u16string& out)
{
    out.clear();
    // The first pass checks everything and counts units before out is written, so a failure leaves
    // it empty and success allocates at most once.
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t len = decodeUtf8(text, i, cp);
        if (len == 0)
            return false;
        units += cp > 0xFFFF ? 2 : 1;
        i += len;
    }
    out.reserve(units);
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        // The length cannot be 0 here, since the first pass accepted the same bytes; a 0 would
        // stop i from advancing.
        i += decodeUtf8(text, i, cp);
        appendUtf16(out, cp);
    }
    return true;
}

bool wchar_a_utf16(std::wstring_view text, std::u16string& out)
{
    out.clear();
    std::size_t units = 0;
    for (wchar_t w : text) {
        const auto cp = static_cast<std::int64_t>(w);
        if (!EsEscalar(cp))
            return false;
        units += cp > 0xFFFF ? 2 : 1;
    }
    out.reserve(units);
    for (wchar_t w : text)
        appendUtf16(out, static_cast<std::uint32_t>(w));
    return true;
}

bool utf16_a_wchar(std::u16string_view text, std::wstring& out)
{
    out.clear();
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint32_t u = text[i];
        if (IsHighSurrogate(u)) {
            if (i + 1 >= text.size() || !IsLowSurrogate(text[i + 1]))
                return false;
            // Steps over the low half, so a pair counts as one wide character.
            ++i;
        } else if (IsLowSurrogate(u)) {
            return false;
        }
        ++units;
    }
    out.reserve(units);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint32_t u = text[i];
        if (IsHighSurrogate(u)) {
            // Read without a bounds test because the first pass proved that a low half follows.
            const std::uint32_t low = text[++i];
            out.push_back(static_cast<wchar_t>(vyr_utf16::Combine(u, low)));
        } else {
            out.push_back(static_cast<wchar_t>(u));
        }
    }
    return true;
}

std::wstring a_wstring(const char16_t* text, std::uint64_t limit)
{
    std::wstring out;
    if (text == nullptr || limit == 0)
        return out;
    std::uint64_t n = 0;
    // The limit is tested before the unit is read, so a full fixed array without a terminator is
    // not overrun.
    while (n < limit && text[n] != 0)
        ++n;
    // n is an upper bound, as a pair shrinks to one character; the last resize trims what was not
    // written.
    out.resize(n);
    std::size_t written = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint32_t u = text[i];
        if (IsHighSurrogate(u)) {
            // A pair split by the limit or the terminator counts as unpaired and ends the result
            // before it.
            if (i + 1 >= n || !IsLowSurrogate(text[i + 1]))
                break;
            const std::uint32_t low = text[++i];
            out[written++] = static_cast<wchar_t>(vyr_utf16::Combine(u, low));
        } else if (IsLowSurrogate(u)) {
            break;
        } else {
            out[written++] = static_cast<wchar_t>(u);
        }
    }
    out.resize(written);
    return out;
}

std::u16string a_utf16(const wchar_t* text, std::uint64_t limit)
{
    std::u16string out;
    if (text == nullptr || limit == 0)
        return out;
    std::uint64_t n = 0;
    while (n < limit && text[n] != 0)
        ++n;
    // Room for the worst case, a pair for every character; shrink_to_fit asks for the surplus
    // back.
    out.reserve(n * 2);
    for (std::uint64_t i = 0; i < n; ++i) {
        const auto cp = static_cast<std::int64_t>(text[i]);
        if (!EsEscalar(cp))
            break;
        appendUtf16(out, static_cast<std::uint32_t>(cp));
    }
    out.shrink_to_fit();
    return out;
}

int copiar(wchar_t (&destino)[17], const wchar_t* origen)
{
    constexpr std::size_t kMax = 16;
    std::size_t n = 0;
    int result = 0;
    for (; origen != nullptr && origen[n] != 0; ++n) {
        // Validity is tested before length, so an invalid 17th character returns 1, not 2.
        if (!EsEscalar(static_cast<std::int64_t>(origen[n]))) {
            result = 1;
            break;
        }
        // Reached only with a nonzero character left over: exactly 16 characters end the loop at
        // their terminator and return 0.
        if (n == kMax) {
            result = 2;
            break;
        }
        destino[n] = origen[n];
    }
    // n is at most 16 here, the last index of destino. A null source leaves n at 0 and gives an
    // empty name.
    destino[n] = 0;
    return result;
}

TextoUI ui(const char16_t* name, int count)
{
    constexpr int kNameUnits = 17;
    // Any negative count means the whole array, not just -1. A count of 0 stays 0 and gives an
    // empty text.
    const int units = count < 0 || count > kNameUnits ? kNameUnits : count;
    return TextoUI(a_wstring(name, static_cast<std::uint64_t>(units)));
}

} // namespace vyr_text
