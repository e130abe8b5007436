// A 32 x 32 icon slot drawn inside a parent dialog: the icon, two optional
// marks, an optional stack-count label, a place relative to the parent, a
// press effect and hit testing. Not a component: its dialog paints it, moves
// it and tests clicks on it.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;
class CStaticBox;
class CTexture;
} // namespace gui

class CSlotGui
{
public:
    enum eFLAG : unsigned int { FLAG_COUNT = 0x1, FLAG_LOCK = 0x2, FLAG_DISABLE = 0x4 };

    CSlotGui();
    virtual ~CSlotGui();
    CSlotGui(const CSlotGui&) = delete;
    CSlotGui& operator=(const CSlotGui&) = delete;

    int Create(gui::CComponent* pParent, unsigned int owner, unsigned int flags);
    int SetIcon(const char* name);
    void SetSize(int size);
    void SetParentPosition(int x, int y);
    void SetPosition_fromParent(int x, int y);
    int GetX_fromParent() const { return m_iOffsetX; }
    int GetY_fromParent() const { return m_iOffsetY; }
    int GetParentX() const { return m_iParentX; }
    int GetParentY() const { return m_iParentY; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    gui::CTexture* GetTexture() const { return m_surIcon.GetTexture(); }
    unsigned int GetCount() const { return m_uiCount; }
    int IsShowDisable() const { return m_bShowDisable; }
    int IsShowLock() const { return m_bShowLock; }
    void SetClippingRect(CRectangle& rect);
    void SetClippingMode(int mode);
    void ClickEffect(int bPush);
    void ShowDisable(int bShow) { m_bShowDisable = bShow; }
    void ShowLock(int bShow) { m_bShowLock = bShow; }
    // In the parent's coordinates, edges included.
    int PtInRect(int x, int y) const;

    const CSurfaceGui& GetIconSurface() const { return m_surIcon; }
    gui::CStaticBox* GetCountLabel() const { return m_pCountLabel; }

protected:
    void Place();

    gui::CStaticBox* m_pCountLabel = nullptr;
    CSurfaceGui m_surIcon;
    CSurfaceGui m_surLock;
    CSurfaceGui m_surDisable;
    unsigned int m_uiFlags = 0;
    unsigned int m_uiOwner = 0;
    int m_iParentX = 0;
    int m_iParentY = 0;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    int m_iWidth = 32;
    int m_iHeight = 32;
    int m_iClippingMode = 0;
    int m_bShowLock = 0;
    int m_bShowDisable = 0;
    unsigned int m_uiCount = 0;
};
