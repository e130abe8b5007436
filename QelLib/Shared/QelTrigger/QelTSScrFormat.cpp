/*
 * Converts between script text and values. Numbers go through one saturating parser, which the
 * index lists share by way of QelTSFromText. Both list forms run the same ReadList loop and differ
 * in their handling of spaces and in the message for a refused text.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"

long long QelTSParseNumber(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    unsigned long long magnitude = 0;
    // The negative limit is one larger, because 64 signed bits reach down to -2^63 but up to 2^63
    // - 1.
    const unsigned long long limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const unsigned digit = static_cast<unsigned>(text[pos] - '0');
        // Tested before multiplying, so nothing wraps; once at the limit, further digits keep it
        // there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!negative)
        return static_cast<long long>(magnitude);
    // 2^63 does not fit a long long, so this value is returned directly instead of being negated.
    return magnitude == 1ULL << 63 ? LLONG_MIN : -static_cast<long long>(magnitude);
}

void QelTSWriteInt(CQelTSScrProperty& properties, const char* name, int value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    properties.SetValue(name, text);
}

void QelTSWriteFloat(CQelTSScrProperty& properties, const char* name, float value)
{
    // The largest float takes 46 characters in "%f".
    char text[64];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
    properties.SetValue(name, text);
}

namespace {
// Numbers are appended to what the list already holds, but a refused text clears those earlier
// entries too.
template <class Refuse>
bool ReadList(const std::string& text, std::vector<std::uint32_t>& list, bool skipSpaces, Refuse refuse)
{
    std::string number;
    bool pending = false;
    for (const char c : text) {
        // A skipped space does not end a number: "1 2;" reads as 12.
        if (c == ' ' && skipSpaces)
            continue;
        if (c >= '0' && c <= '9') {
            number += c;
            pending = true;
        } else if (c == ';') {
            // Without digits the text is empty and parses as 0, so "3;;5" gives 3, 0, 5.
            list.push_back(QelTSFromText<std::uint32_t>(number));
            number.clear();
            pending = false;
        } else {
            list.clear();
            refuse();
            return false;
        }
    }
    if (pending)
        list.push_back(QelTSFromText<std::uint32_t>(number));
    return true;
}
} // namespace

bool QelTSReadStrictList(const std::string& text, std::vector<std::uint32_t>& list, const char* file,
                         const char* function, int line)
{
    return ReadList(text, list, false, [&] {
        CQelTSLog::Log("Only must have numbers. Info[%s]. [%s]", text.c_str(),
                       QelTSLocation(file, function, line).c_str());
    });
}

bool QelTSReadLenientList(const std::string& text, std::vector<std::uint32_t>& list)
{
    return ReadList(text, list, true, [] { std::printf("The link info must have to be NUMERIC"); });
}
