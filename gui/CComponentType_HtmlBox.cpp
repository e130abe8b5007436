// The option schema and factory of "htmlbox" blocks.
#include "gui/CComponentType_HtmlBox.h"

#include "gui/richtext/CHtmlBox.h"

namespace gui {
// Registers each htmlbox option name under one value type, on top of what the base constructor has
// set up. CreateComponent builds the widget without consulting that list.
CComponentType_HtmlBox::CComponentType_HtmlBox()
{
    for (const char* name :
         {"orientation", "decrease_surface_up", "decrease_surface_down", "decrease_surface_focus",
          "decrease_surface_disable", "increase_surface_up", "increase_surface_down", "increase_surface_focus",
          "increase_surface_disable", "slider_surface", "layout_surface", "text_style"})
        AddOption(name, OPTION_TYPE_STRING);
    // The first seven names, together with the strings above, cover every option that the
    // scrollbar type registers, under the same types.
    for (const char* name : {"slider_width", "slider_height", "button_width", "button_height", "min", "max", "value",
                             "font_ratio", "max_cx", "max_cy", "min_cx", "min_cy"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"dynamic"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_HtmlBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // The new widget is handed back as a raw pointer; this type keeps no reference to it.
    return new CHtmlBox(parent, surfaceMgr);
}
} // namespace gui
