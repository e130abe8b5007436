// Pages of the hypertext model by name, and names resolved into pointers.
#include "gui/core/CHyperText.h"

#include "gui/core/CLinkNode.h"
#include "gui/core/CTextNode.h"

namespace gui {
// Owns every node of the document and keeps an index from page name to text node that points into
// that list. AddNode fills both. LinkAll runs once all nodes are in, so a link or a neighbour name
// may refer to a page that was added later.
CHyperText::CHyperText() = default;
CHyperText::~CHyperText() = default;

CTextNode* CHyperText::GetText(const std::string& name) const
{
    auto it = m_stlPage.find(name);
    return it == m_stlPage.end() ? nullptr : it->second;
}

void CHyperText::AddNode(CNode* node)
{
    m_stlNode.emplace_back(node);
    if (node->GetType() == CNode::TYPE_TEXT)
        m_stlPage.emplace(node->m_strText, static_cast<CTextNode*>(node));
}

int CHyperText::LinkAll()
{
    for (const auto& node : m_stlNode) {
        if (node->GetType() == CNode::TYPE_LINK) {
            auto* link = static_cast<CLinkNode*>(node.get());
            // A link to an unknown page keeps its own text and its target as they were.
            if (CTextNode* page = GetText(link->m_strText)) {
                link->m_pTarget = page;
                link->m_strText = page->m_strText;
            }
        } else if (node->GetType() == CNode::TYPE_TEXT) {
            auto* page = static_cast<CTextNode*>(node.get());
            // An empty or unknown name leaves the neighbour null.
            page->m_pPrev = page->m_strPrev.empty() ? nullptr : GetText(page->m_strPrev);
            page->m_pNext = page->m_strNext.empty() ? nullptr : GetText(page->m_strNext);
        }
    }
    return 1;
}
} // namespace gui
