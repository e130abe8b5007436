// The GUI manager's routing state.
#pragma once

#include <list>
#include <map>

#include "gui/core/CGUIManager.h"

namespace gui {
class CGUIManager_Generic
{
public:
    explicit CGUIManager_Generic(CGUIManager* root);

    void OnBeforeRemove(CComponent* component);
    bool IsBlocked() const { return !m_mapDisableInput.empty(); }
    // Screen pixels to the virtual point, then into an enlarged window.
    void ConvertPoint(int& x, int& y) const;
    void PuntoVentanaEscalada(int& x, int& y) const;
    CComponent* FindTarget(int x, int y);
    void MoveFocus(CComponent* target);
    void RouteMove(int flags, int x, int y);

    CGUIManager* m_pRoot;
    std::list<CComponent*> m_listPopup;
    CComponent* m_pFocus;
    CComponent* m_pCapturedMouse = nullptr;
    CComponent* m_pMouseOver = nullptr;
    CComponent* m_pDragSource = nullptr;
    int m_nDragData = 0;
    unsigned char m_bDragStarted = 0;
    int m_nDownX = 0;
    int m_nDownY = 0;
    std::map<void*, int> m_mapDisableInput;

    CSignal_v3<CComponent*, CInputDevice*, const CKey&> m_SigCaptureKeyDown;
    CSignal_v3<CComponent*, CInputDevice*, const CKey&> m_SigCaptureKeyUp;
    CSignal_v3<int, int, int> m_SigCaptureMouseMove;
    CSignal_v1<const CKey&> m_SigCaptureMouseUp;
    CSignal_v1<const CKey&> m_SigCaptureMouseDown;
    CSignal_v1<const CKey&> m_SigCaptureEndMouseDown;
    CSignal_v3<int, short, CPos&> m_SigCaptureWheelMove;

    // The component an event is being delivered to; cleared when a handler
    // deletes it, so routing stops instead of reaching a dead component.
    CComponent* m_pEventTarget = nullptr;

    CSlot m_slotBeforeRemove;
};
} // namespace gui
