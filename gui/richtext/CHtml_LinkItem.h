// Link text: styled like text, cut at any character, carrying the link's kind,
// index and file, and inverted while the pointer is over it.
#pragma once

#include <string>

#include "gui/richtext/CHtml_StringItem.h"

namespace gui {
class CHtml_LinkItem : public CHtml_StringItem
{
public:
    explicit CHtml_LinkItem(CComponent* owner, HtmlLayoutArena* arena = nullptr)
        : CHtml_StringItem(owner, KIND_LINK, arena)
    {}

    void SetLink(int kind, int index, std::wstring& file);
    int GetLinkType() const { return m_nLinkType; }
    int GetLinkIndex() const { return m_nLinkIndex; }
    const std::wstring& GetLinkFilename() const { return m_strLinkFile; }
    // Returns whether the state changed.
    int SetInverseColor(int on);
    int GetInverse() const { return m_nInverse; }

    CHtml_Item* ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out, int lineSpace,
                                int bounded, int& full) override;

    int m_nInverse = 0;
    int m_nLinkType = 2;
    int m_nLinkIndex = -1;
    std::wstring m_strLinkFile;

protected:
    CHtml_StringItem* MakePiece(int first, int count, int x, int y) const override;
};
} // namespace gui
