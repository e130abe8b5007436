// The gauge widget: shows a position within a range by cutting its surfaces short.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CProgressBar_Generic;

class CProgressBar : public CComponent
{
public:
    CProgressBar(CComponent* parent, CSurfaceManager* surfaceMgr);
    CProgressBar(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr);
    CProgressBar(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, CSurface surface);
    ~CProgressBar() override;

    void SetRange(int min, int max);
    void GetRange(int& min, int& max) const;
    void SetPos(int pos);
    int GetPos() const;
    void SetHorPos(int pos);
    void SetVerPos(int pos);
    void AddSurface(CSurface surface);
    void ClearSurface();
    void ResizeSurface();

    // The surfaces as drawn (tests and dialogs read them back).
    const std::vector<CSurface>& GetSurfaces() const;

private:
    void ConnectHandlers();
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);

    std::unique_ptr<CProgressBar_Generic> m_pImpl;
    CSlot m_slotSetOptions;
    CSlot m_slotPaint;
    CSlot m_slotMove;
};
} // namespace gui
