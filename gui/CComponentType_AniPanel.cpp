// The option schema and factory of "anipanel" blocks.
#include "gui/CComponentType_AniPanel.h"

#include "gui/widgets/CAniPanel.h"

namespace gui {
CComponentType_AniPanel::CComponentType_AniPanel()
{
    for (const char* name : {"mode", "delta"})
        AddOption(name, OPTION_TYPE_NUMBER);
}

CComponent* CComponentType_AniPanel::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CAniPanel(parent, surfaceMgr);
}
} // namespace gui
