// The window backdrop: a fixed set of surfaces drawn at the frame's place.
#pragma once

#include <list>
#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CFrame_Generic;

class CFrame : public CComponent
{
public:
    CFrame(CComponent* parent, CSurfaceManager* surfaceMgr);
    CFrame(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CFrame() override;

    void ResizeSurface();
    // The surfaces in script order, with their screen quads.
    std::list<CSurface>& GetSurface();

private:
    void Connect();
    void OnPaint();
    void OnMove(int x, int y);

    CSlot m_slotPaint;
    CSlot m_slotMove;
    std::unique_ptr<CFrame_Generic> m_pImpl;
};
} // namespace gui
