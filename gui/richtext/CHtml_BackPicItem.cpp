// Background pictures load like pictures and draw from the box's corner.
#include "gui/richtext/CHtml_BackPicItem.h"

#include "gui/richtext/CHtml_PictureItem.h"
#include "gui/core/CTextureManager.h"

namespace gui {
CHtml_BackPicItem::~CHtml_BackPicItem()
{
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
}

void CHtml_BackPicItem::SetPicture(wchar_t const* src, int width, int height)
{
    LoadHtmlPicture(*this, m_pTexture, m_Quad, m_strSource, src, width, height);
}

void CHtml_BackPicItem::OnBackPaint(CRectangle const& screen)
{
    PaintHtmlPicture(*this, m_Quad, m_pTexture, 0, 0, screen);
}
} // namespace gui
