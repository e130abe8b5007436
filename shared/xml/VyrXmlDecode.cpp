// Byte-order marks, declared encodings and UTF-8 validation of XML files.
#include "shared/xml/VyrXmlDecode.h"
#include "port/basics/VyrUtf16.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace vyrxml {

namespace decode_detail {

// Turns the raw bytes of a file into UTF-8 text, or fills an ErrorXml with the place and the
// reason when it cannot. Utf8Start separates text that can stay as it is, which FirstInvalidUtf8
// then validates, from text that must be converted. The span overload of DecodificarArchivo does
// the conversions; the FileBytes overload hands them to it and otherwise keeps its own buffer. A
// byte-order mark is tested before the declaration, so it wins over a declared encoding.
constexpr const char* kInvalidCharacter = "An invalid character was found in text content.";
constexpr const char* kUnknownEncoding = "System does not support the specified encoding.";

std::string_view AsView(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reading starts at 2, past the mark. Fewer than four bytes give empty text, an odd last byte is
// dropped, and an unpaired surrogate is encoded by itself instead of being refused. Little-endian
// 3D D8 00 DE is read as 0xD83D and 0xDE00, which combine to U+1F600 and are appended as F0 9F 98
// 80.
void Utf16(std::span<const uint8_t> b, bool bigEndian, std::string& out)
{
    if (b.size() < 4)
        return;
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t(b[i]) << 8 | b[i + 1]) : (uint32_t(b[i + 1]) << 8 | b[i]);
    };
    // A two-byte unit yields at most three bytes of UTF-8, so this one reservation is enough.
    out.reserve(b.size() * 3 / 2);
    size_t i = 2;
    while (i + 2 <= b.size()) {
        uint32_t u = unit(i);
        i += 2;
        if (vyr_utf16::IsHighSurrogate(u) && i + 2 <= b.size()) {
            uint32_t v = unit(i);
            if (vyr_utf16::IsLowSurrogate(v)) {
                i += 2;
                AgregarUtf8(out, vyr_utf16::Combine(u, v));
                continue;
            }
        }
        AgregarUtf8(out, u);
    }
}

// Offset of the first invalid sequence, or npos.
size_t FirstInvalidUtf8(std::span<const uint8_t> b, size_t desde)
{
    size_t i = desde;
    while (i < b.size()) {
        // Thirty-two ASCII bytes at a time, then eight: most of a table file
        // is ASCII. A block that is not is entered at its first high byte.
        while (i + 32 <= b.size()) {
            uint64_t words[4];
            std::memcpy(words, b.data() + i, sizeof words);
            if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL)
                break;
            i += 32;
        }
        while (i + 8 <= b.size()) {
            uint64_t eight;
            std::memcpy(&eight, b.data() + i, 8);
            const uint64_t high = eight & 0x8080808080808080ULL;
            if (high) {
                // The lowest address is the low end of the word on a little-endian machine and the
                // high end otherwise, hence the two counts. With the first high byte at offset 3,
                // the little-endian count is 31 and 31 / 8 = 3.
                i += static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                                    : std::countl_zero(high)) /
                     8;
                break;
            }
            i += 8;
        }
        if (i >= b.size())
            break;
        uint8_t c = b[i];
        size_t length;
        // The lead byte alone fixes the length. 80 to C1 and F5 to FF start no sequence and are
        // reported at once.
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        else
            return i;
        // Compared by subtraction, so a sequence cut off by the end is refused before its missing
        // bytes are read.
        if (length > b.size() - i)
            return i;
        for (size_t k = 1; k < length; ++k)
            if ((b[i + k] & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string_view::npos;
}

bool Utf8(std::span<const uint8_t> b, size_t desde, std::string& texto, ErrorXml& error)
{
    size_t bad = FirstInvalidUtf8(b, desde);
    if (bad != std::string_view::npos) {
        // The view covers the whole file, mark included, because the offset counts from its first
        // byte.
        Falla(AsView(b), bad, kInvalidCharacter, error);
        return false;
    }
    texto.assign(AsView(b).substr(desde));
    return true;
}

// The encoding named in the declaration; false when it cannot be found.
bool EncodingName(std::string_view t, std::string& nombre)
{
    // Without "?>" this is npos, and the whole text is then searched.
    size_t fin = t.find("?>");
    // Looked for before the declaration's end only: a name or quote past it is
    // refused all the same, and a file without one would otherwise be searched whole.
    const std::string_view declaration = t.substr(0, fin);
    size_t enc = declaration.find("encoding");
    if (enc == std::string_view::npos || enc >= fin)
        return false;
    size_t quote = declaration.find_first_of("'\"", enc + 8);
    if (quote == std::string_view::npos)
        return false;
    // The closing quote must be the same character as the opening one.
    size_t closeTimer = declaration.find(t[quote], quote + 1);
    if (closeTimer == std::string_view::npos || closeTimer >= fin)
        return false;
    nombre.assign(t.substr(quote + 1, closeTimer - quote - 1));
    std::transform(nombre.begin(), nombre.end(), nombre.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return true;
}

bool IsOneOf(std::string_view n, std::initializer_list<std::string_view> lista)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// Where the text starts when the file is UTF-8 as it stands (0, or 3 after
// the mark), or npos when it is UTF-16 or declares another encoding.
size_t Utf8Start(std::span<const uint8_t> b)
{
    if (b.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF)))
        return std::string_view::npos;
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return 3;
    std::string_view t = AsView(b);
    std::string nombre;
    // A missing or unclosed declaration, or one that names no encoding, leaves the text to be read
    // as UTF-8. ASCII is accepted here because its bytes are the same in UTF-8.
    if (t.starts_with("<?xml") && t.find("?>") != std::string_view::npos && EncodingName(t, nombre) &&
        !IsOneOf(nombre, {"utf-8", "us-ascii", ""}))
        return std::string_view::npos;
    return 0;
}

} // namespace decode_detail

void AgregarUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // For example, 0xE9 gives C3 (0xC0 | 3) and A9 (0x80 | 0x29).
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

size_t Utf8TextStart(std::span<const uint8_t> bytes)
{
    return decode_detail::Utf8Start(bytes);
}

bool DecodificarArchivo(std::span<const uint8_t> b, std::string& texto, ErrorXml& error)
{
    using namespace decode_detail;
    texto.clear();
    // Both UTF-16 marks must be handled before Utf8Start, whose npos would otherwise lead to the
    // search for a declared name.
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        Utf16(b, false, texto);
        return true;
    }
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        Utf16(b, true, texto);
        return true;
    }
    const size_t inicio = Utf8Start(b);
    if (inicio != std::string_view::npos)
        return Utf8(b, inicio, texto, error);

    // A declaration naming another encoding.
    std::string_view t = AsView(b);
    std::string nombre;
    if (EncodingName(t, nombre)) {
        if (IsOneOf(nombre, {"iso-8859-1", "latin1", "windows-1252"})) {
            texto.reserve(b.size() + b.size() / 8);
            // Each byte is taken as the code point of the same number, so those from 0x80 up grow
            // to two bytes.
            for (uint8_t c : b)
                AgregarUtf8(texto, c);
            return true;
        }
        if (IsOneOf(nombre, {"ks_c_5601-1987", "ks_c_5601", "windows-949", "cp949", "euc-kr", "korean", "cseuckr"})) {
            texto.reserve(b.size());
            for (size_t i = 0; i < b.size(); ++i) {
                if (b[i] < 0x80) {
                    texto += char(b[i]);
                } else {
                    // The bytes of U+FFFD: one replacement stands for each two-byte character,
                    // while ASCII markup passes unchanged. The second byte is skipped too, since
                    // in these encodings it can be an ASCII letter.
                    texto += "\xEF\xBF\xBD";
                    if (i + 1 < b.size())
                        ++i;
                }
            }
            return true;
        }
    }
    Falla(t, 0, kUnknownEncoding, error);
    return false;
}

bool DecodificarArchivo(FileBytes&& bytes, FileBytes& texto, ErrorXml& error)
{
    using namespace decode_detail;
    std::span<const uint8_t> b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const size_t inicio = Utf8Start(b);
    if (inicio == std::string_view::npos) {
        std::string converted;
        const bool ok = DecodificarArchivo(b, converted, error);
        // After a failure the converted text is empty, so the result is empty too.
        texto.assign(converted.begin(), converted.end());
        return ok;
    }
    const size_t bad = FirstInvalidUtf8(b, inicio);
    if (bad != std::string_view::npos) {
        texto.clear();
        // The view still points into the source buffer, which is why the bytes are moved only
        // after validation succeeds.
        Falla(AsView(b), bad, kInvalidCharacter, error);
        return false;
    }
    texto = std::move(bytes);
    // Removes the mark by shifting the text down three bytes; with a start of 0 nothing moves.
    texto.erase(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(inicio));
    return true;
}

} // namespace vyrxml
