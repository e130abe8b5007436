// The htmlbox widget's construction.
#include "gui/CHtmlBox.h"

namespace gui {
CHtmlBox::CHtmlBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
