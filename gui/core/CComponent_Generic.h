// The implementation object of a component: its state, children and signals.
#pragma once

#include <functional>

#include <list>
#include <string>

#include "gui/core/CComponent.h"

namespace gui {
// Keeps the state behind a CComponent: its place in the tree, its position and drawing flags, and
// the signals that announce its events. SetOptions, PaintChildren, OnMouseEnter and OnMouseLeave
// are each paired with a slot member of the matching name. The digit in a signal's type is the
// count of its arguments, and those passed by non-const reference let a slot answer the caller.
// All objects share one static GUI manager pointer.
class CComponent_Generic
{
public:
    CComponent_Generic(CComponent* owner, CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CComponent_Generic();

    void SetOptions(const CComponentOptions& options);
    void PaintChildren();
    void OnMouseEnter(CComponent* component);
    void OnMouseLeave(CComponent* component);
    void CalcClippingRect();

    std::string m_strPage;
    std::string m_strID;
    std::string m_strDescription;
    std::wstring m_wstrToolTip;
    // The three raw pointers in this group have no default, unlike the flags below, so the
    // constructor has to set them.
    CComponent* m_pOwner;
    CComponent* m_pParent;
    CRectangle m_rtPosition;
    CSurfaceManager* m_pSurfaceMgr;
    unsigned char m_bMouseCaptured = 0;
    unsigned char m_bVisible = 1;
    unsigned char m_bEnabled = 1;
    unsigned char m_bPopup = 0;
    unsigned char m_bRenderTop = 0;
    // Whether its picture hides all its parent paints before it, asked as it is painted.
    std::function<bool()> m_fnCovers;
    int m_nTabID = -1;
    // The default is the middle of the 16-bit range, which leaves room for values on both sides.
    unsigned short m_usPriority = 0x7FFF;
    CRectangle m_rtClipping;
    unsigned char m_bClipping = 0;
    unsigned char m_ucAlpha = 255;
    unsigned int m_uiColor = 0xFFFFFF;
    std::list<CComponent*> m_listChildren;
    std::list<CComponent*> m_listDeleteChildren;

    CSignal_v1<const CComponentOptions&> m_SigSetOptions;
    CSignal_v0 m_SigPaint;
    CSignal_v0 m_SigHide;
    CSignal_v0 m_SigPaintChildren;
    CSignal_v3<CComponent*, CInputDevice*, const CKey&> m_SigKeyDown;
    CSignal_v3<CComponent*, CInputDevice*, const CKey&> m_SigKeyUp;
    CSignal_v3<int, int, int> m_SigMouseMove;
    CSignal_v3<int, short, CPos&> m_SigMouseWheel;
    CSignal_v1<CComponent*> m_SigMouseEnter;
    CSignal_v1<CComponent*> m_SigMouseLeave;
    CSignal_v1<const CKey&> m_SigMouseDown;
    CSignal_v1<const CKey&> m_SigMouseUp;
    CSignal_v2<int, int> m_SigTracking;
    CSignal_v2<const CKey&, int&> m_SigDragDropQuery;
    CSignal_v4<CComponent*, const CKey&, int, bool&> m_SigDragDropRevote;
    CSignal_v1<int> m_SigDragDropNotProc;
    CSignal_v0 m_SigGotFocus;
    CSignal_v0 m_SigLostFocus;
    CSignal_v2<int, int> m_SigResize;
    CSignal_v2<int, int> m_SigMove;
    CSignal_v2<int&, int&> m_SigTransformCoords;
    CSignal_v1<CComponent*> m_SigBeforeRemove;
    CSignal_v1<CComponent*> m_SigChildAdd;
    CSignal_v1<CComponent*> m_SigChildRemove;
    CSignal_v1<CPos&> m_SigGetPreferredSize;
    CSignal_v1<unsigned char> m_SigSetAlpha;
    CSignal_v3<unsigned char, unsigned char, unsigned char> m_SigSetColor;

    // Members are destroyed in reverse order, so the slots go before the signals declared above
    // them.
    CSlot m_slotSetOptions;
    CSlot m_slotPaintChildren;
    CSlot m_slotMouseEnter;
    CSlot m_slotMouseLeave;

    static CGUIManager* m_pGuiMgr;
};
} // namespace gui
