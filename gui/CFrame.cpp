// The frame widget's construction.
#include "gui/CFrame.h"

namespace gui {
CFrame::CFrame(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
