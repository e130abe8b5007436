// The option schema and factory of "mdstaticbox" blocks.
#include "gui/CComponentType_MDStaticBox.h"

#include "gui/widgets/CMDStaticBox.h"

namespace gui {
// Registers the mdstaticbox options by value type and creates the widget without reading them
// back.
CComponentType_MDStaticBox::CComponentType_MDStaticBox()
{
    for (const char* name : {"font_name", "text", "text_name", "text_style"})
        AddOption(name, OPTION_TYPE_STRING);
    // Unlike the staticbox type, this one has no font_width and no background or effect colours,
    // but it adds font_index, defaultfont_index, text_x and text_y.
    for (const char* name :
         {"font_height", "font_attribute", "font_index", "text_x", "text_y", "text_color_red", "text_color_green",
          "text_color_blue", "min_cx", "min_cy", "margin_x", "margin_y", "interval", "defaultfont_index"})
        AddOption(name, OPTION_TYPE_NUMBER);
    // Both flags concern placement by name and exist only in this type among the blocks here.
    for (const char* name : {"text_attachprevline", "text_forcexy"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_MDStaticBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CMDStaticBox(parent, surfaceMgr);
}
} // namespace gui
