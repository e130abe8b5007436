// A run of styled text: measured once in its font, handed out in pieces that
// fit the rows, and drawn into the html box's text texture.
#pragma once

#include <memory>
#include <memory_resource>
#include <string>

#include "gui/core/CUniBuffer.h"
#include "gui/richtext/CHtml_Item.h"

namespace gui {
class CGuiFont;

class CHtml_StringItem : public CHtml_Item
{
public:
    static constexpr int kMaxPiece = 1023;

    explicit CHtml_StringItem(CComponent* owner, HtmlLayoutArena* arena = nullptr)
        : CHtml_StringItem(owner, KIND_STRING, arena)
    {}
    ~CHtml_StringItem() override;

    void SetText(wchar_t const* text, int x, int y, wchar_t const* face, int size, int attributes, float ratio,
                 unsigned int colour, unsigned int backgroundColour, unsigned int alignment);
    void SetText(wchar_t const* text, int x, int y, wchar_t const* face, int size, int attributes, unsigned int colour,
                 unsigned int backgroundColour, unsigned int alignment);
    std::wstring GetText() const;
    void SetFontRatio(float ratio);
    void GetItemRect(std::list<CRectangle>& out) const;

    void ResetItemDisposition() override { m_nProgress = 0; }
    CHtml_Item* ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out, int lineSpace,
                                int bounded, int& full) override;
    void ItemLineBottomSorting(int bottom) override { m_nY = bottom - m_nCY; }
    void OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture) override;

    int m_nProgress = 0;
    int m_nLength = 0;
    // Held in the item itself: a laid-out text makes one piece per row and run.
    CUniBuffer m_Text;
    std::pmr::wstring m_strFace;
    int m_nSize = 90;
    int m_nAttributes = 0;
    float m_fRatio = 1.0f;
    unsigned int m_uColor = 0xffffff;
    unsigned int m_uBackColor = 0;
    CGuiFont* m_pFont = nullptr;
    // The font is another's (the run's, for a piece; the document's, for a run) and outlives this item, which
    // then holds no reference of its own.
    bool m_bBorrowedFont = false;

    // Gives up this item's own reference to its font for one that outlives it.
    void BorrowFont();

protected:
    CHtml_StringItem(CComponent* owner, uint8_t kind, HtmlLayoutArena* arena);
    // The width of the characters from first up to end (not included) in this item's font.
    int SpanWidth(int first, int end) const;
    // The end of the characters from first (at most up to last) that fit in width pixels;
    // fitted is their width.
    int FitEnd(int first, int last, int width, int& fitted) const;
    // A new item of the same kind and style holding count characters from first.
    virtual CHtml_StringItem* MakePiece(int first, int count, int x, int y) const;
    void CopyStyleInto(CHtml_StringItem& piece, int first, int count, int x, int y) const;
    void TakeFont(int height);
};
} // namespace gui
