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

    const std::multimap<std::string, std::string>& GetOptions() const { return m_stlOptions; }

    std::multimap<std::string, std::string> m_stlOptions;
};
} // namespace gui
