// CQelFieldColorManager: the colour the field underfoot tints the world with,
// as floating-point RGBA in 0..1, faded over three seconds to each new area's.
#pragma once

#include "core/RwsEventHandler.h"
#include "engine/types/RwRGBA.h"
#include "presentation/world/terrain/QelWorldSingleInstance.h"

class CQelFieldColorManager : public CQelWorldSingleInstance<CQelFieldColorManager>, public RWS::CEventHandler
{
public:
    static constexpr float kFadeTime = 3.0f;

    int Create();
    void Update(float fElapsed);
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    const RwRGBAReal& GetFieldColorf() const { return m_Color; }
    bool IsFading() const { return m_fFade != 0.0f; }
    ~CQelFieldColorManager() override;

private:
    int m_bCreated = 0;
    RwRGBAReal m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    RwRGBAReal m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    RwRGBAReal m_TargetColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_fFade = 0.0f; // 1 while fading
    float m_fFadeTime = kFadeTime;
    float m_fElapsed = 0.0f;
};
