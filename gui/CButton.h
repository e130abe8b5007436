// The button widget as a plain component: it takes its place in the
// tree and its common options; its own drawing and behaviour come later.
#pragma once

#include "gui/CComponent.h"

namespace gui
{
class CButton : public CComponent
{
public:
    CButton(CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle);
    bool GetToggle() const { return m_bToggle; }

private:
    bool m_bToggle;
};
} // namespace gui
