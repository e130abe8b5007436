// The scroll bar: a value in an inclusive range, changed by its two buttons, by page
// steps beside the slider and by dragging the slider.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
// Puts a thin public class over state kept elsewhere. The range, value, slider rectangle and
// surface lists are fields of CScrollBar_Generic, held by unique_ptr and only declared here, so
// code that includes this header does not depend on their layout. The component keeps just the
// pointers to its two buttons and its own slots beside that object.
class CButton;
class CScrollBar_Generic;

class CScrollBar : public CComponent
{
public:
    CScrollBar(CComponent* parent, CSurfaceManager* surfaceMgr);
    CScrollBar(const CRectangle& rect, int min, int max, bool horizontal, CComponent* parent,
               CSurfaceManager* surfaceMgr);
    CScrollBar(const CRectangle& rect, bool horizontal, CComponent* parent, CSurfaceManager* surfaceMgr);
    // Has to be defined where CScrollBar_Generic is a complete type, since destroying the
    // unique_ptr deletes it.
    ~CScrollBar() override;

    bool IsVertical() const;
    CRectangle GetLayoutPosition() const;
    int GetMinValue() const;
    int GetMaxValue() const;
    int GetValue() const;
    CRectangle GetSliderRect() const;
    CButton* GetIncreaseButton() const { return m_pIncrease; }
    CButton* GetDecreaseButton() const { return m_pDecrease; }
    void SetVertical(bool) {}
    void SetRange(int min, int max);
    void SetMaxValue(int max);
    // notify is an int here but a bool in CScrollBar_Generic::SetValue, where every non-zero
    // number becomes true.
    void SetValue(int value, int notify);
    void SetSliderSize(int width, int height);
    void SetButtonSize(int width, int height);
    void ResizeButton();
    void ResizeSurfaceLayout();
    void ResizeSurfaceSlider();
    void SliderMovePaint();
    CRectangle CalculateSliderPaint() const;
    void AddSurfaceSlider(CSurface surface);
    void AddSurfaceLayout(CSurface surface);
    CSignal_v1<int>& SigValueChanged();
    CSignal_v1<int>& SigSliderMoved();

    const std::list<CSurface>& GetSliderSurfaces() const;
    const std::list<CSurface>& GetLayoutSurfaces() const;

private:
    // Takes the opposite sense from the public constructors, whose flag is horizontal.
    void Construct(bool vertical);
    CRectangle LayoutScreenRect() const;
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnResize(int width, int height);
    void OnMove(int x, int y);
    void OnButtonPressed(CComponent* button, int step);
    void OnButtonReleased(CComponent* button);

    CSlot m_slots[8];
    CButton* m_pIncrease = nullptr;
    CButton* m_pDecrease = nullptr;
    std::unique_ptr<CScrollBar_Generic> m_pImpl;
};
} // namespace gui
