// Alignment attributes of a hypertext page: 4 for L, 16 for R, 8 for any other letter.
#pragma once

#include <cstdint>

#include "gui/core/CNode.h"

namespace gui {
class CAttrNode : public CNode
{
public:
    explicit CAttrNode(uint32_t bits) : m_uAttr(bits) {}
    int GetType() const override { return TYPE_ATTR; }

    uint32_t m_uAttr;
};
} // namespace gui
