// The option schema and factory of "sliderbar" blocks.
#include "gui/CComponentType_SliderBar.h"

#include "gui/widgets/CSliderBar.h"

namespace gui {
// Registers the sliderbar options by value type, separately from widget creation.
CComponentType_SliderBar::CComponentType_SliderBar()
{
    // There are no increase or decrease surfaces and no button sizes, unlike the scrollbar type;
    // surface and slider_surface are the only two images named.
    for (const char* name : {"orientation", "surface", "slider_surface"})
        AddOption(name, OPTION_TYPE_STRING);
    for (const char* name : {"slider_width", "slider_height", "min", "max", "value"})
        AddOption(name, OPTION_TYPE_NUMBER);
}

CComponent* CComponentType_SliderBar::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CSliderBar(parent, surfaceMgr);
}
} // namespace gui
