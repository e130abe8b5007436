// The hypertext model: named pages of rich text. Only the page lookup lives
// here yet; the builder's command language fills it later.
#pragma once

#include <map>
#include <string>

namespace gui {
class CTextNode;

class CHyperText
{
public:
    CHyperText() = default;
    virtual ~CHyperText() = default;
    CHyperText(const CHyperText&) = delete;
    CHyperText& operator=(const CHyperText&) = delete;

    CTextNode* GetText(const std::string& name) const;

protected:
    std::map<std::string, CTextNode*> m_stlPage;
};
} // namespace gui
