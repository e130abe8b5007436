// The progress bar's state: the range, the position and the surfaces cut by the fill.
#pragma once

#include <vector>

#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

namespace gui {
// Holds the data behind CProgressBar, which reads and writes the public fields directly.
class CProgressBar;
class CComponentOptions;

class CProgressBar_Generic
{
public:
    explicit CProgressBar_Generic(CProgressBar* owner);

    void SetOptions(const CComponentOptions& options);
    void SetHorPos(int pos);
    void SetVerPos(int pos);
    void AddSurface(CSurface surface);
    void ClearSurface();
    void ResizeSurface();
    void Paint();

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    bool m_bVertical = false;
    bool m_bReverseOrder = false;
    std::vector<CSurface> m_Surfaces;
    // Placed but uncut copies of m_Surfaces, index for index; Fill measures these, because the
    // drawn ones lose their true edges.
    std::vector<CSurface> m_Reference;
    CSlot m_slotSetOptions;
    // Not owned; the owner holds this object and so outlives it.
    CProgressBar* m_pOwner;

private:
    void StorePos(int pos);
    float FillRatio() const;
    void Fill(bool vertical);
    void PlaceSurface(CSurface& surface) const;
};
} // namespace gui
