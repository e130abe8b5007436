// Strings at the surface of the XML layer: wide (32-bit) and UTF-16 strings
// allocated with malloc and freed with SysFreeString, and the UTF-8 value
// types that carry names, texts and paths into the layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vyrxml {

// Each 32-bit unit encoded by itself (a surrogate unit becomes three bytes).
std::string UtfDesdeAncho(const wchar_t* ancho);
// A new wide string (surrogate pairs for supplementary characters); null only on allocation failure.
wchar_t* BstrDesdeUtf(std::string_view utf8);
// The same as UTF-16 units.
char16_t* Utf16FromUtf(std::string_view utf8);

} // namespace vyrxml

wchar_t* SysAllocString(const char16_t* texto);
void SysFreeString(wchar_t* texto);
void SysFreeString(char16_t* texto);

// Each byte one unit (ISO-8859-1).
std::wstring VyrXmlA2W(const char* texto);
// A unit below 256 becomes the byte of that value, any other "?".
std::string VyrXmlW2A(const wchar_t* texto);
size_t VyrXmlWcsLen(const wchar_t* texto);

class VyrXmlStr
{
public:
    VyrXmlStr() = default;
    VyrXmlStr(const wchar_t* ancho) : m_utf8(vyrxml::UtfDesdeAncho(ancho)) {}
    const std::string& Utf8() const { return m_utf8; }

protected:
    std::string m_utf8;
};

class VyrXmlVariant : public VyrXmlStr
{
public:
    VyrXmlVariant() = default;
    VyrXmlVariant(const wchar_t* ancho) : VyrXmlStr(ancho) {}
    // Narrow bytes are taken as ISO-8859-1 characters.
    VyrXmlVariant(const char* narrow);
};
