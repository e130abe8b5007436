// The balloonbox widget's construction.
#include "gui/CBalloon.h"

namespace gui
{
CBalloon::CBalloon(CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style) : CComponent(parent, surfaceMgr), m_tailSide(tailSide), m_style(style)
{
}
} // namespace gui
