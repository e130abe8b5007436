// The tooltipbox widget's construction.
#include "gui/CToolTip.h"

namespace gui
{
CToolTip::CToolTip(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr), m_uiStyle(style)
{
}
} // namespace gui
