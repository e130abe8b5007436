// A flip-book: one surface of a set at a time, stepping to the next every
// so many milliseconds of the GUI clock and looping forever.
#pragma once

#include <memory>
#include <vector>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CAniPanel_Generic;

class CAniPanel : public CComponent
{
public:
    CAniPanel(CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CAniPanel() override;

    void ResizeSurface();
    const std::vector<CSurface>& GetSurface() const;
    // The position in the list of the surface the next paint starts from.
    int GetCurrentSurface() const;

private:
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);

    CSlot m_slotSetOptions;
    CSlot m_slotPaint;
    CSlot m_slotMove;
    std::unique_ptr<CAniPanel_Generic> m_pImpl;
};
} // namespace gui
