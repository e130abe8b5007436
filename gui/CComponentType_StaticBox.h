// The component type of "staticbox" blocks: creates a CStaticBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_StaticBox : public CComponentType_Component
{
public:
    CComponentType_StaticBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
