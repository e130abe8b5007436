// The slider: a thumb dragged along a track, or stepped by pressing the track
// beside it, choosing an integer in a range.
#pragma once

#include <list>
#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CSliderBar_Generic;

class CSliderBar : public CComponent
{
public:
    CSliderBar(CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CSliderBar() override;

    CRectangle GetLayoutPosition() const;
    void ResizeSurface();
    void SliderMovePaint();

    // The value and its signals (no dialog uses them; tests and scripts' owners may).
    CSliderBar_Generic* GetImpl() const { return m_pImpl.get(); }
    int GetValue() const;
    CRectangle GetSliderRect() const;
    const std::list<CSurface>& GetSliderSurfaces() const;

private:
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnResize(int width, int height);
    void OnMove(int x, int y);

    CSlot m_slotSetOptions, m_slotPaint, m_slotResize, m_slotMove;
    std::unique_ptr<CSliderBar_Generic> m_pImpl;
};
} // namespace gui
