// The panel widget's construction.
#include "gui/CPanel.h"

namespace gui
{
CPanel::CPanel(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr)
{
}
} // namespace gui
