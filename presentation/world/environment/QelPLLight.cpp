// CQelPLLight: a black light leaves the engine world at the end of its fade
// and comes back with the next change that makes it differ.
#include "presentation/world/environment/QelPLLight.h"

#include <algorithm>

#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/environment/QelWorldLightColor.h"
#include "presentation/world/terrain/QelWorldRpLightManager.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"

namespace qelpllight_detail {

// Fades an ambient light and a set of directional lights towards each area's values and moves them
// in and out of the engine world. Create makes them and hands them to the light manager.
// HandleEvents stores a start, a target and a countdown for what has changed and asks for that
// light again. Update runs the countdowns, takes out a light that ended black and sets the
// darkened colours. The manager returned here can be null, so it is tested before each request.
CQelWorldRpLightManager* Lights()
{
    return CQelWorldRpLightManager::GetInstance();
}

// Cuts the fraction and does not clamp: 0.5 gives 127 and 2.0 gives 510, so two colours brighter
// than 1 can still be told apart.
int UnclampedByte(float f)
{
    return static_cast<int>(f * 255.0f);
}

} // namespace qelpllight_detail

using namespace qelpllight_detail;

// Expects a new or destroyed object, since it links and stores lights without looking for old
// ones. A light that cannot be made stays null and the call still returns 1, so the later code
// tests each pointer.
int CQelPLLight::Create(const _SPLEntityCreateParam*)
{
    CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
    m_bLinked = true;
    m_pAmbient = RpLightCreate(LightAmbient);
    if (m_pAmbient == nullptr) {
        RWS_ASSERT(false, "Light create failed.");
    } else {
        RpLightSetColor(m_pAmbient, &m_AmbientColor);
        if (CQelWorldRpLightManager* pLights = Lights())
            pLights->RequestCreateRpLight(m_pAmbient, this);
    }
    for (int i = 0; i < kDirectionals; ++i) {
        RpLight* pLight = RpLightCreate(LightDirectional);
        m_apDirectional[i] = pLight;
        if (pLight == nullptr) {
            RWS_ASSERT(false, "Light create failed.");
            continue;
        }
        RpLightSetColor(pLight, &m_aDirColor[i]);
        // A directional light takes its direction from its frame; the ambient light needs none.
        RwFrame* pFrame = RwFrameCreate();
        if (pFrame == nullptr) {
            RWS_ASSERT(false, "Frame create failed.");
        } else {
            // The frame has to be attached first, because Orient reaches it through the light.
            RpLightSetFrame(pLight, pFrame);
            Orient(pLight, m_avDirAngle[i]);
        }
        if (CQelWorldRpLightManager* pLights = Lights())
            pLights->RequestCreateRpLight(pLight, this);
    }
    return 1;
}

void CQelPLLight::Destroy()
{
    if (m_bLinked)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    m_bLinked = false;
    // Pointers to the members, so that the loop can set each member itself to null and a second
    // Destroy finds nothing.
    for (RpLight** ppLight : {&m_pAmbient, &m_apDirectional[0], &m_apDirectional[1], &m_apDirectional[2]}) {
        RpLight*& pLight = *ppLight;
        if (pLight == nullptr)
            continue;
        // The manager lets go of the light before it is freed, so it is not left holding a dead
        // pointer.
        if (CQelWorldRpLightManager* pLights = Lights())
            pLights->RequestDestroyRpLight(pLight);
        if (RwFrame* pFrame = RpLightGetFrame(pLight)) {
            // Detached before it is destroyed, so the light does not refer to a freed frame.
            RpLightSetFrame(pLight, nullptr);
            RwFrameDestroy(pFrame);
        }
        RpLightDestroy(pLight);
        pLight = nullptr;
    }
}

bool CQelPLLight::ColorDiffers(const RwRGBAReal& a, const RwRGBAReal& b)
{
    return UnclampedByte(a.red) != UnclampedByte(b.red) || UnclampedByte(a.green) != UnclampedByte(b.green) ||
           UnclampedByte(a.blue) != UnclampedByte(b.blue);
}

// The x turn replaces the old rotation, so the angles are absolute and repeated calls do not add
// up; the y turn is then applied after it. The z angle has no effect here.
void CQelPLLight::Orient(RpLight* pLight, const RwV3d& angle)
{
    RwFrame* pFrame = pLight != nullptr ? RpLightGetFrame(pLight) : nullptr;
    if (pFrame == nullptr)
        return;
    const RwV3d xAxis{1.0f, 0.0f, 0.0f}, yAxis{0.0f, 1.0f, 0.0f};
    RwFrameRotate(pFrame, &xAxis, angle.x, CombineReplace);
    RwFrameRotate(pFrame, &yAxis, angle.y, CombinePostConcat);
    RwFrameUpdateObjects(pFrame);
}

// Without a scene manager this is false, and all the directional lights are used.
bool CQelPLLight::Outdoors() const
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    return pScene != nullptr && pScene->GetActiveWorldType() == AW_HEIGHTFIELD;
}

void CQelPLLight::FollowDirectional(int i, const RwRGBAReal& colour, const RwV3d& angle)
{
    const RwV3d& now = m_avDirAngle[i];
    const auto whole = [](float f) { return static_cast<int>(f); };
    // Angles compare as whole degrees cut towards zero: 10.2 and 10.9 count as equal, and so do
    // -0.5 and 0.5.
    if (!ColorDiffers(m_aDirColor[i], colour) && whole(now.x) == whole(angle.x) && whole(now.y) == whole(angle.y) &&
        whole(now.z) == whole(angle.z))
        return;
    m_afDirTime[i] = kFadeTime;
    m_aDirStart[i] = m_aDirColor[i];
    m_aDirTarget[i] = colour;
    m_avDirStart[i] = now;
    m_avDirTarget[i] = angle;
    // A light that ended black was taken out of the world, so it has to be back in before its new
    // fade can show.
    if (CQelWorldRpLightManager* pLights = Lights(); pLights != nullptr && m_apDirectional[i] != nullptr)
        pLights->RequestAddRpLight(m_apDirectional[i], this);
}

void CQelPLLight::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const auto& prop = *static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    const RwRGBAReal ambient = prop.m_AmbientColor;
    if (ColorDiffers(m_AmbientColor, ambient)) {
        m_fAmbientTime = kFadeTime;
        m_AmbientStart = m_AmbientColor;
        m_AmbientTarget = ambient;
        // Asked for at the start of the fade, since an earlier fade to black may have taken the
        // ambient light out.
        if (CQelWorldRpLightManager* pLights = Lights(); pLights != nullptr && m_pAmbient != nullptr)
            pLights->RequestAddRpLight(m_pAmbient, this);
    }
    for (int i = 0; i < kDirectionals; ++i) {
        const RwRGBAReal colour = prop.m_aDirLightColor[i];
        const RwV3d angle = prop.m_avDirLightAngle[i];
        FollowDirectional(i, colour, angle);
        // The outdoor field world is lit by the ambient and one directional light.
        if (Outdoors()) {
            // Outdoors the loop ends in its first pass: light 0 has just been followed, the others
            // leave the world, and their stored colours and angles stay as they were.
            if (CQelWorldRpLightManager* pLights = Lights())
                for (int j = 1; j < kDirectionals; ++j)
                    if (m_apDirectional[j] != nullptr)
                        pLights->RequestRemoveRpLight(m_apDirectional[j]);
            return;
        }
    }
}

int CQelPLLight::Update(float)
{
    UpdateAmbient();
    UpdateDirectional();
    return 1;
}

void CQelPLLight::UpdateAmbient()
{
    if (m_fAmbientTime >= 0.0f) {
        m_fAmbientTime -= g_GetElapsedTime();
        if (m_fAmbientTime < 0.0f) {
            // kIdle has to be negative, or the test above would take the finished fade for a
            // running one.
            m_fAmbientTime = kIdle;
            m_AmbientColor = m_AmbientTarget;
            // The exact comparison with 0 works because the target was copied, not blended to. A
            // light is taken out only here, at the end, as it still shines while fading down.
            if (m_AmbientColor.red == 0.0f && m_AmbientColor.green == 0.0f && m_AmbientColor.blue == 0.0f)
                if (CQelWorldRpLightManager* pLights = Lights(); pLights != nullptr && m_pAmbient != nullptr)
                    pLights->RequestRemoveRpLight(m_pAmbient);
        } else {
            m_AmbientColor.red =
                RpQelWorldRealPropLerp(m_AmbientStart.red, m_AmbientTarget.red, m_fAmbientTime, kFadeTime);
            m_AmbientColor.green =
                RpQelWorldRealPropLerp(m_AmbientStart.green, m_AmbientTarget.green, m_fAmbientTime, kFadeTime);
            m_AmbientColor.blue =
                RpQelWorldRealPropLerp(m_AmbientStart.blue, m_AmbientTarget.blue, m_fAmbientTime, kFadeTime);
        }
    }
    // The darkened colour goes into a copy, so m_AmbientColor stays a clean start for the next
    // fade. This runs without a fade too, so that a change in the darkening reaches the light.
    m_AmbientShown = QelWorldLightDarkened(m_AmbientColor);
    if (m_pAmbient != nullptr)
        RpLightSetColor(m_pAmbient, &m_AmbientShown);
}

void CQelPLLight::UpdateDirectional()
{
    // Outdoors the countdowns of the other lights stand still and go on once the world type
    // changes.
    const int count = Outdoors() ? 1 : kDirectionals;
    for (int i = 0; i < count; ++i) {
        if (m_afDirTime[i] >= 0.0f) {
            m_afDirTime[i] -= g_GetElapsedTime();
            RwRGBAReal& c = m_aDirColor[i];
            RwV3d& a = m_avDirAngle[i];
            if (m_afDirTime[i] < 0.0f) {
                m_afDirTime[i] = kIdle;
                c = m_aDirTarget[i];
                a = m_avDirTarget[i];
                if (c.red == 0.0f && c.green == 0.0f && c.blue == 0.0f)
                    if (CQelWorldRpLightManager* pLights = Lights();
                        pLights != nullptr && m_apDirectional[i] != nullptr)
                        pLights->RequestRemoveRpLight(m_apDirectional[i]);
            } else {
                const float t = m_afDirTime[i];
                const auto lerp = [t](float from, float to) { return RpQelWorldRealPropLerp(from, to, t, kFadeTime); };
                c.red = lerp(m_aDirStart[i].red, m_aDirTarget[i].red);
                c.green = lerp(m_aDirStart[i].green, m_aDirTarget[i].green);
                c.blue = lerp(m_aDirStart[i].blue, m_aDirTarget[i].blue);
                // Angles run straight: a negative one is a direction, not a level to hold at 0.
                // Departure [light-angles-turn-straight]: a directional light's angles fade linearly, where the
                // design blends them as levels, which holds any fade from or to a negative angle at 0 until it ends.
                const float done = 1.0f - t / kFadeTime;
                // With a quarter of the time left, done is 0.75, so a turn from -40 to 20 stands
                // at -40 + 60 * 0.75 = 5.
                const auto turn = [done](float from, float to) { return from + (to - from) * done; };
                a.x = turn(m_avDirStart[i].x, m_avDirTarget[i].x);
                a.y = turn(m_avDirStart[i].y, m_avDirTarget[i].y);
                a.z = turn(m_avDirStart[i].z, m_avDirTarget[i].z);
            }
            // Inside the fade branch, so the frame is turned only while the angles move; the last
            // step, which copies the target, is included.
            Orient(m_apDirectional[i], a);
        }
        // Darkened into a copy for the same reason as the ambient colour.
        m_aDirShown[i] = QelWorldLightDarkened(m_aDirColor[i]);
        if (m_apDirectional[i] != nullptr)
            RpLightSetColor(m_apDirectional[i], &m_aDirShown[i]);
    }
}
