// The option schema and factory of "button" blocks.
#include "gui/CComponentType_Button.h"

#include "gui/widgets/CButton.h"

namespace gui {
// Builds the schema of a button block's options and makes the widget. The base constructor has
// already added the common options when this body runs, so just the button's own names appear
// here, each filed under one value type. CreateComponent reads none of them: it is handed a parent
// and a surface manager, but no option values.
CComponentType_Button::CComponentType_Button()
{
    for (const char* name : {"text", "surface_up", "surface_down", "surface_disable", "surface_focus", "surface_mask",
                             "text_effect_mode", "text_style", "font_name"})
        AddOption(name, OPTION_TYPE_STRING);
    // Each text colour is split into red, green and blue numbers plus an alpha, once for each of
    // the states up, down, focus and disable; the effect colour has no alpha.
    for (const char* name : {"togglemode",
                             "toggled",
                             "text_x",
                             "text_y",
                             "textcolor_up_red",
                             "textcolor_up_green",
                             "textcolor_up_blue",
                             "textalpha_up",
                             "textcolor_down_red",
                             "textcolor_down_green",
                             "textcolor_down_blue",
                             "textalpha_down",
                             "textcolor_focus_red",
                             "textcolor_focus_green",
                             "textcolor_focus_blue",
                             "textalpha_focus",
                             "textcolor_disable_red",
                             "textcolor_disable_green",
                             "textcolor_disable_blue",
                             "textalpha_disable",
                             "text_effectcolor_red",
                             "text_effectcolor_green",
                             "text_effectcolor_blue",
                             "text_effect_value",
                             "text_downcoord_x",
                             "text_downcoord_y",
                             "font_height",
                             "font_attribute"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"enablemousecapture"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_Button::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // The widget's constructor needs a toggle value, but no option value is at hand here, so a
    // button made this way starts with false.
    return new CButton(parent, surfaceMgr, false);
}
} // namespace gui
