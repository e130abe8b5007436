// CQelPLLightObject: a placed point, spot or soft-spot light. The world light
// manager adds and drops its engine light; the object fades its radius in and
// out around that, may lay a decal on the ground it lights, and may tint what
// stands in its range through the world light colour query.
#pragma once

#include "engine/RpLight.h"
#include "engine/types/RwMatrix.h"
#include "presentation/world/environment/QelWorldLightColor.h"
#include "presentation/world/terrain/QelWorldRpLightProxy.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLPlaced.h"

class CQelPLDecal;

struct SPLLightObjectCreateParam : public _SPLEntityCreateParam {
    int iLightType = 0;
    RwRGBAReal sColor{0.0f, 0.0f, 0.0f, 0.0f};
    RwV3d vRotate{0.0f, 0.0f, 0.0f};
    float fRadius = 0.0f;
    // Degrees.
    float fConeAngle = 0.0f;
    // Lights atomics and world sectors, fades and may carry a decal.
    int bRealLight = 0;
    int bDecal = 0;
    int bWorldLight = 0;
};

class CQelPLLightObject : public CQelPLPlaced<CQelPLAttach>, public CQelWorldRpLightProxy
{
public:
    static float s_fPLLightObjectIpTimeIn;
    static float s_fPLLightObjectIpTimeOut;
    static constexpr float kIdle = -999.0f;
    // Squared: lights farther than 300 from the camera leave the engine world.
    static constexpr float kNearSquared = 90000.0f;
    enum EFade { FADE_NONE = 0, FADE_IN = 1, FADE_OUT = 2 };

    CQelPLLightObject()
    {
        m_uiClassType = PLENTITY_LIGHT_OBJECT;
        m_uiLayer = 10;
        m_uiFlags = 0xF1;
    }
    ~CQelPLLightObject() override { Destroy(); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float) override { return 1; }
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override;
    void SetRotate(float fX, float fY, float fZ) override;
    void SetMatrix(RwMatrix& matrix) override;
    RwMatrix& GetMatrix() override;

    void OnUpdate(RpLight* pLight, float fElapsed) override;
    void OnRender(RpLight*) override {}
    void OnRequestRemoveRpLight(RpLight* pLight) override;
    void OnAddRpLight(RpLight* pLight) override;
    void OnRemoveRpLight(RpLight* pLight) override;

    int GetLightType() const { return m_iLightType; }
    int IsRealLight() const { return m_bRealLight; }
    const RwRGBAReal& GetColor() const { return m_Color; }
    float GetRadius() const { return m_fRadius; }
    float GetCurrentRadius() const { return m_fCurrentRadius; }
    float GetConeAngle() const { return m_fConeAngle; }
    int GetFadeState() const { return m_iFadeState; }
    RpLight* GetLight() const { return m_pLight; }
    CQelPLDecal* GetDecal() const { return m_pDecal; }
    int IsEnabledDecal() const { return m_pDecal != nullptr; }
    int IsEnabledWorldLight() const { return m_bWorldLight; }
    // The record's own flags, which a sector file written back keeps.
    int GetDecalFlag() const { return m_bDecalFlag; }
    int GetWorldLightFlag() const { return m_bWorldLightFlag; }
    // Within the radius (and a spot's cone): the light's colour blended towards *pIn's by distance / radius.
    bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pIn) const;

private:
    void SetTransform();
    void CreateDecal();
    void DeleteDecal();
    void UpdateDecalPoint();
    void UpdateDecalSoftSpot();
    bool IsSpot() const { return m_iLightType == LightSpot || m_iLightType == LightSoftSpot; }

    int m_iLightType = 0;
    int m_bRealLight = 0;
    RpLight* m_pLight = nullptr;
    RwRGBAReal m_Color{0.0f, 0.0f, 0.0f, 0.0f};
    RwV3d m_vRotation{0.0f, 0.0f, 0.0f};
    RwV3d m_vPosition{0.0f, 0.0f, 0.0f};
    float m_fCurrentRadius = 0.0f;
    float m_fFadeStartRadius = 0.0f;
    float m_fRadius = 0.0f;
    float m_fConeAngle = 0.0f;
    float m_fFadeTime = kIdle;
    int m_iFadeState = FADE_NONE;
    RwMatrix m_matParent{};
    CQelPLDecal* m_pDecal = nullptr;
    int m_bWorldLight = 0;
    int m_bDecalFlag = 0;
    int m_bWorldLightFlag = 0;
};
