// The balloonbox widget as a plain component: it takes its place in the
// tree and its common options; its own drawing and behaviour come later.
#pragma once

#include "gui/CComponent.h"

namespace gui {
class CBalloon : public CComponent
{
public:
    CBalloon(CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style);
    int GetTailSide() const { return m_nTailSide; }
    unsigned int GetStyle() const { return m_uiStyle; }

private:
    int m_nTailSide;
    unsigned int m_uiStyle;
};
} // namespace gui
