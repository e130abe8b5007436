// The scroll bar's range, value, slider and dragging.
#pragma once

#include <list>

#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

// Holds what a scroll bar remembers between events: its range and value, the slider's rectangle,
// the drag state, the button sizes, two signals and the surfaces of slider and layout. Its fields
// are public, so code that writes them directly must itself keep minimum, maximum and value
// consistent.
class CKey;

namespace gui {
class CScrollBar;
class CComponentOptions;

class CScrollBar_Generic
{
public:
    explicit CScrollBar_Generic(CScrollBar* owner, bool vertical);

    void SetRange(int min, int max);
    void SetMaxValue(int max);
    bool SetValue(int value, bool notify);
    void SetSliderSize(int width, int height);
    void CalculateSlider();
    CRectangle CalculateSliderPaint() const;
    int ValueFromPlace(int place) const;
    int PageStep() const;
    int Thickness() const;
    int DecreaseLength() const;
    int LayoutLength() const;
    int SliderLength() const;
    void PlaceSliderSurfaces(bool shifted);

    void OnSetOptions(const CComponentOptions& options);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnResize(int width, int height);
    void OnSetAlpha(unsigned char alpha);

    // A new bar starts with the range 0 to 100 and the value 0.
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nValue = 0;
    bool m_bVertical = true;
    bool m_bDragging = false;
    CRectangle m_rtSlider;
    int m_nButtonWidth = 0;
    int m_nButtonHeight = 0;
    CSignal_v1<int> m_SigValueChanged;
    CSignal_v1<int> m_SigSliderMoved;
    CSlot m_slots[8];
    // Not owned: the scroll bar owns this object through its unique_ptr.
    CScrollBar* m_pOwner;
    int m_nGrabOffset = 0;
    bool m_bConstructed = false;
    std::list<CSurface> m_listSlider;
    std::list<CSurface> m_listLayout;
};
} // namespace gui
