// The component type of "progressbar" blocks: creates a CProgressBar and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_ProgressBar : public CComponentType_Component
{
public:
    CComponentType_ProgressBar();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
