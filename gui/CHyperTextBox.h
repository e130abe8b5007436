// The hypertextbox widget as a plain component: it takes its place in the
// tree and its common options; its own drawing and behaviour come later.
#pragma once

#include "gui/CComponent.h"

namespace gui {
class CHyperTextBox : public CComponent
{
public:
    CHyperTextBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style);
    unsigned int GetStyle() const { return m_uiStyle; }

private:
    unsigned int m_uiStyle;
};
} // namespace gui
