// CQelPLWorldLight_Sphere: a spherical world light. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "engine/RpLight.h"
#include "presentation/QelWorldLightColor.h"

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLPlaced.h"
#include "presentation/QelPLWorldLightParam.h"

class CQelPLWorldLight_Sphere : public CQelPLPlaced<CQelPLEntity>
{
public:
    CQelPLWorldLight_Sphere()
    {
        m_uiClassType = PLENTITY_WORLD_LIGHT;
        m_uiLayer = 1;
        m_uiFlags = 0x40;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        const auto* pLight = static_cast<const _SPLWorldLightCreateParam*>(pParam);
        m_sColor = pLight->sColor;
        m_fRadius = pLight->fRadius;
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
    const RwRGBA& GetColor() const { return m_sColor; }
    float GetRadius() const { return m_fRadius; }
    // Inside the sphere: the light's colour at its centre going to *pIn's at its rim, clamped to 0..1.
    bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pIn) const
    {
        return pPos != nullptr && pOut != nullptr &&
               QelWorldLightBlend(GetPlacedPosition(), QelWorldLightReal(m_sColor), m_fRadius, *pPos, *pOut,
                                  static_cast<const RwRGBAReal*>(pIn));
    }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwRGBA m_sColor{0, 0, 0, 0};
    float m_fRadius = 0.0f;
};
