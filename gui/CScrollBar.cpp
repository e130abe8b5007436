// The scrollbar widget's construction.
#include "gui/CScrollBar.h"

namespace gui
{
CScrollBar::CScrollBar(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr)
{
}
} // namespace gui
