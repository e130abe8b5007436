// The tabbutton widget's construction.
#include "gui/CTabButton.h"

namespace gui {
CTabButton::CTabButton(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
