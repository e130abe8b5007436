// The component type of "scrollbar" blocks: creates a CScrollBar and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_ScrollBar : public CComponentType_Component
{
public:
    CComponentType_ScrollBar();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
