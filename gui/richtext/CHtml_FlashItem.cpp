// Movie items load their movie only for the pieces placed in rows.
#include "gui/richtext/CHtml_FlashItem.h"

#include "gui/widgets/CFlash.h"
#include "gui/richtext/CHtml_PictureItem.h"

namespace gui {
// Lays a movie out in the rows of a mark-up text. The item holds the source and settings, and
// ItemDisposition makes from it a second item that loads the movie, starts it and stands in the
// row. Each item owns its movie component from construction to destruction, and OnPrePaint moves
// that component to the item's place.
CHtml_FlashItem::CHtml_FlashItem(CComponent* owner) : CHtml_Item(owner, KIND_FLASH)
{
    m_pFlash = new CFlash(CRectangle(0, 0, 0, 0), owner, nullptr, nullptr, 0, 0, 1);
}

CHtml_FlashItem::~CHtml_FlashItem()
{
    m_pFlash->Unload();
    delete m_pFlash;
}

// Width and height go in and out: with load set, a value of 0 or less is replaced by the movie's
// own, so 0 by 50 with a 200 by 100 movie gives 200 by 50.
void CHtml_FlashItem::SetFlash(wchar_t const* src, int& width, int& height, int floatType, int resizeType,
                               int autoRewind, int load)
{
    m_strSource = src ? src : L"";
    m_nFloat = floatType;
    m_nResizeType = resizeType;
    m_nAutoRewind = autoRewind;
    if (load) {
        m_pFlash->Load(NarrowHtmlName(m_strSource).c_str(), 1);
        m_pFlash->PlayMovie(1);
        if (width <= 0)
            width = m_pFlash->GetWidth();
        if (height <= 0)
            height = m_pFlash->GetHeight();
    }
    m_nCX = width;
    m_nCY = height;
    m_pFlash->SetSize(width > 0 ? width : 0, height > 0 ? height : 0);
    m_pFlash->SetResizeType(CFlash::eRESIZETYPE(resizeType));
    m_pFlash->AutoRewind(autoRewind);
}

void CHtml_FlashItem::SetPositionX(int x)
{
    m_nX = x;
}

void CHtml_FlashItem::SetPositionY(int y)
{
    m_nY = y;
}

void CHtml_FlashItem::SetPosition(int x, int y)
{
    m_nX = x;
    m_nY = y;
}

void CHtml_FlashItem::Update(float seconds)
{
    m_pFlash->Update(seconds);
}

CHtml_Item* CHtml_FlashItem::ItemDisposition(CRectangle& cursor, CRectangle, std::pmr::list<CHtml_Item*>& out, int, int,
                                             int& full)
{
    full = 0;
    // While out is empty the movie is placed however wide it is, or it would be put off for ever.
    if (!out.empty() && cursor.GetWidth() < m_nCX) {
        full = 1;
        return this;
    }
    auto* piece = new CHtml_FlashItem(m_pOwner);
    piece->m_uAlign = m_uAlign;
    // Copies, so the size filled in on loading does not change this item.
    int width = m_nCX;
    int height = m_nCY;
    piece->SetFlash(m_strSource.c_str(), width, height, m_nFloat, m_nResizeType, m_nAutoRewind, 1);
    PlaceHtmlFloating(*piece, cursor);
    out.push_back(piece);
    return nullptr;
}

void CHtml_FlashItem::OnPrePaint(int x, int y, CRectangle const&, CTexture*)
{
    m_nOriginX = x + m_nX;
    m_nOriginY = y + m_nY;
    m_pFlash->SetPosition(m_nOriginX, m_nOriginY);
}
} // namespace gui
