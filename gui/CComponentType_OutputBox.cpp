// The option schema and factory of "outputbox" blocks.
#include "gui/CComponentType_OutputBox.h"

#include "gui/widgets/COutputBox.h"

namespace gui {
// Groups the outputbox options by value type, one loop for each, with no name appearing in two
// loops. The factory does not depend on the result; it only needs the parent and the surface
// manager.
CComponentType_OutputBox::CComponentType_OutputBox()
{
    // The scroll surfaces are the ten that the hypertextbox type also registers. There is no
    // orientation string; the flag vertical_scroll is registered below instead.
    for (const char* name :
         {"font_name", "text", "text_effect_mode", "increase_surface_up", "increase_surface_down",
          "increase_surface_focus", "increase_surface_disable", "decrease_surface_up", "decrease_surface_down",
          "decrease_surface_focus", "decrease_surface_disable", "slider_surface", "layout_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    // The slider and button sizes use the scrollbar type's spelling, but min, max and value are
    // absent, so this block does not register a scroll range or position. The three colours take
    // three numbers each, and text_effect_value stands beside the effect colour as a number while
    // text_effect_mode is a string.
    for (const char* name : {"font_width",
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
                             "maxline",
                             "margin_x",
                             "margin_y",
                             "interval",
                             "scrollbar_margin_top",
                             "scrollbar_margin_bottom",
                             "scrollbar_width",
                             "slider_width",
                             "slider_height",
                             "button_width",
                             "button_height"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"vertical_scroll", "scrollbar_dynamicshow", "scrollbar_leftline"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_OutputBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // The trailing 0 is a constant, not taken from an option.
    return new COutputBox(parent, surfaceMgr, 0);
}
} // namespace gui
