// The lenient UTF-8 rule shared by the mark-up and the widgets.
#include "gui/richtext/HtmlTextCodec.h"

#include <cstring>
#include <cwchar>

namespace gui {
namespace {
// Decodes narrow text in one forward pass: the lead byte sets how many continuation bytes must
// follow, and a sequence is joined only when they are all there. The fixed-buffer function at the
// end runs the same decoder and then cuts the result to the caller's room.
bool HtmlIsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

// Continuation bytes a lead byte asks for, 0 for a byte that stands for itself.
int HtmlFollowers(unsigned char lead)
{
    // 0xC0 and 0xC1 could only start overlong forms, so they stand for themselves.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}
} // namespace

std::wstring DecodeHtmlUtf8(const char* text, size_t size)
{
    std::wstring out;
    if (!text)
        return out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t end = 0;
    while (end < size && bytes[end] != 0)
        ++end;
    out.reserve(end);
    for (size_t i = 0; i < end;) {
        const unsigned char lead = bytes[i];
        const int followers = HtmlFollowers(lead);
        bool whole = followers > 0;
        for (int k = 1; whole && k <= followers; ++k)
            whole = i + size_t(k) < end && HtmlIsContinuation(bytes[i + size_t(k)]);
        // Only the lead byte is consumed here, so the bytes after it are examined afresh: E2 82 at
        // the end of the text gives two characters.
        if (!whole) {
            out.push_back(wchar_t(lead));
            ++i;
            continue;
        }
        const unsigned int leadBits = followers == 1 ? 0x1Fu : followers == 2 ? 0x0Fu : 0x07u;
        unsigned int value = lead & leadBits;
        // Each follower adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        for (int k = 1; k <= followers; ++k)
            value = (value << 6) | (bytes[i + size_t(k)] & 0x3Fu);
        out.push_back(wchar_t(value));
        i += size_t(followers) + 1;
    }
    return out;
}
} // namespace gui

void MultiByteToWideChar(unsigned int, unsigned int, char const* text, int, wchar_t* out, int outCount)
{
    if (!text || !out || outCount <= 0)
        return;
    const std::wstring wide = gui::DecodeHtmlUtf8(text, std::strlen(text));
    // One place is kept for the terminator; with outCount 1 the result is an empty string.
    const size_t room = size_t(outCount) - 1;
    const size_t count = wide.size() < room ? wide.size() : room;
    std::wmemcpy(out, wide.data(), count);
    out[count] = L'\0';
}
