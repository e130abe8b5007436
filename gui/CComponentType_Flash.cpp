// The option schema and factory of "flash" blocks.
#include "gui/CComponentType_Flash.h"

#include "gui/widgets/CFlash.h"

namespace gui {
// Adds strings and bools but no numbers: position and size come from the common options, which the
// base constructor has already added.
CComponentType_Flash::CComponentType_Flash()
{
    for (const char* name : {"filename", "resizetype"})
        AddOption(name, OPTION_TYPE_STRING);
    for (const char* name : {"initplay", "autorewind", "framecallback", "usefont", "originalsize", "scissor"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_Flash::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CFlash(parent, surfaceMgr);
}
} // namespace gui
