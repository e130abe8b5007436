// The balloonbox widget as a plain component: it takes its place in the
// tree and its common options; its own drawing and behaviour come later.
#pragma once

#include "gui/CComponent.h"

namespace gui
{
class CBalloon : public CComponent
{
public:
    CBalloon(CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style);
    int GetTailSide() const { return m_tailSide; }
    unsigned int GetStyle() const { return m_style; }

private:
    int m_tailSide;
    unsigned int m_style;
};
} // namespace gui
