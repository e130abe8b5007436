// The hypertextbox widget's construction.
#include "gui/CHyperTextBox.h"

namespace gui {
CHyperTextBox::CHyperTextBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr), m_uiStyle(style)
{}
} // namespace gui
