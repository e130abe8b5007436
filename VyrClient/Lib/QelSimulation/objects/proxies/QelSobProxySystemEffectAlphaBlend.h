// An alpha weight over a proxy: held, or blended from a start to an end
// weight, for a life time unless it loops. The weights of all of a proxy's
// alpha blends multiply into its alpha.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffect.h"
#include "presentation/core/QelPLEntityAlphaWeightBlend.h"

#include <memory>

class CQelSobProxySystemEffectAlphaBlend : public CQelSobProxySystemEffect
{
public:
    CQelSobProxySystemEffectAlphaBlend() : CQelSobProxySystemEffect(SYSTEM_EFFECT_ALPHA_BLEND) {}

    void Update(float elapsed) override;
    int IsFinish() override { return m_pBlend ? m_pBlend->IsFinish() : 0; }
    int IsCalcWeightValue() override { return m_pBlend ? m_pBlend->IsCalcWeightValue() : 0; }

    void SetData(float weight, float lifeTime, int loop, int exceptDecoration);
    void SetData(float startWeight, float endWeight, float blendTime, float lifeTime, int loop, int exceptDecoration);
    float GetWeightValue() const { return m_pBlend ? m_pBlend->GetWeightValue() : 1.0f; }
    int IsExceptDecorationProxy() const { return m_bExceptDecoration; }

private:
    std::unique_ptr<CQelPLEntityAlphaWeightBlend> m_pBlend;
    int m_bExceptDecoration = 0;
};
