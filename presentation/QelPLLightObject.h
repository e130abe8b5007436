// CQelPLLightObject: a light object. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "engine/RpLight.h"
#include "presentation/QelWorldLightColor.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLPlaced.h"

// Stores the creation values of a light object and answers questions about its colour, radius and
// cone from that copy. Create places and turns the entity through its CQelPLPlaced base, and
// GetWorldLightColorf later combines the placed position with the stored colour and radius. Until
// Create gets a parameter, the colour is all zero and the radius is 0.
struct _SPLLightObjectCreateParam : public _SPLEntityCreateParam {
    int iLightType = 0;
    int iLightSetting = 0;
    RwV3d vRotate{0.0f, 0.0f, 0.0f};
    RwRGBAReal sColor{0.0f, 0.0f, 0.0f, 0.0f};
    float fRadius = 0.0f;
    // Degrees.
    float fConeAngle = 0.0f;
    int bDecal = 0;
    int bWorldLight = 0;
};

class CQelPLLightObject : public CQelPLPlaced<CQelPLAttach>
{
public:
    CQelPLLightObject()
    {
        m_uiClassType = PLENTITY_LIGHT_OBJECT;
        m_uiLayer = 10;
        m_uiFlags = QEL_PLEFLAG_ATTACH;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        // Without a parameter the call still returns 1 and leaves position, rotation and stored
        // values as they were.
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        // pParam must point to a _SPLLightObjectCreateParam, as the cast is not checked.
        m_sParam = *static_cast<const _SPLLightObjectCreateParam*>(pParam);
        // The position was taken above; the copy drops the pointer, which belongs to the caller
        // and may not outlive the call.
        m_sParam.pPos = nullptr;
        SetRotate(m_sParam.vRotate.x, m_sParam.vRotate.y, m_sParam.vRotate.z);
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
    int GetLightType() const { return m_sParam.iLightType; }
    int GetLightSetting() const { return m_sParam.iLightSetting; }
    const RwRGBAReal& GetColor() const { return m_sParam.sColor; }
    float GetRadius() const { return m_sParam.fRadius; }
    float GetConeAngle() const { return m_sParam.fConeAngle; }
    int IsEnabledDecal() const { return m_sParam.bDecal; }
    int IsEnabledWorldLight() const { return m_sParam.bWorldLight; }
    // Within the radius: the light's colour blended towards *pIn's by distance / radius.
    bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pIn) const
    {
        // A null pPos or pOut gives false before the blend is tried.
        return pPos != nullptr && pOut != nullptr &&
               QelWorldLightBlend(GetPlacedPosition(), m_sParam.sColor, m_sParam.fRadius, *pPos, *pOut,
                                  static_cast<const RwRGBAReal*>(pIn));
    }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    _SPLLightObjectCreateParam m_sParam;
};
