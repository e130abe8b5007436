// The mdstaticbox widget's construction.
#include "gui/CMDStaticBox.h"

namespace gui {
CMDStaticBox::CMDStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
