// The component type of "panel" blocks: creates a CPanel and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_Panel : public CComponentType_Component
{
public:
    CComponentType_Panel();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
