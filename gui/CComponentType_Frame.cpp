// The option schema and factory of "frame" blocks.
#include "gui/CComponentType_Frame.h"

#include "gui/widgets/CFrame.h"

namespace gui {
CComponentType_Frame::CComponentType_Frame()
{
    for (const char* name : {"mode"})
        AddOption(name, OPTION_TYPE_NUMBER);
}

CComponent* CComponentType_Frame::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CFrame(parent, surfaceMgr);
}
} // namespace gui
