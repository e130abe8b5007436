// Core helpers: GetByte, StringTokenize, GetSystemMacAddress.
#include "core/QelUtil.h"
#include "port/basics/VyrConfig.h"

#include <cctype>
#include <cstring>

namespace qelutil_detail {

unsigned char s_ByteBuffer[256];
unsigned char s_Mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Twelve hex digits with ':' or '-' between any of them; anything else keeps the default.
bool ParseMac(const std::string& text, unsigned char (&out)[6])
{
    unsigned char bytes[6] = {};
    int digits = 0;
    for (char c : text) {
        if (c == ':' || c == '-' || c == ' ')
            continue;
        const int v = HexValue(c);
        if (v < 0 || digits >= 12)
            return false;
        bytes[digits / 2] = static_cast<unsigned char>((bytes[digits / 2] << 4) | v);
        ++digits;
    }
    if (digits != 12)
        return false;
    std::memcpy(out, bytes, 6);
    return true;
}

} // namespace qelutil_detail

int GetByte(const wchar_t* text)
{
    using qelutil_detail::s_ByteBuffer;
    if (!text || !*text)
        return 0;
    std::memset(s_ByteBuffer, 0, sizeof s_ByteBuffer);
    for (int i = 0; i < 255 && text[i]; ++i)
        s_ByteBuffer[i] = static_cast<unsigned char>(text[i] & 0xFF);
    return static_cast<int>(std::strlen(reinterpret_cast<const char*>(s_ByteBuffer)));
}

void StringTokenize(std::vector<std::string>& tokens, const std::string& text, const std::string& delimiters)
{
    if (text.empty())
        return;
    if (delimiters.empty()) {
        tokens.push_back(text);
        return;
    }
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
}

// Departure [mac-address-setting]: the address may come from the setting [red] direccion_mac, where it
// is always 00 11 22 33 44 55; a server that tells machines apart by it then need not take every
// client for one machine. Without the setting the fixed bytes stand.
const unsigned char* GetSystemMacAddress()
{
    static const unsigned char kDefault[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::memcpy(qelutil_detail::s_Mac, kDefault, 6);
    std::string value;
    if (vyr_config::Get("red", "direccion_mac", value))
        qelutil_detail::ParseMac(value, qelutil_detail::s_Mac);
    return qelutil_detail::s_Mac;
}
