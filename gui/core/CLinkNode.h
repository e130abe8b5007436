// A link of a hypertext page to another page, by name, resolved when the model is linked.
#pragma once

#include "gui/core/CNode.h"

namespace gui {
class CTextNode;

class CLinkNode : public CNode
{
public:
    CLinkNode(std::string target, std::string second, std::string third)
        : CNode(std::move(target)), m_strSecond(std::move(second)), m_strThird(std::move(third))
    {}
    int GetType() const override { return TYPE_LINK; }

    std::string m_strSecond;
    std::string m_strThird;
    CTextNode* m_pTarget = nullptr;
};
} // namespace gui
