// CQelPLLight: the world's light, one ambient and three directional engine
// lights that follow the field's light settings with three-second fades and
// darken with the night. Outdoors one directional light is used.
#pragma once

#include "core/RwsEventHandler.h"
#include "engine/RpLight.h"
#include "presentation/world/terrain/QelWorldRpLightProxy.h"
#include "presentation/core/QelPLEntity.h"

class CQelPLLight : public CQelPLEntity, public RWS::CEventHandler, public CQelWorldRpLightProxy
{
public:
    static constexpr int kDirectionals = 3;
    static constexpr float kFadeTime = 3.0f;
    static constexpr float kIdle = -999.0f;

    CQelPLLight()
    {
        m_uiClassType = PLENTITY_LIGHT;
        m_uiLayer = 1;
        m_uiFlags = 0x70;
    }
    ~CQelPLLight() override { Destroy(); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void HandleEvents(RWS::CMsg& msg) override;

    RpLight* GetAmbientLight() const { return m_pAmbient; }
    RpLight* GetDirectionalLight(int i) const { return m_apDirectional[i]; }
    const RwRGBAReal& GetAmbientColor() const { return m_AmbientColor; }
    const RwRGBAReal& GetDirectionalColor(int i) const { return m_aDirColor[i]; }
    const RwV3d& GetDirectionalAngle(int i) const { return m_avDirAngle[i]; }
    // The colours the lights show: the current ones darkened by the night.
    const RwRGBAReal& GetDisplayedAmbient() const { return m_AmbientShown; }
    const RwRGBAReal& GetDisplayedDirectional(int i) const { return m_aDirShown[i]; }

private:
    void UpdateAmbient();
    void UpdateDirectional();
    // True when the red, green and blue differ at 1/255.
    static bool ColorDiffers(const RwRGBAReal& a, const RwRGBAReal& b);
    static void Orient(RpLight* pLight, const RwV3d& angle);
    bool Outdoors() const;
    void FollowDirectional(int i, const RwRGBAReal& colour, const RwV3d& angle);

    RpLight* m_pAmbient = nullptr;
    RpLight* m_apDirectional[kDirectionals] = {};
    RwRGBAReal m_AmbientColor{0.0f, 0.0f, 0.0f, 0.0f};
    RwRGBAReal m_AmbientStart{0.0f, 0.0f, 0.0f, 0.0f};
    RwRGBAReal m_AmbientTarget{0.0f, 0.0f, 0.0f, 0.0f};
    RwRGBAReal m_aDirColor[kDirectionals] = {};
    RwRGBAReal m_aDirStart[kDirectionals] = {};
    RwRGBAReal m_aDirTarget[kDirectionals] = {};
    RwV3d m_avDirAngle[kDirectionals] = {{135.0f, 45.0f, 0.0f}, {135.0f, 45.0f, 0.0f}, {135.0f, 45.0f, 0.0f}};
    RwV3d m_avDirStart[kDirectionals] = {};
    RwV3d m_avDirTarget[kDirectionals] = {};
    float m_afDirTime[kDirectionals] = {kIdle, kIdle, kIdle};
    float m_fAmbientTime = kIdle;
    RwRGBAReal m_AmbientShown{0.0f, 0.0f, 0.0f, 0.0f};
    RwRGBAReal m_aDirShown[kDirectionals] = {};
    bool m_bLinked = false;
};
