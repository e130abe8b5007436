// A background picture of a mark-up text: drawn behind the text at the box's
// top-left, taking no room in the rows.
#pragma once

#include <string>

#include "gui/richtext/CHtml_Item.h"
#include "gui/core/PlaneSnapShot.h"

namespace gui {
class CHtml_BackPicItem : public CHtml_Item
{
public:
    explicit CHtml_BackPicItem(CComponent* owner) : CHtml_Item(owner, KIND_BACKPIC) {}
    ~CHtml_BackPicItem() override;

    void SetPicture(wchar_t const* src, int width, int height);
    void OnBackPaint(CRectangle const& screen) override;

    CTexture* m_pTexture = nullptr;
    std::wstring m_strSource;
    PlaneSnapShot m_Quad;
};
} // namespace gui
