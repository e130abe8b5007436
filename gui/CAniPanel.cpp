// The anipanel widget's construction.
#include "gui/CAniPanel.h"

namespace gui {
CAniPanel::CAniPanel(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
