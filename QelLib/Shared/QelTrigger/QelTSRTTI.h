// The name-based type record of every trigger class: its class name (also
// the factory key and the word of the scripts) and its parent's record.
#pragma once

class CQelTSRTTI
{
public:
    // constexpr, so every record exists before any dynamic initialisation runs.
    constexpr CQelTSRTTI(const char* className, const CQelTSRTTI* parent) : m_pszClassName(className), m_pParent(parent)
    {}

    const char* GetClassName() const { return m_pszClassName; }
    const CQelTSRTTI* GetParent() const { return m_pParent; }
    // Whether this class or an ancestor is named so, ignoring ASCII case.
    bool IsDerivedClass(const char* name) const;

private:
    const char* m_pszClassName;
    const CQelTSRTTI* m_pParent;
};
