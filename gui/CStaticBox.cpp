// The staticbox widget's construction.
#include "gui/CStaticBox.h"

namespace gui
{
CStaticBox::CStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style, int dynamicSize)
    : CComponent(parent, surfaceMgr), m_uiStyle(style), m_nDynamicSize(dynamicSize)
{
}
} // namespace gui
