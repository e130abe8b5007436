// The component type of "hypertextbox" blocks: creates a CHyperTextBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_HyperTextBox : public CComponentType_Component
{
public:
    CComponentType_HyperTextBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
