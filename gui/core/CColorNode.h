// A colour change of a hypertext page: two colours, red in the low byte.
#pragma once

#include <cstdint>

#include "gui/core/CNode.h"

namespace gui {
class CColorNode : public CNode
{
public:
    CColorNode(uint32_t first, uint32_t second) : m_uFirst(first), m_uSecond(second) {}
    int GetType() const override { return TYPE_COLOR; }

    uint32_t m_uFirst;
    uint32_t m_uSecond;
};
} // namespace gui
