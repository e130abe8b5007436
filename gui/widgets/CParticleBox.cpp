// The public particle box: disabled for input, forwarding to its implementation.
#include "gui/widgets/CParticleBox.h"

#include "gui/widgets/CParticleBox_Generic.h"

namespace gui {
CParticleBox::CParticleBox(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CParticleBox_Generic>(this))
{
    Enable(false);
}

CParticleBox::~CParticleBox()
{
    m_pImpl.reset();
}

void CParticleBox::Load(const char* group)
{
    m_pImpl->Load(group);
}

void CParticleBox::Play(int loop)
{
    m_pImpl->Play(loop);
}

void CParticleBox::Update(float elapsed)
{
    m_pImpl->Update(elapsed);
}
} // namespace gui
