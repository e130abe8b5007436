// The staticbox widget as a plain component: it takes its place in the
// tree and its common options; its own drawing and behaviour come later.
#pragma once

#include "gui/CComponent.h"

namespace gui
{
class CStaticBox : public CComponent
{
public:
    CStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style, int dynamicSize);
    unsigned int GetStyle() const { return m_uiStyle; }
    int GetDynamicSize() const { return m_nDynamicSize; }

private:
    unsigned int m_uiStyle;
    int m_nDynamicSize;
};
} // namespace gui
