// CQelPLWorldLight_Box: a box-shaped world light. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "engine/RpLight.h"
#include "presentation/QelWorldLightColor.h"

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLPlaced.h"
#include "presentation/QelPLWorldLightParam.h"

class CQelPLWorldLight_Box : public CQelPLPlaced<CQelPLEntity>
{
public:
    CQelPLWorldLight_Box()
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
        SetRotate(pLight->vRotate.x, pLight->vRotate.y, pLight->vRotate.z);
        SetScaleVector(pLight->vScale);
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
    // Inside the box (of size the scale vector, turned by the rotation in degrees about x, y, z): its own colour.
    bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void*) const
    {
        if (pPos == nullptr || pOut == nullptr ||
            !QelWorldLightInBox(GetPlacedPosition(), *GetRotate(), *GetScaleVector(), *pPos))
            return false;
        *pOut = QelWorldLightReal(m_sColor);
        return true;
    }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwRGBA m_sColor{0, 0, 0, 0};
};
