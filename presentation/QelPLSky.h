// CQelPLSky: the sky dome. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLEntity.h"

class CQelPLSky : public CQelPLEntity
{
public:
    CQelPLSky()
    {
        m_uiClassType = PLENTITY_SKY;
        m_uiLayer = 3;
        m_uiFlags = 0x0;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        (void)pParam;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    // A lightning flash on the sky: its fade-in and fade-out times; the sky draws it.
    virtual void RunableLightning(float fFadeIn, float fFadeOut)
    {
        m_fLightningFadeIn = fFadeIn;
        m_fLightningFadeOut = fFadeOut;
        m_bLightning = 1;
    }
    int IsLightning() const { return m_bLightning; }
    float GetLightningFadeIn() const { return m_fLightningFadeIn; }
    float GetLightningFadeOut() const { return m_fLightningFadeOut; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    int m_bLightning = 0;
    float m_fLightningFadeIn = 0.0f;
    float m_fLightningFadeOut = 0.0f;
};
