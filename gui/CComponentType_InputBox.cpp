// The option schema and factory of "inputbox" and "flashime" blocks.
#include "gui/CComponentType_InputBox.h"

#include "gui/widgets/CInputBox.h"

namespace gui {
// Declares which inputbox options are text, numbers or flags; the factory then creates the widget
// without using the declarations.
CComponentType_InputBox::CComponentType_InputBox()
{
    // Apart from text and font_name, these are exactly the strings of the scrollbar type.
    for (const char* name :
         {"text", "font_name", "orientation", "decrease_surface_up", "decrease_surface_down", "decrease_surface_focus",
          "decrease_surface_disable", "increase_surface_up", "increase_surface_down", "increase_surface_focus",
          "increase_surface_disable", "slider_surface", "layout_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    // Each colour is three separate numbers, one per channel. The last seven names match the
    // numbers of the scrollbar type.
    for (const char* name : {"text_color_red", "text_color_green", "text_color_blue", "text_bkcolor_red",
                             "text_bkcolor_green", "text_bkcolor_blue", "maxlength", "font_width", "font_height",
                             "slider_width", "slider_height", "button_width", "button_height", "min", "max", "value"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"readonly", "password_mode", "numberonly"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_InputBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // The constructor gets a constant 0 here, whatever options the block carries.
    return new CInputBox(parent, surfaceMgr, 0);
}
} // namespace gui
