// The slider's range, value, thumb, drag state, surfaces and signals.
#pragma once

#include <list>

#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

// Keeps a slider's state apart from its component and turns mouse events into values. Presses and
// moves change the value, the thumb rectangle is derived from it, and four signals report
// grabbing, moving, changing and releasing.
class CKey;

namespace gui {
class CComponent;
class CComponentOptions;
class CSliderBar;

class CSliderBar_Generic
{
public:
    explicit CSliderBar_Generic(CSliderBar* owner);

    void SetValue(int value, bool moving);
    void SetSliderSize(int width, int height);
    void CalculateSlider();
    int CalculateSliderPosition(CRectangle rect) const;

    void OnSetOptions(const CComponentOptions& options);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnChildAdd(CComponent*) {}
    void OnChildRemove(CComponent*) {}
    void OnResize(int width, int height);

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nValue = 0;
    // When set, a drag raises SigValueChanged at each new value; otherwise the drag's result is
    // reported once on release.
    bool m_bContinuous = false;
    bool m_bVertical = true;
    bool m_bDragging = false;
    // In the owner's coordinates, not the screen's.
    CRectangle m_rtSlider;
    CSignal_v1<int> m_SigValueChanged;
    CSignal_v0 m_SigSliderGrabbed;
    CSignal_v1<int> m_SigSliderMoved;
    CSignal_v0 m_SigSliderReleased;
    CSlot m_slots[7];
    CSliderBar* m_pOwner;
    // Distance from the thumb's leading edge to the point gripped; set on each grab and read only
    // while dragging.
    int m_nGrabOffset = 0;
    bool m_bReady = false;
    std::list<CSurface> m_listSlider;
    std::list<CSurface> m_listLayout;

private:
    int Track() const;
    int Thumb() const;
    void Clamp();
};
} // namespace gui
