// A named hypertext page: its children in reading order and the names of the
// pages before and after it (the node chain holds those pages once linked).
#pragma once

#include <cstdint>
#include <list>

#include "gui/core/CNode.h"

namespace gui {
class CTextNode : public CNode
{
public:
    explicit CTextNode(std::string name) : CNode(std::move(name)) {}
    int GetType() const override { return TYPE_TEXT; }

    CTextNode* GetPrevPage() const { return static_cast<CTextNode*>(m_pPrev); }
    CTextNode* GetNextPage() const { return static_cast<CTextNode*>(m_pNext); }

    std::string m_strPrev;
    std::string m_strNext;
    // Not owned: the model owns every node.
    std::list<CNode*> m_Children;
    int32_t m_nChildCount = 0;
};
} // namespace gui
