// The component type of "mdstaticbox" blocks: creates a CMDStaticBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_MDStaticBox : public CComponentType_Component
{
public:
    CComponentType_MDStaticBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
