// The particlebox widget's construction.
#include "gui/CParticleBox.h"

namespace gui {
CParticleBox::CParticleBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr) {}
} // namespace gui
