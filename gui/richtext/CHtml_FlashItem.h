// A movie of a mark-up text: placed like a picture, drawn by its own movie
// component (a child of the html box), advanced by the box's updates.
#pragma once

#include <string>

#include "gui/richtext/CHtml_Item.h"

namespace gui {
class CFlash;

class CHtml_FlashItem : public CHtml_Item
{
public:
    explicit CHtml_FlashItem(CComponent* owner);
    ~CHtml_FlashItem() override;

    void SetFlash(wchar_t const* src, int& width, int& height, int floatType, int resizeType, int autoRewind, int load);

    void SetPositionX(int x) override;
    void SetPositionY(int y) override;
    void SetPosition(int x, int y) override;
    void Update(float seconds) override;
    CHtml_Item* ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out, int lineSpace,
                                int bounded, int& full) override;
    void ItemLineBottomSorting(int bottom) override { m_nY = bottom - m_nCY; }
    void OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture) override;

    CFlash* m_pFlash = nullptr;
    std::wstring m_strSource;
    int m_nAutoRewind = 1;
    int m_nResizeType = 2;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
};
} // namespace gui
