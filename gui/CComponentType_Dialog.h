// The component type of "dialog" blocks: creates a CDialog and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_Dialog : public CComponentType_Component
{
public:
    CComponentType_Dialog();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
