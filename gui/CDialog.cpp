// The dialog widget's construction.
#include "gui/CDialog.h"

namespace gui {
CDialog::CDialog(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
