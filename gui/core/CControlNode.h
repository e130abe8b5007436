// A tab or line feed of a hypertext page.
#pragma once

#include "gui/core/CNode.h"

namespace gui {
class CControlNode : public CNode
{
public:
    explicit CControlNode(char control) : CNode(std::string(1, control)) {}
    int GetType() const override { return TYPE_CONTROL; }
};
} // namespace gui
