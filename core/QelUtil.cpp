// Core helpers: GetByte, StringTokenize, GetSystemMacAddress.
#include "core/QelUtil.h"

#include <cstring>

namespace qelutil_detail {

// Small text helpers and a fixed hardware address. GetByte works in one static buffer that each
// call with text overwrites, so calls must not overlap, while StringTokenize adds to the caller's
// vector without clearing it.
unsigned char s_ByteBuffer[256];
const unsigned char s_Mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

} // namespace qelutil_detail

int GetByte(const wchar_t* text)
{
    using qelutil_detail::s_ByteBuffer;
    if (!text || !*text)
        return 0;
    std::memset(s_ByteBuffer, 0, sizeof s_ByteBuffer);
    // Stopping at 255 leaves the last zeroed byte as terminator for strlen. A character whose low
    // byte is zero, such as U+0100, ends the count early.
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
    // Runs of delimiters yield no empty tokens: "a,,b," split at "," gives a and b.
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
}

const unsigned char* GetSystemMacAddress()
{
    return qelutil_detail::s_Mac;
}
