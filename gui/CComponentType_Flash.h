// The component type of "flash" blocks: creates a CFlash and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_Flash : public CComponentType_Component
{
public:
    CComponentType_Flash();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
