// The progressbar widget's construction.
#include "gui/CProgressBar.h"

namespace gui
{
CProgressBar::CProgressBar(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr)
{
}
} // namespace gui
