// A hint the hint side icon holds for the player: a help topic, a guide page
// or a text of its own.
#pragma once
#include <cstdint>

class CHint
{
public:
    enum eHintType : std::uint32_t { HINT_HELP = 0, HINT_GUIDE = 1, HINT_STRING = 2 };

    explicit CHint(eHintType type) : m_eType(type) {}
    virtual ~CHint() = default;
    CHint(const CHint&) = delete;
    CHint& operator=(const CHint&) = delete;

    eHintType GetType() const { return m_eType; }

private:
    eHintType m_eType;
};
