// The balloonbox widget's construction.
#include "gui/CBalloon.h"

namespace gui {
CBalloon::CBalloon(CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style)
    : CComponent(parent, surfaceMgr), m_nTailSide(tailSide), m_uiStyle(style)
{}
} // namespace gui
