// The option schema and factory of "panel" blocks.
#include "gui/CComponentType_Panel.h"

#include "gui/widgets/CPanel.h"

namespace gui {
CComponentType_Panel::CComponentType_Panel()
{
    for (const char* name : {"mode"})
        AddOption(name, OPTION_TYPE_NUMBER);
}

CComponent* CComponentType_Panel::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CPanel(parent, surfaceMgr);
}
} // namespace gui
