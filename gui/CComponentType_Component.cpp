// The thirteen common options.
#include "gui/CComponentType_Component.h"

namespace gui {
// Adds the options shared by the derived types; since a base constructor runs first, these names
// are in place before a derived type adds its own.
CComponentType_Component::CComponentType_Component()
{
    for (const char* name : {"x", "y", "width", "height", "priority"})
        AddOption(name, OPTION_TYPE_NUMBER);
    for (const char* name : {"visible", "enabled", "render_top", "clipping"})
        AddOption(name, OPTION_TYPE_BOOL);
    for (const char* name : {"tooltip", "description", "surface_file", "surface"})
        AddOption(name, OPTION_TYPE_STRING);
}
} // namespace gui
