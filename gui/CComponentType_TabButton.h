// The component type of "tabbutton" blocks: creates a CTabButton and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_TabButton : public CComponentType_Component
{
public:
    CComponentType_TabButton();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
