// The combobox widget's construction.
#include "gui/CComboBox.h"

namespace gui {
CComboBox::CComboBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
