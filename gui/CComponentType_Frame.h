// The component type of "frame" blocks: creates a CFrame and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_Frame : public CComponentType_Component
{
public:
    CComponentType_Frame();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
