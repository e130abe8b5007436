// The listbox widget's construction.
#include "gui/CListBox.h"

namespace gui
{
CListBox::CListBox(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr)
{
}
} // namespace gui
