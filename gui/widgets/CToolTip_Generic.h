// The tooltip's frame, margins, owner and placement at the pointer.
#pragma once

#include <memory>

#include "gui/core/CSlot.h"

namespace gui {
class CToolTip;
class CComponent;
class CComponentOptions;
class CDynamicOutline;

class CToolTip_Generic
{
public:
    explicit CToolTip_Generic(CToolTip* owner);
    ~CToolTip_Generic();

    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);
    void CalcRect();
    void UpdateMousePt();

    CSlot m_slotSetOptions, m_slotPaint, m_slotMove;
    std::unique_ptr<CDynamicOutline> m_pOutline;
    // Space between text and frame, applied on each side; the mouse margins are the distance from
    // the pointer.
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nMouseMarginX = 0;
    int m_nMouseMarginY = 0;
    // Not owned, null while no component has the tooltip. CheckOwnerCompHide dereferences it, so
    // it must be cleared through HideToolTip before that component is destroyed.
    CComponent* m_pOwnerComp = nullptr;
    CToolTip* m_pToolTip;
};
} // namespace gui
