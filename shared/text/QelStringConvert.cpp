// UTF-8 both ways. Decoding is lenient (broken bytes pass through as their
// own values); encoding keeps unpaired surrogates and the values above
// U+10FFFF that lenient decoding can produce in their plain UTF-8 forms, so
// that decoding gives them back.
#include "shared/text/QelStringConvert.h"
#include "port/basics/VyrUtf16.h"

#include "shared/text/QelUtf8.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

namespace qelstringconvert_detail {
int ContinuationCount(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}

// Decodes one character of the `left` bytes at s; returns the bytes used.
int DecodeOne(const unsigned char* s, std::size_t left, wchar_t& out)
{
    const int n = ContinuationCount(s[0]);
    if (n > 0 && static_cast<std::size_t>(n) < left) {
        bool valid = true;
        for (int i = 1; i <= n && valid; ++i)
            valid = s[i] >= 0x80 && s[i] <= 0xBF;
        if (valid) {
            static const unsigned char leadMask[4] = {0, 0x1F, 0x0F, 0x07};
            std::uint32_t c = s[0] & leadMask[n];
            for (int i = 1; i <= n; ++i)
                c = (c << 6) | (s[i] & 0x3F);
            out = static_cast<wchar_t>(c);
            return n + 1;
        }
    }
    out = static_cast<wchar_t>(s[0]);
    return 1;
}

void EncodeOne(std::uint32_t c, std::string& out)
{
    if (c > 0x1FFFFF)
        c = 0xFFFD; // beyond any four-byte form; the lenient decoder yields at most 0x13FFFF
    if (c < 0x80)
        out.push_back(static_cast<char>(c));
    else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char* NewCopy(const std::string& s)
{
    char* out = new char[s.size() + 1];
    std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}
} // namespace qelstringconvert_detail

namespace qel_utf8 {
std::wstring DecodeLenient(const unsigned char* bytes, std::size_t length)
{
    std::wstring out;
    out.reserve(length);
    for (std::size_t i = 0; i < length;) {
        wchar_t c;
        i += qelstringconvert_detail::DecodeOne(bytes + i, length - i, c);
        out.push_back(c);
    }
    return out;
}
} // namespace qel_utf8

wchar_t* Qel_MB2WC(const char* text)
{
    if (!text)
        return nullptr;
    const std::wstring decoded =
        qel_utf8::DecodeLenient(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    wchar_t* out = new wchar_t[decoded.size() + 1];
    std::wmemcpy(out, decoded.c_str(), decoded.size() + 1);
    return out;
}

// Departure [wide-to-8bit-utf8]: both wide-to-8-bit forms write UTF-8 (the 16-bit form joining
// surrogate pairs), where each character would keep only its low 8 bits and every letter beyond
// Latin-1 would come out as another; the low-byte form stays for a peer that expects it.
char* Qel_WC2MB(const wchar_t* text)
{
    if (!text)
        return nullptr;
    std::string out;
    for (const wchar_t* p = text; *p; ++p)
        qelstringconvert_detail::EncodeOne(static_cast<std::uint32_t>(*p), out);
    return qelstringconvert_detail::NewCopy(out);
}

char* Qel_WC2MB(const char16_t* text)
{
    std::string out;
    for (const char16_t* p = text; p && *p; ++p) {
        std::uint32_t c = *p;
        if (vyr_utf16::IsHighSurrogate(c) && vyr_utf16::IsLowSurrogate(p[1])) {
            c = vyr_utf16::Combine(c, p[1]);
            ++p;
        }
        qelstringconvert_detail::EncodeOne(c, out);
    }
    return qelstringconvert_detail::NewCopy(out);
}

char* Qel_WC2MBLowByte(const wchar_t* text)
{
    if (!text)
        return nullptr;
    const std::size_t len = std::wcslen(text);
    char* out = new char[len + 1];
    for (std::size_t i = 0; i < len; ++i)
        out[i] = static_cast<char>(static_cast<std::uint32_t>(text[i]) & 0xFF);
    out[len] = '\0';
    return out;
}

void Qel_CleanUpHeapString(char* text)
{
    delete[] text;
}

void Qel_CleanUpHeapStringW(const wchar_t* text)
{
    delete[] text;
}
