// The flash widget's construction.
#include "gui/CFlash.h"

namespace gui {
CFlash::CFlash(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
