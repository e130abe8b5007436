// The option schema and factory of "combobox" blocks.
#include "gui/CComponentType_ComboBox.h"

#include "gui/widgets/CComboBox.h"

namespace gui {
// Files the options of a combobox block by value type and creates the widget. The button, the list
// and the scroll bar share one flat set of names, so prefixes such as list_, decrease_, increase_
// and slider_ keep them apart. These names come on top of the common options, which the base
// constructor adds first. CreateComponent gets no option values, so the new widget is given just
// its parent and surface manager.
CComponentType_ComboBox::CComponentType_ComboBox()
{
    // The nine string options of the button type recur here under the same names. The decrease_
    // and increase_ groups both repeat the four states up, down, focus and disable, so a further
    // state would need a name in each. surface_mask and masksurface are two separate options.
    for (const char* name : {"list_surface",
                             "static_surface",
                             "button_text",
                             "text_style",
                             "font_name",
                             "text",
                             "text_effect_mode",
                             "surface_up",
                             "surface_down",
                             "surface_disable",
                             "surface_focus",
                             "surface_mask",
                             "list_text_style",
                             "masksurface",
                             "item",
                             "decrease_surface_up",
                             "decrease_surface_down",
                             "decrease_surface_focus",
                             "decrease_surface_disable",
                             "increase_surface_up",
                             "increase_surface_down",
                             "increase_surface_focus",
                             "increase_surface_disable",
                             "slider_surface",
                             "layout_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    // Five colours (text, background, effect, selection and mask) take three channel numbers each,
    // fifteen names in all; only the mask has an alpha. The text colour is spelled text_color_red
    // here but textcolor_up_red in the button type, so the names do not carry over from one block
    // to the other.
    for (const char* name : {"list_height",
                             "combo_button_width",
                             "combo_button_height",
                             "font_width",
                             "font_height",
                             "font_attribute",
                             "text_color_red",
                             "text_color_green",
                             "text_color_blue",
                             "text_bkcolor_red",
                             "text_bkcolor_green",
                             "text_bkcolor_blue",
                             "text_effectcolor_red",
                             "text_effectcolor_green",
                             "text_effectcolor_blue",
                             "text_effect_value",
                             "togglemode",
                             "toggled",
                             "text_selcolor_red",
                             "text_selcolor_green",
                             "text_selcolor_blue",
                             "mask_color_red",
                             "mask_color_green",
                             "mask_color_blue",
                             "mask_alpha",
                             "margin_x",
                             "margin_y",
                             "text_margin_x",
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
    // text_bk_mode is a bool although text_effect_mode above is a string, so the _mode ending does
    // not tell the type.
    for (const char* name : {"text_bk_mode", "disable_staticbox", "sort", "scrollbar_dynamicshow"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_ComboBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CComboBox(parent, surfaceMgr);
}
} // namespace gui
