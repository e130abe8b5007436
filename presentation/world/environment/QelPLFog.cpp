// CQelPLFog: the fog's fade, its night darkening and the engine's fog range.
#include "presentation/world/environment/QelPLFog.h"

#include <algorithm>

#include "core/QelCoreApi.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"

// Keeps the world's fog colour and distances and hands them to the engine. HandleEvents compares a
// world-effect message with the current values and stores a start, a target and a countdown.
// Update blends along that countdown and derives the night-darkened m_DisplayColor, and Render
// fits the distances to the camera and sets the fog state. This class ends that state only in
// Unlink, which Destroy and the destructor share.
CQelPLFog::~CQelPLFog()
{
    Unlink();
}

void CQelPLFog::Initialize()
{
    m_uiFlags = 0x30;
    m_uiClassType = PLENTITY_FOG;
    m_uiLayer = 2;
    m_FogColor = m_DisplayColor = {255, 255, 255, 255};
    m_fFogNear = 10.0f;
    m_fFogFar = 456.0f;
    m_fFadeTimer = kIdle;
}

int CQelPLFog::Create(const _SPLEntityCreateParam*)
{
    if (!m_bLinked)
        CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
    m_bLinked = 1;
    return 1;
}

void CQelPLFog::Unlink()
{
    EndLinearFogRenderState();
    // The flag keeps the destructor from unlinking a second time after Destroy.
    if (m_bLinked)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    m_bLinked = 0;
}

void CQelPLFog::Destroy()
{
    Unlink();
}

void CQelPLFog::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const auto& prop = *static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    const RwRGBA& c = prop.m_FogColor;
    // Distances compare as whole units, so a fraction alone starts no fade.
    if (m_FogColor.red == c.red && m_FogColor.green == c.green && m_FogColor.blue == c.blue &&
        static_cast<int>(m_fFogNear) == static_cast<int>(prop.m_fFogNear) &&
        static_cast<int>(m_fFogFar) == static_cast<int>(prop.m_fFogFar))
        return;
    m_fFadeTimer = kFadeTime;
    m_TargetColor = c;
    m_fTargetNear = prop.m_fFogNear;
    m_fTargetFar = prop.m_fFogFar;
    // The start is the undarkened colour; taking m_DisplayColor here would apply the night twice.
    m_StartColor = m_FogColor;
    m_fStartNear = m_fFogNear;
    m_fStartFar = m_fFogFar;
}

int CQelPLFog::Update(float)
{
    if (m_fFadeTimer >= 0.0f) {
        m_fFadeTimer -= g_GetElapsedTime();
        if (m_fFadeTimer < 0.0f) {
            m_fFadeTimer = kIdle;
            // The targets are copied, not blended to, so the fade ends on the exact values that
            // the next message is compared with.
            m_FogColor = m_TargetColor;
            m_fFogNear = m_fTargetNear;
            m_fFogFar = m_fTargetFar;
        } else {
            m_FogColor.red = RpQelWorldUInt8PropLerp(m_StartColor.red, m_TargetColor.red, m_fFadeTimer, kFadeTime);
            m_FogColor.green =
                RpQelWorldUInt8PropLerp(m_StartColor.green, m_TargetColor.green, m_fFadeTimer, kFadeTime);
            m_FogColor.blue = RpQelWorldUInt8PropLerp(m_StartColor.blue, m_TargetColor.blue, m_fFadeTimer, kFadeTime);
            m_fFogNear = RpQelWorldRealPropLerp(m_fStartNear, m_fTargetNear, m_fFadeTimer, kFadeTime);
            m_fFogFar = RpQelWorldRealPropLerp(m_fStartFar, m_fTargetFar, m_fFadeTimer, kFadeTime);
        }
    }
    // Derived anew from m_FogColor each frame; darkening m_FogColor itself would take the night
    // off again and again.
    m_DisplayColor = m_FogColor;
    const int iNight = CQelDNController::GetInstance()->GetLevel();
    API_PL_8BColorClamp(&m_DisplayColor.red, -iNight);
    API_PL_8BColorClamp(&m_DisplayColor.green, -iNight);
    API_PL_8BColorClamp(&m_DisplayColor.blue, -iNight);
    return 1;
}

// Fits the fog to the camera's view, so that it closes before a short far plane cuts the world
// off. With clip planes at 1 and 400, a fog of 200 to 456 is pulled in: fPulled is 63, so it
// starts at 64, and it ends at 1 + 375 = 376. With the far plane at 512, a fog of 10 to 456 starts
// at 50, because A is only 11, and ends at 456.
void CQelPLFog::FogRange(float fNear, float fFar, float fCameraNear, float fCameraFar, float& fStart, float& fEnd)
{
    const float fPulled = fNear - 512.0f + (fCameraFar - 25.0f);
    const float A = fCameraNear + (fPulled > 50.0f ? fPulled : std::min(fNear, 50.0f));
    fStart = A < 50.0f ? 50.0f : std::min(A, fNear);
    const float B = fCameraNear + std::min(fCameraFar - 25.0f, fFar);
    fEnd = B < 50.0f ? 50.0f : std::min(B, fFar);
}

int CQelPLFog::Render()
{
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr)
        return 1;
    float fStart = 0.0f, fEnd = 0.0f;
    FogRange(m_fFogNear, m_fFogFar, pCamera->nearPlane, pCamera->farPlane, fStart, fEnd);
    // Packed as alpha, red, green, blue from the top byte down: 10, 20, 30 becomes 0xFF0A141E.
    const unsigned int uiColor = 0xFF000000u | static_cast<unsigned int>(m_DisplayColor.red) << 16 |
                                 static_cast<unsigned int>(m_DisplayColor.green) << 8 | m_DisplayColor.blue;
    BegLinearFogRenderState(uiColor, fStart, fEnd);
    return 1;
}
