// The component type of "balloonbox" blocks: creates a CBalloon and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_Balloon : public CComponentType_Component
{
public:
    CComponentType_Balloon();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
