// One numbered set of meta-tag styles: the house style of each kind of text.
#pragma once

#include <list>
#include <memory>
#include <string>

struct sHtmlMetaTagStyle {
    enum EFlag { FLAG_SIZE = 2, FLAG_COLOR = 4, FLAG_BOLD = 8, FLAG_UNDERLINE = 16 };
    std::wstring strName;
    int nFlags = 0;
    std::wstring strFace;
    unsigned int uColor = 0;
    int nSize = 0;
    int nAttributes = 0;
};

namespace gui {
class CHtmlMetaTag
{
public:
    int m_nNumber = -1;
    std::list<std::unique_ptr<sHtmlMetaTagStyle>> m_Styles;

    // The first style of that name, or null.
    const sHtmlMetaTagStyle* FindStyle(const std::wstring& name) const
    {
        for (const auto& style : m_Styles)
            if (style->strName == name)
                return style.get();
        return nullptr;
    }
};
} // namespace gui
