// CSequenceShoreLineContainer: its frame steps and its textures.
#include "presentation/world/environment/CSequenceShoreLineContainer.h"

#include <cmath>

#include "presentation/core/QelPLResourceManager.h"

CSequenceShoreLineContainer::~CSequenceShoreLineContainer()
{
    for (RwTexture* texture : m_vecTexture)
        if (texture != nullptr)
            CQelPLResourceManager::GetInstance()->UnLoadTexture(texture);
}

void CSequenceShoreLineContainer::Update(float fElapsed)
{
    // No frames or no rate: nothing to play.
    // Departure [frame-count-bounded]: no step divides by a rate of 0 or takes a frame modulo 0.
    if (m_nFrameCount <= 0 || m_nFPS <= 0)
        return;
    m_fAccum += fElapsed - std::trunc(fElapsed);
    const float period = 1.0f / static_cast<float>(m_nFPS);
    int steps = 0;
    while (m_fAccum >= period) {
        m_fAccum -= period;
        ++steps;
    }
    m_nCurFrame = (m_nCurFrame + steps) % m_nFrameCount;
}
