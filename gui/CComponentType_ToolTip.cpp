// The option schema and factory of "tooltipbox" blocks.
#include "gui/CComponentType_ToolTip.h"

#include "gui/widgets/CToolTip.h"

namespace gui {
// Registers everything the staticbox type does except linespace, under the same value types, and
// adds the border surfaces, border sizes and mouse margins. The factory does not use these entries
// when it creates the widget.
CComponentType_ToolTip::CComponentType_ToolTip()
{
    // The background is named in nine pieces: four corners, four lines and a center. The sizes
    // left_cx, right_cx, top_cy and bottom_cy are registered as strings, although max_cx and the
    // other limits below are numbers, so code that reads them must expect text.
    for (const char* name :
         {"text_style", "font_name", "text", "text_effect_mode", "surface_corner_lefttop", "surface_corner_righttop",
          "surface_corner_leftbottom", "surface_corner_rightbottom", "surface_line_left", "surface_line_top",
          "surface_line_right", "surface_line_bottom", "surface_center", "left_cx", "right_cx", "top_cy", "bottom_cy"})
        AddOption(name, OPTION_TYPE_STRING);
    // The pair mousemargin_x and mousemargin_y is separate from margin_x and margin_y, and the
    // staticbox type has no counterpart for it.
    for (const char* name : {"margin_x",
                             "margin_y",
                             "mousemargin_x",
                             "mousemargin_y",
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
                             "max_cx",
                             "max_cy",
                             "min_cx",
                             "min_cy"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"text_bk_mode", "dynamic"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_ToolTip::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // The last argument is a constant 0, independent of the options.
    return new CToolTip(parent, surfaceMgr, 0);
}
} // namespace gui
