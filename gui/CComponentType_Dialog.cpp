// The option schema and factory of "dialog" blocks.
#include "gui/CComponentType_Dialog.h"

#include "gui/widgets/CDialog.h"

namespace gui {
// Adds the dialog's frame and title bar options to the common ones already set by the base
// constructor, and creates the widget without passing it option values.
CComponentType_Dialog::CComponentType_Dialog()
{
    for (const char* name :
         {"surface_corner_lefttop", "surface_corner_righttop", "surface_corner_leftbottom",
          "surface_corner_rightbottom", "surface_line_left", "surface_line_top", "surface_line_right",
          "surface_line_bottom", "surface_center", "left_cx", "right_cx", "top_cy", "bottom_cy"})
        AddOption(name, OPTION_TYPE_STRING);
    for (const char* name : {"mode", "titlebar_x", "titlebar_y", "titlebar_width", "titlebar_height"})
        AddOption(name, OPTION_TYPE_NUMBER);
    // The bool titlebar is an option of its own, separate from the four titlebar_ numbers for
    // position and size.
    for (const char* name : {"titlebar", "dynamic"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_Dialog::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CDialog(parent, surfaceMgr);
}
} // namespace gui
