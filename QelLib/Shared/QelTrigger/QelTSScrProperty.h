// The property bag of one script object: property name to value text, in
// byte order of the names.
#pragma once

#include <map>
#include <string>

class CQelTSScrProperty
{
public:
    using PROPERTY_MAP = std::map<std::string, std::string>;

    // The value `index` entries after the named one; an empty text when the
    // name or the stepped entry is missing.
    const std::string& GetValue(const std::string& name, int index = 0) const;
    bool GetValueAsBool(const std::string& name, int index = 0) const;

    void SetValue(const std::string& name, const std::string& value) { m_mapProperty[name] = value; }
    // Adds the property unless the name is there; true when it was added.
    bool AddValue(const std::string& name, const std::string& value)
    {
        return m_mapProperty.emplace(name, value).second;
    }
    bool Has(const std::string& name) const { return m_mapProperty.count(name) != 0; }
    // The named value, or null when the bag lacks it.
    const std::string* Find(const std::string& name) const
    {
        const auto it = m_mapProperty.find(name);
        return it == m_mapProperty.end() ? nullptr : &it->second;
    }

    const PROPERTY_MAP& GetPropertyMap() const { return m_mapProperty; }
    void Clear() { m_mapProperty.clear(); }

private:
    PROPERTY_MAP m_mapProperty;
};
