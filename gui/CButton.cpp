// The button widget's construction.
#include "gui/CButton.h"

namespace gui
{
CButton::CButton(CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle)
    : CComponent(parent, surfaceMgr), m_bToggle(toggle)
{
}
} // namespace gui
