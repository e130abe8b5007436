// The option schema and factory of "progressbar" blocks.
#include "gui/CComponentType_ProgressBar.h"

#include "gui/widgets/CProgressBar.h"

namespace gui {
// Registers three numbers and two flags for the progressbar, then leaves creation to a factory
// that does not read them.
CComponentType_ProgressBar::CComponentType_ProgressBar()
{
    for (const char* name : {"min", "max", "value"})
        AddOption(name, OPTION_TYPE_NUMBER);
    // Direction is a flag here, whereas the scrollbar and sliderbar types register an orientation
    // string.
    for (const char* name : {"vertical", "reverse_order"})
        AddOption(name, OPTION_TYPE_BOOL);
}

CComponent* CComponentType_ProgressBar::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CProgressBar(parent, surfaceMgr);
}
} // namespace gui
