// Pictures take their size from the mark-up or their texture and float left,
// right or centre in their row.
#include "gui/richtext/CHtml_PictureItem.h"

#include <algorithm>

#include "gui/core/CComponent.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"

namespace gui {
// Loads pictures, places them in rows and queues them as textured quads. The free functions take
// the item, texture and quad from their caller, so they depend on no picture class.
// ItemDisposition leaves the source item as it is and adds a new piece, which loads its texture
// for itself and is then placed at the cursor. OnPaint draws at the origin that OnPrePaint stored,
// so pre-paint has to run first.
void LoadHtmlPicture(CHtml_Item& item, CTexture*& texture, PlaneSnapShot& quad, std::wstring& source,
                     wchar_t const* src, int width, int height)
{
    if (texture)
        g_TextureMgr.DeleteTexture(texture);
    source = src ? src : L"";
    texture = g_TextureMgr.CreateTexture(NarrowHtmlName(source).c_str());
    // The fresh quad also drops an alpha set earlier, so OnSetAlpha has to follow loading.
    quad = PlaneSnapShot{};
    // A positive size from the caller wins, then the texture's, then 100: width 0 with a 64 pixel
    // wide texture gives 64.
    item.m_nCX = width > 0 ? width : texture ? texture->GetWidth() : 100;
    item.m_nCY = height > 0 ? height : texture ? texture->GetHeight() : 100;
}

void PaintHtmlPicture(const CHtml_Item& item, PlaneSnapShot& quad, CTexture* texture, int originX, int originY,
                      CRectangle const& screen)
{
    if (!texture || item.m_nCY <= 0 || originY + item.m_nCY < 0)
        return;
    // Height 100 at originY 50 on a screen 120 high overflows by 30, so the quad stops at the
    // screen's bottom and uvBottom is 0.7. At originY -20 uvTop is 0.2. Cutting the texture range
    // along with the rectangle keeps the picture unstretched.
    const int overflow = originY + item.m_nCY - screen.GetHeight();
    const int bottom = overflow > 0 ? screen.bottom : screen.top + originY + item.m_nCY;
    quad.rtRect = CRectangle(screen.left + originX, screen.top + std::max(originY, 0),
                             screen.left + originX + item.m_nCX, bottom);
    quad.uvTop = originY < 0 ? float(-originY) / float(item.m_nCY) : 0.0f;
    quad.uvBottom = overflow > 0 ? 1.0f - float(overflow) / float(item.m_nCY) : 1.0f;
    const bool top = item.m_pOwner && item.m_pOwner->GetRenderTop();
    g_GuiRenderer.RenderQueue(&quad, texture, top, 0.0f, nullptr);
}

void PlaceHtmlFloating(CHtml_Item& piece, CRectangle& cursor)
{
    if (piece.m_nFloat == CHtml_Item::FLOAT_RIGHT) {
        piece.SetPosition(cursor.right - piece.m_nCX, cursor.top);
        cursor.right -= piece.m_nCX;
    } else if (piece.m_nFloat == CHtml_Item::FLOAT_CENTER) {
        // With a cursor from 0 to 200 a piece 50 wide lands at 75 and the cursor goes on from 125;
        // the room to its left stays unused.
        const int width = cursor.GetWidth();
        piece.SetPosition(cursor.left + width / 2 - piece.m_nCX / 2, cursor.top);
        cursor.left = cursor.left + width / 2 + piece.m_nCX / 2;
    } else {
        piece.SetPosition(cursor.left, cursor.top);
        cursor.left += piece.m_nCX;
    }
    cursor.bottom = std::max(cursor.bottom, cursor.top + piece.m_nCY);
}

CHtml_PictureItem::~CHtml_PictureItem()
{
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
}

void CHtml_PictureItem::SetPicture(wchar_t const* src, int width, int height, int floatType)
{
    LoadHtmlPicture(*this, m_pTexture, m_Quad, m_strSource, src, width, height);
    m_nFloat = floatType;
}

void CHtml_PictureItem::SetPositionX(int x)
{
    // The quad moves by the difference from the old position, so this comes before m_nX is
    // overwritten.
    m_Quad.rtRect.Offset(x - m_nX, 0);
    m_nX = x;
}

void CHtml_PictureItem::SetPositionY(int y)
{
    m_Quad.rtRect.Offset(0, y - m_nY);
    m_nY = y;
}

void CHtml_PictureItem::SetPosition(int x, int y)
{
    SetPositionX(x);
    SetPositionY(y);
}

CHtml_Item* CHtml_PictureItem::ItemDisposition(CRectangle& cursor, CRectangle, std::pmr::list<CHtml_Item*>& out, int,
                                               int, int& full)
{
    full = 0;
    // A picture too wide for the room left is handed back whole, but an empty list takes it at any
    // width, or no row could ever hold it.
    if (!out.empty() && cursor.GetWidth() < m_nCX) {
        full = 1;
        return this;
    }
    // The piece gets a texture through its own CreateTexture call, because its destructor deletes
    // whatever texture it holds.
    auto* piece = new CHtml_PictureItem(m_pOwner);
    piece->m_uAlign = m_uAlign;
    piece->SetPicture(m_strSource.c_str(), m_nCX, m_nCY, m_nFloat);
    PlaceHtmlFloating(*piece, cursor);
    out.push_back(piece);
    return nullptr;
}

void CHtml_PictureItem::OnPrePaint(int x, int y, CRectangle const&, CTexture*)
{
    m_nOriginX = x + m_nX;
    m_nOriginY = y + m_nY;
}

void CHtml_PictureItem::OnPaint(CRectangle const& screen)
{
    PaintHtmlPicture(*this, m_Quad, m_pTexture, m_nOriginX, m_nOriginY, screen);
}
} // namespace gui
