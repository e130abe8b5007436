// The plainest drawing widget: an ordered list of surfaces at its own position.
#pragma once

#include <list>
#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
// Declares a component that answers options, paint and move signals itself and leaves its surfaces
// and their tint to a CPanel_Generic it owns.
class CPanel_Generic;

class CPanel : public CComponent
{
public:
    CPanel(CComponent* parent, CSurfaceManager* surfaceMgr);
    CPanel(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr);
    CPanel(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, CSurface surface);
    ~CPanel() override;

    void AddSurface(CSurface surface);
    void ClearSurface();
    // Gives the live list, not a copy. After changing base rectangles through it, call
    // ResizeSurface() to update the drawn ones.
    std::list<CSurface>* GetSurface();
    unsigned char GetAlpha() const;
    void ResizeSurface();

private:
    void Connect();
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);

    CSlot m_slotSetOptions;
    CSlot m_slotPaint;
    CSlot m_slotMove;
    // The type is incomplete here, so the destructor has to be defined where CPanel_Generic is
    // known.
    std::unique_ptr<CPanel_Generic> m_pImpl;
};
} // namespace gui
