// The component type of "button" blocks: creates a CButton and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_Button : public CComponentType_Component
{
public:
    CComponentType_Button();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
