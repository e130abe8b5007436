// A run of text of a hypertext page.
#pragma once

#include "gui/core/CNode.h"

namespace gui {
class CSentenceNode : public CNode
{
public:
    explicit CSentenceNode(std::string text) : CNode(std::move(text)) {}
    int GetType() const override { return TYPE_SENTENCE; }
};
} // namespace gui
