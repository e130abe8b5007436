// The component type of "inputbox" and "flashime" blocks: creates a CInputBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_InputBox : public CComponentType_Component
{
public:
    CComponentType_InputBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
