// The inputbox widget's construction.
#include "gui/CInputBox.h"

namespace gui {
CInputBox::CInputBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr), m_uiStyle(style)
{}
} // namespace gui
