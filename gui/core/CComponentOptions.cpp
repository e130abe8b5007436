// Option sets: an ordered multimap of text values.
#include "gui/core/CComponentOptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "core/RwsDebugStream.h"

namespace gui {
namespace {
const std::string kEmpty;

// Departure [bool-reads-script-numbers]: script arithmetic writes numbers as "1.00", so any number
// but zero reads as true, where only the exact words would: "visible = 1;" in a script would
// otherwise hide its widget.
bool ReadsAsNonZeroNumber(const std::string& text, bool& isNumber)
{
    isNumber = false;
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *end != '\0')
        return false;
    isNumber = true;
    return value != 0.0;
}
} // namespace

void CComponentOptions::AddOption(const std::string& name, const std::string& value)
{
    m_stlOptions.emplace_hint(m_stlOptions.upper_bound(name), name, value);
}

void CComponentOptions::AddOption(const char* name, int value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    AddOption(std::string(name ? name : ""), std::string(text));
}

bool CComponentOptions::Exists(const std::string& name) const
{
    return m_stlOptions.find(name) != m_stlOptions.end();
}

int CComponentOptions::GetCount(const std::string& name) const
{
    return int(m_stlOptions.count(name));
}

const std::string& CComponentOptions::GetValue(const std::string& name, int index) const
{
    if (index < 0)
        return kEmpty;
    auto range = m_stlOptions.equal_range(name);
    for (auto it = range.first; it != range.second; ++it, --index)
        if (index == 0)
            return it->second;
    return kEmpty;
}

bool CComponentOptions::GetValueAsBool(const std::string& name, int index) const
{
    const std::string& value = GetValue(name, index);
    if (value == "yes" || value == "true" || value == "on" || value == "1")
        return true;
    if (value == "no" || value == "false" || value == "off" || value == "0")
        return false;
    bool isNumber = false;
    return ReadsAsNonZeroNumber(value, isNumber);
}

// Departure [script-place-bounded]: a window's or surface's place and size are held where its
// script is read, so the widgets' sums of screen corner and own edges never leave the integers;
// a place past the limit goes back to the parent's corner, where it shows.
int CComponentOptions::HoldPlaceAndSize(const std::string& file, const std::string& entry)
{
    int held = 0;
    for (const char* name : {"x", "y", "width", "height"}) {
        const bool isPlace = name[0] == 'x' || name[0] == 'y';
        auto range = m_stlOptions.equal_range(name);
        for (auto it = range.first; it != range.second; ++it) {
            const char* begin = it->second.c_str();
            char* end = nullptr;
            errno = 0;
            long long value = std::strtoll(begin, &end, 10);
            if (end == begin)
                continue;
            const bool outOfRange = errno == ERANGE;
            if (outOfRange)
                value = value < 0 ? LLONG_MIN / 2 : LLONG_MAX / 2;
            long long kept = value;
            if (isPlace && (value < -PLACE_LIMIT || value > PLACE_LIMIT))
                kept = 0;
            else if (!isPlace)
                kept = std::clamp(value, 0LL, SIZE_LIMIT);
            if (kept == value && !outOfRange)
                continue;
            RWS_WARNING(false, "gui script " << file << ": " << entry << " " << name << " = "
                                             << it->second.substr(0, 24) << " is out of range, held to " << kept);
            it->second = std::to_string(kept);
            ++held;
        }
    }
    return held;
}

void CComponentOptions::RemoveOption(const std::string& name)
{
    m_stlOptions.erase(name);
}
} // namespace gui
