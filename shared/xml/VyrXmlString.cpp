// Conversions between the layer's UTF-8 and its wide and UTF-16 surfaces.
#include "shared/xml/VyrXmlString.h"
#include "port/basics/VyrUtf16.h"

#include <cstdlib>
#include <cstring>

#include "shared/xml/VyrXmlDecode.h"

namespace vyrxml {

// Converts text between UTF-8, wide strings and UTF-16 for callers of the XML layer. Both
// conversions out of UTF-8 run through one template, UnitsFromUtf, which differs only in the unit
// type it writes. Results returned as raw pointers come from malloc, so they must go back through
// SysFreeString, which calls free. A null input pointer counts as an empty string throughout.
std::string UtfDesdeAncho(const wchar_t* ancho)
{
    std::string out;
    if (!ancho)
        return out;
    for (; *ancho; ++ancho)
        AgregarUtf8(out, static_cast<uint32_t>(*ancho));
    return out;
}

namespace string_detail {

// Straight into the malloc'd result: a UTF-8 sequence never gives more
// UTF-16 units than it has bytes, so the bytes plus one bound the size.
template <class Unit>
Unit* UnitsFromUtf(std::string_view s)
{
    auto* out = static_cast<Unit*>(std::malloc((s.size() + 1) * sizeof(Unit)));
    if (!out)
        return nullptr;
    size_t n = 0;
    auto emitir = [&](uint32_t v) {
        if (v < 0x10000) {
            out[n++] = static_cast<Unit>(v);
        } else {
            out[n++] = static_cast<Unit>(vyr_utf16::HighSurrogate(v));
            out[n++] = static_cast<Unit>(vyr_utf16::LowSurrogate(v));
        }
    };
    size_t i = 0;
    while (i < s.size()) {
        uint8_t c = static_cast<uint8_t>(s[i++]);
        // ASCII and stray continuation bytes (0x80 to 0xBF) both become one unit of the same
        // value, so malformed input still keeps within the allocated size.
        if (c < 0xC0) {
            out[n++] = static_cast<Unit>(c);
            continue;
        }
        // The lead byte gives the number of continuation bytes and its own low bits: for E2 82 AC,
        // two are due and v runs 0x2, 0x82, 0x20AC.
        int faltan = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t v = c & (c < 0xE0 ? 0x1F : c < 0xF0 ? 0x0F : 0x07);
        // A sequence cut short ends here with the bits gathered so far, and the byte that broke it
        // is read as a new character: C3 41 gives 3, then 'A'.
        while (faltan > 0 && i < s.size() && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80) {
            v = (v << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
            --faltan;
        }
        emitir(v);
    }
    out[n] = 0;
    return out;
}

} // namespace string_detail

wchar_t* BstrDesdeUtf(std::string_view s)
{
    return string_detail::UnitsFromUtf<wchar_t>(s);
}

char16_t* Utf16FromUtf(std::string_view s)
{
    return string_detail::UnitsFromUtf<char16_t>(s);
}

} // namespace vyrxml

wchar_t* SysAllocString(const char16_t* texto)
{
    size_t n = 0;
    if (texto)
        while (texto[n])
            ++n;
    // Null text still allocates, giving an empty string, so a null result means that malloc
    // failed. Units are widened one by one below, which leaves a surrogate pair as two units.
    auto* out = static_cast<wchar_t*>(std::malloc((n + 1) * sizeof(wchar_t)));
    if (!out)
        return nullptr;
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<wchar_t>(texto[i]);
    out[n] = 0;
    return out;
}

void SysFreeString(wchar_t* texto)
{
    std::free(texto);
}
void SysFreeString(char16_t* texto)
{
    std::free(texto);
}

std::wstring VyrXmlA2W(const char* texto)
{
    std::wstring out;
    if (texto)
        for (; *texto; ++texto)
            out += static_cast<wchar_t>(static_cast<unsigned char>(*texto));
    return out;
}

std::string VyrXmlW2A(const wchar_t* texto)
{
    std::string out;
    if (texto)
        for (; *texto; ++texto) {
            // Unsigned before the comparison: where wchar_t is signed, a negative unit would
            // otherwise pass as below 256.
            uint32_t u = static_cast<uint32_t>(*texto);
            out += u < 256 ? static_cast<char>(u) : '?';
        }
    return out;
}

size_t VyrXmlWcsLen(const wchar_t* texto)
{
    size_t n = 0;
    if (texto)
        while (texto[n])
            ++n;
    return n;
}

VyrXmlVariant::VyrXmlVariant(const char* narrow)
{
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended: E9 goes in as
    // 0xE9.
    if (narrow)
        for (; *narrow; ++narrow)
            vyrxml::AgregarUtf8(m_utf8, static_cast<unsigned char>(*narrow));
}
