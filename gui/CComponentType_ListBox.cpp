// The option schema and factory of "listbox" blocks.
#include "gui/CComponentType_ListBox.h"

#include "gui/widgets/CListBox.h"

namespace gui {
// Sorts the listbox options into strings, numbers and flags, one loop per value type, so that a
// name's loop decides how it is registered. The factory is separate: it allocates a widget from
// the parent and surface manager alone and does not look at the options.
CComponentType_ListBox::CComponentType_ListBox()
{
    // Adjacent string literals merge in C++, so a comma lost between two names would silently
    // register one joined name instead of two. From orientation onwards the names are those of the
    // scrollbar type.
    for (const char* name : {"font_name", "text_style", "text_effect_mode", "item", "masksurface", "orientation",
                             "decrease_surface_up", "decrease_surface_down", "decrease_surface_focus",
                             "decrease_surface_disable", "increase_surface_up", "increase_surface_down",
                             "increase_surface_focus", "increase_surface_disable", "slider_surface", "layout_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    // The button sizes are spelled scroll_button_width and scroll_button_height here, while the
    // scrollbar, inputbox and htmlbox types use button_width and button_height. The selection
    // colour likewise has its own spelling, text_selcolor, beside text_color and text_bkcolor.
    for (const char* name : {"font_width",
                             "font_height",
                             "font_attribute",
                             "text_color_red",
                             "text_color_green",
                             "text_color_blue",
                             "text_bkcolor_red",
                             "text_bkcolor_green",
                             "text_bkcolor_blue",
                             "text_selcolor_red",
                             "text_selcolor_green",
                             "text_selcolor_blue",
                             "mask_color_red",
                             "mask_color_green",
                             "mask_color_blue",
                             "mask_alpha",
                             "text_effectcolor_red",
                             "text_effectcolor_green",
                             "text_effectcolor_blue",
                             "text_effect_value",
                             "margin_x",
                             "margin_y",
                             "scrollbar_margin_x",
                             "visiblecount",
                             "scroll_button_width",
                             "scroll_button_height",
                             "slider_width",
                             "slider_height",
                             "min",
                             "max",
                             "value"})
        AddOption(name, OPTION_TYPE_NUMBER);
    // The names are case-sensitive literals passed on unchanged.
    for (const char* name : {"multi_selection", "sort", "scrollbar_dynamicshow"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_ListBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CListBox(parent, surfaceMgr);
}
} // namespace gui
