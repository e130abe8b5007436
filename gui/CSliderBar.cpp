// The sliderbar widget's construction.
#include "gui/CSliderBar.h"

namespace gui {
CSliderBar::CSliderBar(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
