// The named text options of one GUI script entry.
#pragma once

#include <map>
#include <string>

namespace gui {
class CComponentOptions
{
public:
    void AddOption(const std::string& name, const std::string& value);
    void AddOption(const char* name, int value);
    bool Exists(const std::string& name) const;
    int GetCount(const std::string& name) const;
    // The empty text for a name without that value.
    const std::string& GetValue(const std::string& name, int index) const;
    bool GetValueAsBool(const std::string& name, int index) const;
    void RemoveOption(const std::string& name);

    // A script's place or size beyond these is damaged: a screen is far smaller, a widget's
    // texture of its size stays one the device can make, and every sum of nested places and
    // sizes held to them stays inside the integers.
    static constexpr long long PLACE_LIMIT = 32767;
    static constexpr long long SIZE_LIMIT = 8192;
    // Holds x and y to the place limit (a place past it goes to 0) and width and height to
    // 0..the size limit, one line for each value held naming the file and the entry; returns
    // how many were held.
    int HoldPlaceAndSize(const std::string& file, const std::string& entry);

    const std::multimap<std::string, std::string>& GetOptions() const { return m_stlOptions; }

    std::multimap<std::string, std::string> m_stlOptions;
};
} // namespace gui
