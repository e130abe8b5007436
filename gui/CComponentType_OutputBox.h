// The component type of "outputbox" blocks: creates a COutputBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_OutputBox : public CComponentType_Component
{
public:
    CComponentType_OutputBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
