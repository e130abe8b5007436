// The GUI's free helper functions.
#include "gui/core/GuiUtility.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <algorithm>

#include "engine/RwVectorOps.h"

namespace gui {
int RandomNumber(int a, int b)
{
    if (a == b)
        return a;
    return a + std::rand() % (std::abs(b - a) + 1);
}

float RandomNumber(float a, float b)
{
    if (a == b)
        return a;
    const float q = float(std::rand()) / float(RAND_MAX);
    return a + q * std::fabs(b - a);
}

unsigned int _ttoh(const wchar_t* text)
{
    unsigned int value = 0;
    for (; text && *text; ++text) {
        const wchar_t c = *text;
        unsigned int digit;
        if (c >= L'0' && c <= L'9')
            digit = unsigned(c - L'0');
        else if (c >= L'a' && c <= L'f')
            digit = unsigned(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F')
            digit = unsigned(c - L'A' + 10);
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

float GetResultLineInterpolation(float t, float total, float start, float end)
{
    if (total == 0.0f)
        return end;
    const float r = t / total;
    if (r > 1.0f)
        return end;
    if (r < 0.0f)
        return start;
    return start * (1.0f - r) + end * r;
}

float GetResult3BezierInterpolation(float t, float total, float p0, float p1, float p2, float p3)
{
    if (total == 0.0f)
        return p3;
    const float r = t / total;
    if (r > 1.0f)
        return p3;
    if (r < 0.0f)
        return p0;
    const float s = 1.0f - r;
    return s * s * s * p0 + 3 * s * s * r * p1 + 3 * s * r * r * p2 + r * r * r * p3;
}

float GetValueByPercentOfStart(float start, float end, int percent)
{
    return start + (end - start) * float(percent) * 0.01f;
}

float RwV2dLineInterpolation(RwV2d* out, RwV2d* a, RwV2d* b, float t, float total)
{
    out->x = a->x * (total - t) + b->x * t;
    out->y = a->y * (total - t) + b->y * t;
    return RwV2dLength(out);
}

void RemoveLineFeed(std::wstring& text)
{
    for (size_t at = text.find(L"\\n"); at != std::wstring::npos; at = text.find(L"\\n", at))
        text.erase(at, 2);
}

void RemoveCStyleLineFeed(std::wstring& text)
{
    std::erase(text, L'\n');
}

void ChangeLineFeedToCStyle(std::wstring& text)
{
    for (size_t at = text.find(L"\\n"); at != std::wstring::npos; at = text.find(L"\\n", at + 1))
        text.replace(at, 2, 1, L'\n');
}

void ExtractTokenByLastChar(char* str, char* token, int tokenSize, const char* delimiter)
{
    if (!str || !token || tokenSize <= 0)
        return;
    const char* found = (delimiter && *delimiter) ? std::strstr(str, delimiter) : nullptr;
    if (found) {
        std::memset(token, 0, size_t(tokenSize));
        const size_t before = std::min(size_t(found - str), size_t(tokenSize - 1));
        std::memcpy(token, str, before);
        const char* rest = found + std::strlen(delimiter);
        std::memmove(str, rest, std::strlen(rest) + 1);
        return;
    }
    const size_t length = std::min(std::strlen(str), size_t(tokenSize - 1));
    std::memcpy(token, str, length);
    token[length] = '\0';
}

void RemoveSpaceForSelfBuffer(char* text)
{
    if (!text)
        return;
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (*in != ' ' && *in != '\t' && *in != '\n' && *in != '\r')
            *out++ = *in;
    *out = '\0';
}

std::wstring ToWideFormat(const std::wstring& format)
{
    std::wstring out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
        out.push_back(format[i]);
        if (format[i] != L'%')
            continue;
        size_t j = i + 1;
        if (j < format.size() && format[j] == L'%') {
            out.push_back(L'%');
            i = j;
            continue;
        }
        // Flags, width and precision pass through untouched.
        while (j < format.size() && std::wcschr(L"-+ #0123456789.*", format[j]))
            out.push_back(format[j++]);
        if (j >= format.size()) {
            i = j - 1;
            continue;
        }
        const wchar_t conversion = format[j];
        if (conversion == L's' || conversion == L'S')
            out += L"ls";
        else if (conversion == L'c')
            out += L"lc";
        else
            out.push_back(conversion);
        i = j;
    }
    return out;
}

std::wstring DecodeGuiText(std::string_view text)
{
    constexpr size_t kMaxCharacters = 1023;
    std::wstring out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size && out.size() < kMaxCharacters;) {
        const unsigned char lead = bytes[i];
        int follow = 0;
        unsigned int code = lead;
        if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1, code = lead & 0x1F;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2, code = lead & 0x0F;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3, code = lead & 0x07;
        bool complete = follow > 0 && i + size_t(follow) < size;
        for (int k = 1; complete && k <= follow; ++k)
            complete = (bytes[i + size_t(k)] & 0xC0) == 0x80;
        if (!complete) {
            out.push_back(wchar_t(lead));
            ++i;
            continue;
        }
        for (int k = 1; k <= follow; ++k)
            code = (code << 6) | (bytes[i + size_t(k)] & 0x3F);
        out.push_back(wchar_t(code));
        i += size_t(follow) + 1;
    }
    return out;
}

} // namespace gui
