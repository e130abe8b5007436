// CQelPLFog: the world's linear fog. It fades its colour and distances over
// three seconds to each new area's, darkens by the day/night level and sets
// the engine's fog every frame.
#pragma once

#include "core/RwsEventHandler.h"
#include "engine/types/RwRGBA.h"
#include "presentation/core/QelPLEntity.h"

class CQelPLFog : public CQelPLEntity, public RWS::CEventHandler
{
public:
    static constexpr float kFadeTime = 3.0f;
    static constexpr float kIdle = -999.0f;

    CQelPLFog() { Initialize(); }
    ~CQelPLFog() override;

    void Initialize();
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void HandleEvents(RWS::CMsg& msg) override;

    const RwRGBA& GetFogColor() const { return m_FogColor; }
    const RwRGBA& GetDisplayColor() const { return m_DisplayColor; }
    float GetFogNear() const { return m_fFogNear; }
    float GetFogFar() const { return m_fFogFar; }
    // The start and end the engine is given for the camera's clip distances.
    static void FogRange(float fNear, float fFar, float fCameraNear, float fCameraFar, float& fStart, float& fEnd);

private:
    void Unlink();

    int m_bLinked = 0;
    RwRGBA m_FogColor{255, 255, 255, 255};
    float m_fFogNear = 10.0f;
    float m_fFogFar = 456.0f;
    RwRGBA m_DisplayColor{255, 255, 255, 255};
    float m_fFadeTimer = kIdle; // seconds left; negative when no fade runs
    RwRGBA m_TargetColor{255, 255, 255, 255};
    float m_fTargetNear = 10.0f;
    float m_fTargetFar = 456.0f;
    RwRGBA m_StartColor{255, 255, 255, 255};
    float m_fStartNear = 10.0f;
    float m_fStartFar = 456.0f;
};
