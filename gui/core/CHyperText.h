// The hypertext model: every node it was given, in creation order, and its
// pages by name.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

namespace gui {
class CNode;
class CTextNode;

class CHyperText
{
public:
    CHyperText();
    virtual ~CHyperText();
    CHyperText(const CHyperText&) = delete;
    CHyperText& operator=(const CHyperText&) = delete;

    CTextNode* GetText(const std::string& name) const;
    // Takes the node; a page is registered under its name unless the name is taken.
    void AddNode(CNode* node);
    int LinkAll();
    const std::list<std::unique_ptr<CNode>>& GetNodes() const { return m_stlNode; }

protected:
    std::list<std::unique_ptr<CNode>> m_stlNode;
    std::map<std::string, CTextNode*> m_stlPage;
};
} // namespace gui
