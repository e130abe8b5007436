// The option schema and factory of "tabbutton" blocks.
#include "gui/CComponentType_TabButton.h"

#include "gui/widgets/CTabButton.h"

namespace gui {
// Registers the tabbutton options by value type, with names built from a tab state and a part or
// colour channel. The factory does not read them and returns a newly allocated widget that this
// type does not keep.
CComponentType_TabButton::CComponentType_TabButton()
{
    // The surfaces form a grid of three parts, left, center and right, by three states: no suffix,
    // sel and foc. That gives nine names, and surface_line stands apart. No surface is registered
    // for the disable state.
    for (const char* name : {"text_effect_mode", "text_style", "font_name", "surface_left", "surface_center",
                             "surface_right", "surface_sel_left", "surface_sel_center", "surface_sel_right",
                             "surface_foc_left", "surface_foc_center", "surface_foc_right", "surface_line", "tabtext"})
        AddOption(name, OPTION_TYPE_STRING);
    // Text colours and alphas cover four states, adding disable to the three above. The state
    // comes before the channel, as in textcolor_sel_red, but last in textalpha_sel. These names
    // have no underscore after text, unlike text_effectcolor_red here and text_color_red in other
    // types, so the spellings cannot be swapped.
    for (const char* name : {"initindex",
                             "textcolor_red",
                             "textcolor_green",
                             "textcolor_blue",
                             "textalpha",
                             "textcolor_sel_red",
                             "textcolor_sel_green",
                             "textcolor_sel_blue",
                             "textalpha_sel",
                             "textcolor_foc_red",
                             "textcolor_foc_green",
                             "textcolor_foc_blue",
                             "textalpha_foc",
                             "textcolor_disable_red",
                             "textcolor_disable_green",
                             "textcolor_disable_blue",
                             "text_effectcolor_red",
                             "text_effectcolor_green",
                             "text_effectcolor_blue",
                             "text_effect_value",
                             "textalpha_disable",
                             "font_height",
                             "font_attribute",
                             "tabtext_margin_x",
                             "tabtext_margin_y",
                             "tab_unsel_width"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"left_oriented"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_TabButton::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CTabButton(parent, surfaceMgr);
}
} // namespace gui
