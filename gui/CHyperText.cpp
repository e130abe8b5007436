// Pages of the hypertext model by name.
#include "gui/CHyperText.h"

namespace gui {
CTextNode* CHyperText::GetText(const std::string& name) const
{
    auto it = m_stlPage.find(name);
    return it == m_stlPage.end() ? nullptr : it->second;
}
} // namespace gui
