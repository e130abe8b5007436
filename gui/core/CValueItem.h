// The settings of one section of the 2-D particle script, kept as text and
// parsed only when a particle box asks for a value.
#pragma once

#include <map>
#include <string>

#include "engine/types/RwV2d.h"
#include "gui/core/SCtrlPoint.h"

namespace gui {
class CValueItem
{
public:
    static constexpr int kMaxPairText = 255;
    static constexpr int kMaxPointsText = 4095;

    // 1 for a new key; 0 when an existing key's value was replaced.
    int AddValue(const std::string& key, const std::string& value);
    const std::string& GetName() const { return m_strName; }
    const std::string& GetKind() const { return m_strKind; }
    void SetName(const std::string& name, const std::string& kind)
    {
        m_strName = name;
        m_strKind = kind;
    }
    int GetSize() const { return int(m_Values.size()); }

    // Each returns 1 when the key exists and leaves the outputs alone when it does not.
    int GetValue(const std::string& key, int& value) const;
    int GetValue(const std::string& key, float& value) const;
    int GetValue(const std::string& key, float& first, float& second) const;
    int GetValue(const std::string& key, RwV2d& value) const;
    int GetValue(const std::string& key, unsigned char& value) const;
    int GetValue(const std::string& key, unsigned char& r, unsigned char& g, unsigned char& b, unsigned char& a) const;
    // Copies only a text shorter than size characters, without a terminator.
    int GetValue(const std::string& key, char* buffer, int size) const;
    int GetValue(const std::string& key, SCtrlPoint* points, int count) const;

private:
    const std::string* Find(const std::string& key) const;

    std::map<std::string, std::string> m_Values;
    std::string m_strName;
    std::string m_strKind;
};
} // namespace gui
