// The count label is the parent's child: the parent owns and deletes it.
#include "VyrClient/Client/Main/ui/framework/CSlotGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CStaticBox.h"

// Draws an icon slot from up to three surfaces and a label, all placed from one stored parent
// position, offset and size. Create comes first, because its flags decide which marks and label
// exist and Place looks at them again. The surfaces are placed in absolute coordinates, the label
// in the parent's, so a change of either position goes through Place to keep them together.
CSlotGui::CSlotGui() = default;

CSlotGui::~CSlotGui() = default;

int CSlotGui::Create(gui::CComponent* pParent, unsigned int owner, unsigned int flags)
{
    m_uiOwner = owner;
    m_uiFlags = flags;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    if (flags & FLAG_COUNT) {
        m_pCountLabel = new gui::CStaticBox(CRectangle(0, 0, 32, 32), pParent, surfaces, 0x84, 0);
        char face[] = "detail";
        m_pCountLabel->CreateFontStd(face, 75, 0);
        m_pCountLabel->SetEffectMode(2, 0);
        m_pCountLabel->Enable(false);
        m_pCountLabel->SetText(L"");
    }
    if ((flags & FLAG_LOCK) && surfaces)
        m_surLock.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotDisableEffect"));
    if ((flags & FLAG_DISABLE) && surfaces)
        m_surDisable.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotRed"));
    return 1;
}

int CSlotGui::SetIcon(const char* name)
{
    // A null or empty name leaves the former icon in place.
    if (!name || !*name) {
        RWS_ASSERT(false, "Icon name is wrong");
        return 0;
    }
    // The 0 marks the texture as lent, so the surface does not delete it when it is destroyed.
    m_surIcon.SetTexture(Logic_CreateTexture(name, TEXTTYPE_ICON), 0);
    return 1;
}

void CSlotGui::Place()
{
    // With the parent at 100, 50 and an offset of 10, 20, the icon goes to 110, 70. The label is
    // the parent's child and gets the bare offset.
    const int x = m_iParentX + m_iOffsetX;
    const int y = m_iParentY + m_iOffsetY;
    m_surIcon.SetRectWH(x, y, m_iWidth, m_iHeight);
    if (m_uiFlags & FLAG_LOCK)
        m_surLock.SetRectWH(x, y, m_iWidth, m_iHeight);
    if (m_uiFlags & FLAG_DISABLE)
        m_surDisable.SetRectWH(x, y, m_iWidth, m_iHeight);
    // Its 32-pixel box sits on the slot's bottom edge.
    if (m_pCountLabel)
        m_pCountLabel->SetPosition(m_iOffsetX, m_iOffsetY + m_iHeight - 32);
}

void CSlotGui::SetSize(int size)
{
    m_iWidth = m_iHeight = size;
    m_surIcon.SetRectWH(m_iOffsetX, m_iOffsetY, size, size);
    if (m_uiFlags & FLAG_LOCK)
        m_surLock.SetRectWH(m_iOffsetX, m_iOffsetY, size, size);
    if (m_uiFlags & FLAG_DISABLE)
        m_surDisable.SetRectWH(m_iOffsetX, m_iOffsetY, size, size);
    if (m_pCountLabel)
        m_pCountLabel->SetPosition(m_iOffsetX, m_iOffsetY + m_iHeight - 32);
}

void CSlotGui::SetParentPosition(int x, int y)
{
    m_iParentX = x;
    m_iParentY = y;
    Place();
}

void CSlotGui::SetPosition_fromParent(int x, int y)
{
    m_iOffsetX = x;
    m_iOffsetY = y;
    Place();
}

void CSlotGui::SetClippingRect(CRectangle& rect)
{
    for (CSurfaceGui* s : {&m_surIcon, &m_surLock, &m_surDisable})
        s->SetClippingRect(rect);
}

void CSlotGui::SetClippingMode(int mode)
{
    m_iClippingMode = mode;
    for (CSurfaceGui* s : {&m_surIcon, &m_surLock, &m_surDisable})
        s->SetClippingMode(mode);
    // The label takes only on or off, while the surfaces get the mode itself.
    if (m_pCountLabel)
        m_pCountLabel->SetClippingMode(mode != 0);
}

void CSlotGui::ClickEffect(int bPush)
{
    const int x = m_iParentX + m_iOffsetX;
    const int y = m_iParentY + m_iOffsetY;
    // The pressed icon shrinks by 2 pixels on each side, from 32 to 28, about the same centre. The
    // rectangle is worked out from the stored place each time, so repeated presses do not add up.
    if (bPush)
        m_surIcon.SetRectWH(x + 2, y + 2, m_iWidth - 4, m_iHeight - 4);
    else
        m_surIcon.SetRectWH(x, y, m_iWidth, m_iHeight);
}

int CSlotGui::PtInRect(int x, int y) const
{
    // The stored parent position is not used, so the caller subtracts it first. A slot 32 wide at
    // offset 0 accepts x from 0 to 32, and a neighbour at offset 32 shares that last column.
    return x >= m_iOffsetX && x <= m_iOffsetX + m_iWidth && y >= m_iOffsetY && y <= m_iOffsetY + m_iHeight ? 1 : 0;
}
