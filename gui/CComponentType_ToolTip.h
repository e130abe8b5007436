// The component type of "tooltipbox" blocks: creates a CToolTip and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_ToolTip : public CComponentType_Component
{
public:
    CComponentType_ToolTip();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
