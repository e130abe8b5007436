// The component type of "particlebox" blocks: creates a CParticleBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_ParticleBox : public CComponentType_Component
{
public:
    CComponentType_ParticleBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
