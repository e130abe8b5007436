// The option schema and factory of "scrollbar" blocks.
#include "gui/CComponentType_ScrollBar.h"

#include "gui/widgets/CScrollBar.h"

namespace gui {
// Registers the scrollbar options as strings and numbers only, with no flags; the factory works
// independently of them.
CComponentType_ScrollBar::CComponentType_ScrollBar()
{
    // The htmlbox, inputbox and listbox types repeat all of these strings in their own lists, so a
    // name added or renamed here does not reach them by itself.
    for (const char* name : {"orientation", "decrease_surface_up", "decrease_surface_down", "decrease_surface_focus",
                             "decrease_surface_disable", "increase_surface_up", "increase_surface_down",
                             "increase_surface_focus", "increase_surface_disable", "slider_surface", "layout_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    for (const char* name : {"slider_width", "slider_height", "button_width", "button_height", "min", "max", "value"})
        AddOption(name, OPTION_TYPE_NUMBER);
}

CComponent* CComponentType_ScrollBar::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CScrollBar(parent, surfaceMgr);
}
} // namespace gui
