/*
 * Passes time on to a single weight blend that each SetData call builds anew; before the first
 * call there is no blend, so the weight reads 1 and the effect does not finish.
 */
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectAlphaBlend.h"

void CQelSobProxySystemEffectAlphaBlend::Update(float elapsed)
{
    if (m_pBlend)
        m_pBlend->Update(elapsed);
}

void CQelSobProxySystemEffectAlphaBlend::SetData(float weight, float lifeTime, int loop, int exceptDecoration)
{
    // Replaces any earlier blend, whose progress goes with it.
    m_pBlend = std::make_unique<CQelPLEntityAlphaWeightBlend>();
    m_pBlend->SetWeight(weight, lifeTime, loop);
    m_bExceptDecoration = exceptDecoration;
}

void CQelSobProxySystemEffectAlphaBlend::SetData(float startWeight, float endWeight, float blendTime, float lifeTime,
                                                 int loop, int exceptDecoration)
{
    m_pBlend = std::make_unique<CQelPLEntityAlphaWeightBlend>();
    m_pBlend->SetWeight(startWeight, endWeight, blendTime, lifeTime, loop);
    m_bExceptDecoration = exceptDecoration;
}
