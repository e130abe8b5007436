// The component type of "sliderbar" blocks: creates a CSliderBar and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_SliderBar : public CComponentType_Component
{
public:
    CComponentType_SliderBar();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
