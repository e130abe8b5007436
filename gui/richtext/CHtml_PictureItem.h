// A picture of a mark-up text, inline or floating, drawn as one quad over the
// text texture and cut at the box's top and bottom.
#pragma once

#include <string>

#include "gui/richtext/CHtml_Item.h"
#include "gui/core/PlaneSnapShot.h"

namespace gui {
class CHtml_PictureItem : public CHtml_Item
{
public:
    explicit CHtml_PictureItem(CComponent* owner) : CHtml_Item(owner, KIND_PICTURE) {}
    ~CHtml_PictureItem() override;

    void SetPicture(wchar_t const* src, int width, int height, int floatType);
    void OnSetAlpha(unsigned char alpha) { m_Quad.uAlpha = alpha; }

    void SetPositionX(int x) override;
    void SetPositionY(int y) override;
    void SetPosition(int x, int y) override;
    CHtml_Item* ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out, int lineSpace,
                                int bounded, int& full) override;
    void ItemLineBottomSorting(int bottom) override { m_nY = bottom - m_nCY; }
    void OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture) override;
    void OnPaint(CRectangle const& screen) override;

    CTexture* m_pTexture = nullptr;
    std::wstring m_strSource;
    PlaneSnapShot m_Quad;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
};

// Texture, size and quad of a picture or background picture.
void LoadHtmlPicture(CHtml_Item& item, CTexture*& texture, PlaneSnapShot& quad, std::wstring& source,
                     wchar_t const* src, int width, int height);
// Queues a picture drawn at origin inside screen, cut vertically.
void PaintHtmlPicture(const CHtml_Item& item, PlaneSnapShot& quad, CTexture* texture, int originX, int originY,
                      CRectangle const& screen);
// Places a picture or movie piece at the cursor by its float and moves the cursor past it.
void PlaceHtmlFloating(CHtml_Item& piece, CRectangle& cursor);
} // namespace gui
