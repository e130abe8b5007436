// The option schema and factory of "particlebox" blocks.
#include "gui/CComponentType_ParticleBox.h"

#include "gui/widgets/CParticleBox.h"

namespace gui {
CComponentType_ParticleBox::CComponentType_ParticleBox() = default;

CComponent* CComponentType_ParticleBox::CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    return new CParticleBox(parent, surfaceMgr);
}
} // namespace gui
