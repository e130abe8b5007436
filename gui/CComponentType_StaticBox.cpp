// The option schema and factory of "staticbox" blocks.
#include "gui/CComponentType_StaticBox.h"

#include "gui/widgets/CStaticBox.h"

namespace gui {
// Registers the staticbox options in three loops, one per value type. Creation is a separate step
// that passes on only the parent, the surface manager and constants.
CComponentType_StaticBox::CComponentType_StaticBox()
{
    for (const char* name : {"text_style", "font_name", "text", "text_effect_mode"})
        AddOption(name, OPTION_TYPE_STRING);
    // The tooltipbox type repeats this list except for linespace, so a change to a shared name has
    // to be made in both places.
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
                             "margin_x",
                             "margin_y",
                             "linespace",
                             "max_cx",
                             "max_cy",
                             "min_cx",
                             "min_cy"})
        AddOption(name, OPTION_TYPE_NUMBER);
    // Note the differing types: text_bk_mode is a flag, while text_effect_mode above is a string.
    for (const char* name : {"text_bk_mode", "dynamic"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_StaticBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // Both trailing arguments are constant zeros, so the widget starts the same way for every
    // block of this type.
    return new CStaticBox(parent, surfaceMgr, 0, 0);
}
} // namespace gui
