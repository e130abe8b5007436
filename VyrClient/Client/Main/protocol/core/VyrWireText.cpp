// Wire text and secret digests.
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"

#include <algorithm>

#include "VyrShared/VyrWire/VyrWireText.h"
#include "shared/crypto/Md5.h"
#include "shared/text/QelStringConvert.h"

#include <cstring>
#include <cwchar>

void Vyr_ToWireText(std::span<char16_t> units, const wchar_t* text)
{
    vyr_wire::EncodeText(units, text);
}

std::wstring vyr_text::wide_format(const wchar_t* format)
{
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%')
            continue;
        if (p[1] == L'%') {
            out += *++p;
            continue;
        }
        while (p[1] && std::wcschr(L"-+ #0123456789.*", p[1]))
            out += *++p;
        if (p[1] == L'c' || p[1] == L's')
            out += L'l';
    }
    return out;
}

std::wstring Vyr_FromWireText(std::span<const std::uint8_t> bytes)
{
    return vyr_wire::DecodeText(bytes, vyr_wire::eLoneSurrogate::Keep);
}

namespace vyrwiretext_detail {

std::size_t HeldBytes(int length, std::size_t offset, std::size_t units)
{
    const std::size_t held = length > 0 && static_cast<std::size_t>(length) > offset ? length - offset : 0;
    return std::min(held, units * 2) & ~std::size_t{1};
}

} // namespace vyrwiretext_detail

std::wstring Vyr_PacketText(const void* data, int length, std::size_t offset, std::size_t units)
{
    return Vyr_FromWireText(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data) + offset,
                                                          vyrwiretext_detail::HeldBytes(length, offset, units)));
}

std::u16string Vyr_PacketUnits(const void* data, int length, std::size_t offset, std::size_t units)
{
    std::u16string out(vyrwiretext_detail::HeldBytes(length, offset, units) / 2, u'\0');
    std::memcpy(out.data(), static_cast<const std::uint8_t*>(data) + offset, out.size() * 2);
    return out;
}

void Vyr_Wipe(void* data, std::size_t size)
{
    volatile auto* p = static_cast<volatile std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i)
        p[i] = 0;
}

void Vyr_SecretDigest(const wchar_t* secret, char (&digest)[kVyrDigestSize])
{
    char* narrow = Qel_WC2MBLowByte(secret ? secret : L"");
    const std::size_t length = std::strlen(narrow);
    vyr::Md5 md5;
    md5.Sumar(narrow, length);
    std::string hex = md5.Hex();
    Vyr_Wipe(narrow, length);
    Qel_CleanUpHeapString(narrow);
    std::memcpy(digest, hex.c_str(), kVyrDigestSize - 1);
    digest[kVyrDigestSize - 1] = '\0';
    Vyr_Wipe(hex.data(), hex.size());
}
