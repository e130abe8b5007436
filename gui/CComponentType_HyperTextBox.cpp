// The option schema and factory of "hypertextbox" blocks.
#include "gui/CComponentType_HyperTextBox.h"

#include "gui/richtext/CHyperTextBox.h"

namespace gui {
// Ties each hypertextbox option name to a value type, while the factory creates widgets
// independently of that list.
CComponentType_HyperTextBox::CComponentType_HyperTextBox()
{
    // These ten surface names are shared with the scrollbar type, but its orientation and its
    // slider and button sizes are not registered here.
    for (const char* name : {"increase_surface_up", "increase_surface_down", "increase_surface_focus",
                             "increase_surface_disable", "decrease_surface_up", "decrease_surface_down",
                             "decrease_surface_focus", "decrease_surface_disable", "slider_surface", "layout_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    for (const char* name : {"row", "column", "interval"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"vertical_scroll"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_HyperTextBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // The third argument is fixed at 0, so no option can influence it at construction.
    return new CHyperTextBox(parent, surfaceMgr, 0);
}
} // namespace gui
