// The outputbox widget's construction.
#include "gui/COutputBox.h"

namespace gui {
COutputBox::COutputBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr), m_uiStyle(style)
{}
} // namespace gui
