// The flash widget as a plain component: it takes its place in the
// tree and its common options; its own drawing and behaviour come later.
#pragma once

#include "gui/CComponent.h"

namespace gui {
class CFlash : public CComponent
{
public:
    CFlash(CComponent* parent, CSurfaceManager* surfaceMgr);
};
} // namespace gui
