// A scale a proxy grows or shrinks to over a duration, from the scale it had
// when the effect began; it ends exactly at its target.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffect.h"

class CQelSobProxySystemEffectScale : public CQelSobProxySystemEffect
{
public:
    CQelSobProxySystemEffectScale() : CQelSobProxySystemEffect(SYSTEM_EFFECT_SCALE) {}

    void Update(float elapsed) override;
    int IsFinish() override { return m_bFinish; }
    int IsCalcWeightValue() override { return m_bChanged; }

    void SetData(float startScale, float targetScale, float duration);
    float GetWeightValue() const { return m_fWeight; }

private:
    float m_fWeight = 1.0f;
    float m_fStart = 1.0f;
    float m_fTarget = 1.0f;
    float m_fDuration = 0.0f;
    float m_fElapsed = 0.0f;
    int m_bFinish = 0;
    int m_bChanged = 0;
};
