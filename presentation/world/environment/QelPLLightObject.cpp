// CQelPLLightObject: the manager drives the radius fades through the proxy
// callbacks; a light that is not real lights nothing and never fades.
#include "presentation/world/environment/QelPLLightObject.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/RpWorldObject.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/QelCollisionQuery.h"
#include "presentation/world/terrain/QelWorldRpLightManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/effects/entities/QelPLDecal.h"

// Both are in seconds. The fade time is loaded from one of these and counted down in OnUpdate,
// which also hands the same value to the interpolation as the full length, so changing one while a
// fade runs makes the radius jump.
float CQelPLLightObject::s_fPLLightObjectIpTimeIn = 0.5f;
float CQelPLLightObject::s_fPLLightObjectIpTimeOut = 0.25f;

namespace qelpllightobject_detail {

constexpr float kPi = 3.14159265f;

CQelWorldRpLightManager* Manager()
{
    return CQelWorldRpLightManager::GetInstance();
}

unsigned char Byte(float f)
{
    // The clamp comes before the cast because converting a float outside the byte's range is
    // undefined. The fraction is dropped, so 0.5 gives 127.
    return static_cast<unsigned char>(std::clamp(f, 0.0f, 1.0f) * 255.0f);
}

RwV3d Sub(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Length(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The angle in radians between two directions; 0 for a zero-length one.
float Between(const RwV3d& a, const RwV3d& b)
{
    const float la = Length(a), lb = Length(b);
    if (la == 0.0f || lb == 0.0f)
        return 0.0f;
    const float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the cosine of two parallel vectors slightly past 1, where acos would
    // return NaN.
    return std::acos(std::clamp(c, -1.0f, 1.0f));
}

// The ground's first hit on the segment from a to b.
bool Pick(const RwV3d& a, const RwV3d& b, RwV3d& hit)
{
    RwLine line{a, b};
    _SWorldCharIntersectionData data{};
    // On a miss the hit is left unwritten, so callers must test the result before reading it.
    if (!Collision_WorldIntersectionWorldSector(line, data))
        return false;
    hit = data.vCollPos;
    return true;
}

} // namespace qelpllightobject_detail

using namespace qelpllightobject_detail;

int CQelPLLightObject::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr)
        return 1;
    const auto& record = *static_cast<const SPLLightObjectCreateParam*>(pParam);
    m_iLightType = record.iLightType;
    m_bRealLight = record.bRealLight;
    m_bWorldLight = record.bWorldLight;
    // This and m_bWorldLightFlag keep the record's values as given, while m_bWorldLight is cleared
    // below for a light that is not real.
    m_bDecalFlag = record.bDecal;
    m_bWorldLightFlag = record.bWorldLight;
    m_Color = record.sColor;
    m_fRadius = record.fRadius;
    m_fConeAngle = record.fConeAngle;
    rwMatrixSetIdentity(&m_matParent);
    m_vPosition = record.pPos != nullptr ? *record.pPos : RwV3d{0.0f, 0.0f, 0.0f};
    m_vRotation = record.vRotate;
    // The base versions only take the placement here; the overrides would also run SetTransform,
    // which has no frame to write yet.
    CQelPLPlaced<CQelPLAttach>::SetPosition(&m_vPosition);
    CQelPLPlaced<CQelPLAttach>::SetRotate(m_vRotation.x, m_vRotation.y, m_vRotation.z);
    // Engine lights come from the started engine's pools.
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSSTARTED)
        return 1;
    m_pLight = RpLightCreate(m_iLightType);
    if (m_pLight == nullptr) {
        RWS_ASSERT(false, "Light create failed.");
        return 1;
    }
    m_fFadeStartRadius = m_fCurrentRadius;
    RpLightSetRadius(m_pLight, m_fRadius);
    // The record holds degrees and the engine light takes radians: 90 becomes about 1.571.
    RpLightSetConeAngle(m_pLight, m_fConeAngle / 180.0f * kPi);
    RpLightSetColor(m_pLight, &m_Color);
    RwFrame* pFrame = RwFrameCreate();
    if (pFrame == nullptr) {
        RWS_ASSERT(false, "Frame create failed.");
    } else {
        RwFrameSetIdentity(pFrame);
        RpLightSetFrame(m_pLight, pFrame);
    }
    // The frame is placed before the light is registered, since OnUpdate measures the camera
    // distance from the frame's position.
    SetTransform();
    CQelWorldRpLightManager* pLights = Manager();
    if (pLights != nullptr)
        pLights->RequestDestroyRpLight(m_pLight);
    if (m_bRealLight) {
        m_pLight->object.object.objectFlags = LightLightsAtomics | LightLightsWorld;
    } else {
        // With no object flags the engine light reaches neither atomics nor world sectors. It is
        // still registered below, but the add and remove callbacks return early for it, so no fade
        // ever starts.
        DeleteDecal();
        m_bWorldLight = 0;
        m_pLight->object.object.objectFlags = 0;
        RpLightSetRadius(m_pLight, m_fRadius);
    }
    if (pLights != nullptr)
        pLights->RequestCreateRpLight(m_pLight, this);
    if (record.bDecal && m_bRealLight)
        CreateDecal();
    return 1;
}

void CQelPLLightObject::Destroy()
{
    if (m_pLight != nullptr) {
        // The manager lets go while the pointer is still valid, and the frame is detached before
        // it is freed so that the light never refers to a dead frame. Clearing m_pLight makes a
        // second call harmless, as when the destructor follows an explicit Destroy.
        if (CQelWorldRpLightManager* pLights = Manager())
            pLights->RequestDestroyRpLight(m_pLight);
        if (RwFrame* pFrame = RpLightGetFrame(m_pLight)) {
            RpLightSetFrame(m_pLight, nullptr);
            RwFrameDestroy(pFrame);
        }
        RpLightDestroy(m_pLight);
        m_pLight = nullptr;
    }
    DeleteDecal();
}

void CQelPLLightObject::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_vPosition = *pPos;
    CQelPLPlaced<CQelPLAttach>::SetPosition(pPos);
    SetTransform();
}

void CQelPLLightObject::SetRotate(float fX, float fY, float fZ)
{
    m_vRotation = RwV3d{fX, fY, fZ};
    CQelPLPlaced<CQelPLAttach>::SetRotate(fX, fY, fZ);
    SetTransform();
}

void CQelPLLightObject::SetMatrix(RwMatrix& matrix)
{
    // The matrix is stored even when nothing is attached, but SetTransform applies it only while
    // there is an attach parent.
    m_matParent = matrix;
    SetTransform();
}

RwMatrix& CQelPLLightObject::GetMatrix()
{
    // One identity is shared by all light objects without a frame, so callers must treat the
    // result as read-only in that case.
    static RwMatrix identity = [] {
        RwMatrix m{};
        rwMatrixSetIdentity(&m);
        return m;
    }();
    RwFrame* pFrame = m_pLight != nullptr ? RpLightGetFrame(m_pLight) : nullptr;
    return pFrame != nullptr ? *RwFrameGetMatrix(pFrame) : identity;
}

// Rebuilds the frame's matrix from the stored angles, in degrees, and the position, then refits
// the decal. It first works out the axes for pitch and roll, then composes the rotations about
// them.
void CQelPLLightObject::SetTransform()
{
    RwFrame* pFrame = m_pLight != nullptr ? RpLightGetFrame(m_pLight) : nullptr;
    if (pFrame == nullptr)
        return;
    const float pitch = m_vRotation.x, yaw = m_vRotation.y, roll = m_vRotation.z;
    const RwV3d worldY{0.0f, 1.0f, 0.0f}, worldZ{0.0f, 0.0f, 1.0f};
    RwMatrix r;
    RwV3d x{1.0f, 0.0f, 0.0f}, z{0.0f, 0.0f, 1.0f};
    RwMatrixRotate(&r, &worldY, yaw, CombineReplace);
    RwV3dTransformVector(&x, &x, &r);
    RwV3dTransformVector(&z, &z, &r);
    RwMatrixRotate(&r, &x, pitch, CombineReplace);
    RwV3dTransformVector(&z, &z, &r);
    // The roll turns both axes about the world's z before they carry the pitch and the roll.
    RwMatrixRotate(&r, &worldZ, roll, CombineReplace);
    // With yaw 0 and roll 90, x ends up along the world's y axis, so the pitch below turns the
    // light about the vertical. Changing the order of these steps changes how lights with a roll
    // are aimed.
    RwV3dTransformVector(&x, &x, &r);
    RwV3dTransformVector(&z, &z, &r);
    RwMatrix m;
    RwMatrixRotate(&m, &worldY, yaw, CombineReplace);
    RwMatrixRotate(&m, &x, pitch, CombinePostConcat);
    RwMatrixRotate(&m, &z, roll, CombinePostConcat);
    // The translation is appended last, so the rotations do not swing the position around the
    // origin.
    RwMatrixTranslate(&m, &m_vPosition, CombinePostConcat);
    RwMatrix* pOut = RwFrameGetMatrix(pFrame);
    if (GetAttachParent() != nullptr)
        RwMatrixMultiply(pOut, &m, &m_matParent);
    else
        *pOut = m;
    // Marks the frame as changed; without it the engine would go on using the old world matrix for
    // the light.
    RwFrameUpdateObjects(pFrame);
    if (m_pDecal == nullptr)
        return;
    // A light outside the engine world lights nothing, so its decal is hidden and the ground tests
    // are skipped.
    if (RpLightGetWorld(m_pLight) == nullptr) {
        m_pDecal->SetVisible(0);
        return;
    }
    if (m_iLightType == LightPoint)
        UpdateDecalPoint();
    else if (IsSpot())
        UpdateDecalSoftSpot();
}

void CQelPLLightObject::CreateDecal()
{
    // Dropping the old decal first keeps it to one per light, even for a type that gets none.
    DeleteDecal();
    if (m_iLightType != LightPoint && !IsSpot())
        return;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    SPLDecalParam param;
    param.strTexture = "light_decal.png";
    param.strTexturePath = ".\\texture\\verav\\light\\";
    param.vSize = RwV3d{1.0f, 1.0f, 1.0f};
    param.fScale = 1.0f;
    param.fVisibleDistance = kNearSquared;
    param.fYOffset = 0.01f;
    param.iAddressMode = 3;
    param.uiDecalFlags = 0x200000;
    param.bPatchCheck = 1;
    m_pDecal = pScene != nullptr
                   ? dynamic_cast<CQelPLDecal*>(pScene->CreateEntity(PLENTITY_WORLD_DECAL, "NULL", &param))
                   : nullptr;
    if (m_pDecal == nullptr) {
        RWS_ASSERT(false, "entity create failed.");
        return;
    }
    m_pDecal->SetAlphaBlend(1, 5, 6);
    m_pDecal->SetColor(Byte(m_Color.red), Byte(m_Color.green), Byte(m_Color.blue));
}

void CQelPLLightObject::DeleteDecal()
{
    if (m_pDecal == nullptr)
        return;
    // The scene manager owns the entity, so it is deleted there and only the pointer is cleared
    // here.
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->DeleteEntity(m_pDecal);
    m_pDecal = nullptr;
}

void CQelPLLightObject::UpdateDecalPoint()
{
    RwFrame* pFrame = RpLightGetFrame(m_pLight);
    const RwV3d p = RwFrameGetMatrix(pFrame)->pos;
    // This is the engine light's present radius, which follows the fade, not the full m_fRadius.
    const float r = m_pLight->radius;
    RwV3d hit;
    if (!Pick(p, RwV3d{p.x, p.y - r, p.z}, hit)) {
        m_pDecal->SetVisible(0);
        return;
    }
    m_pDecal->SetVisible(1);
    m_pDecal->SetPosition(&hit);
    // This equals 2 * (2r - height above the ground). With r = 5 and the ground 3 below, the size
    // is 14; at the full reach of 5 it is 10.
    const float s = 2.0f * (r - ((p.y - r) - hit.y));
    m_pDecal->SetSize(s, s);
}

void CQelPLLightObject::UpdateDecalSoftSpot()
{
    const RwMatrix& m = *RwFrameGetMatrix(RpLightGetFrame(m_pLight));
    const float theta = RpLightGetConeAngle(m_pLight), r = m_pLight->radius;
    RwV3d lo{FLT_MAX, FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    // Six rays, 60 degrees apart, run along the cone's edge, each of length r and leaning theta
    // from the axis. Aimed straight down from 3 above flat ground with theta at 45 degrees and
    // right along x, they span 6 in x but about 5.2 in z, because no ray lies along up.
    for (int k = 0; k <= 10; k += 2) {
        const float phi = static_cast<float>(k) * kPi / 6.0f;
        const float a = r * std::sin(theta) * std::cos(phi), b = r * std::sin(theta) * std::sin(phi);
        const float c = r * std::cos(theta);
        const RwV3d end{m.pos.x + m.right.x * a + m.up.x * b + m.at.x * c,
                        m.pos.y + m.right.y * a + m.up.y * b + m.at.y * c,
                        m.pos.z + m.right.z * a + m.up.z * b + m.at.z * c};
        RwV3d hit;
        // One ray without ground hides the decal, as the box around the remaining hits would not
        // cover the whole lit patch.
        if (!Pick(m.pos, end, hit)) {
            m_pDecal->SetVisible(0);
            return;
        }
        lo = RwV3d{std::min(lo.x, hit.x), std::min(lo.y, hit.y), std::min(lo.z, hit.z)};
        hi = RwV3d{std::max(hi.x, hit.x), std::max(hi.y, hit.y), std::max(hi.z, hit.z)};
    }
    m_pDecal->SetVisible(1);
    const RwV3d centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
    m_pDecal->SetPosition(&centre);
    m_pDecal->SetSize(hi.x - lo.x, hi.z - lo.z);
}

void CQelPLLightObject::OnUpdate(RpLight* pLight, float fElapsed)
{
    if (m_pLight == nullptr)
        return;
    CQelWorldRpLightManager* pLights = Manager();
    const RwV3d at = RwFrameGetMatrix(RpLightGetFrame(m_pLight))->pos;
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pCameraFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    // Without a camera the light is neither added nor removed, but a running fade and the colour
    // still advance.
    if (pCameraFrame != nullptr) {
        const RwV3d toCamera = Sub(RwFrameGetLTM(pCameraFrame)->pos, at);
        const float d2 = toCamera.x * toCamera.x + toCamera.y * toCamera.y + toCamera.z * toCamera.z;
        if (d2 < kNearSquared) {
            float b = m_fRadius * m_fRadius;
            // A spot weighs by how far its axis turns from the camera; a cone of 0 weighs nothing.
            if (IsSpot()) {
                const float alpha = Between(RwFrameGetMatrix(RpLightGetFrame(m_pLight))->at, toCamera) * 180.0f / kPi;
                b = m_fConeAngle > 0.0f ? b * (m_fConeAngle - alpha) / m_fConeAngle : 0.0f;
            }
            // The value is smaller for near and wide lights. A radius of 10 at distance 20 gives
            // 400 - 100 = 300. A spot with a 60 degree cone turned 30 degrees away gives 400 - 50
            // = 350; beyond the cone b is negative and the value exceeds the squared distance.
            SetLightValue(d2 - b);
            if (pLights != nullptr)
                pLights->RequestAddRpLight(m_pLight, this);
        } else if (pLights != nullptr) {
            pLights->RequestRemoveRpLight(m_pLight);
        }
    }
    // The fade time counts down the seconds left; the negative kIdle means no fade is running.
    if (m_fFadeTime >= 0.0f) {
        m_fFadeTime -= fElapsed;
        if (m_fFadeTime < 0.0f) {
            m_fFadeTime = kIdle;
            // The last step sets the exact end radius, whatever the frame time overshot.
            m_fCurrentRadius = m_iFadeState == FADE_IN ? m_fRadius : 0.0f;
            // A light that has shrunk to nothing, or has no radius to grow to, asks to leave the
            // engine world.
            if ((m_iFadeState != FADE_IN || m_fRadius == 0.0f) && pLights != nullptr)
                pLights->RequestRemoveRpLight(m_pLight);
        } else if (m_iFadeState == FADE_OUT) {
            m_fCurrentRadius = RpQelWorldRealPropLerp(m_fFadeStartRadius, 0.0f, m_fFadeTime, s_fPLLightObjectIpTimeOut);
        } else if (m_iFadeState == FADE_IN) {
            m_fCurrentRadius =
                RpQelWorldRealPropLerp(m_fFadeStartRadius, m_fRadius, m_fFadeTime, s_fPLLightObjectIpTimeIn);
        }
        RpLightSetRadius(m_pLight, m_fCurrentRadius);
    }
    // The shown colour is derived afresh from m_Color, so the darkening does not build up from
    // update to update.
    const RwRGBAReal shown = QelWorldLightDarkened(m_Color);
    RpLightSetColor(m_pLight, &shown);
    (void)pLight;
}

void CQelPLLightObject::OnAddRpLight(RpLight*)
{
    // The state stays FADE_IN after the fade ends, so repeated adds do not restart it.
    if (!m_bRealLight || m_iFadeState == FADE_IN)
        return;
    // Starting from the present radius avoids a jump when a fade is reversed: a light of radius 10
    // caught at 5 on its way out grows again from 5.
    m_fFadeStartRadius = m_fCurrentRadius;
    m_iFadeState = FADE_IN;
    m_fFadeTime = s_fPLLightObjectIpTimeIn;
}

void CQelPLLightObject::OnRequestRemoveRpLight(RpLight*)
{
    if (!m_bRealLight || m_iFadeState == FADE_OUT)
        return;
    m_fFadeStartRadius = m_fCurrentRadius;
    m_iFadeState = FADE_OUT;
    m_fFadeTime = s_fPLLightObjectIpTimeOut;
}

void CQelPLLightObject::OnRemoveRpLight(RpLight*)
{
    if (!m_bRealLight)
        return;
    m_fCurrentRadius = 0.0f;
    m_fFadeTime = kIdle;
    // Leaving the state at FADE_OUT lets the next add start a fade in, while a further remove
    // request is ignored.
    m_iFadeState = FADE_OUT;
    if (m_pLight != nullptr)
        RpLightSetRadius(m_pLight, 0.0f);
}

bool CQelPLLightObject::GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pIn) const
{
    // The tint needs the light to be in the engine world, so one dropped for distance gives none.
    // On these early returns *pOut is left as it was.
    if (m_pLight == nullptr || !m_bWorldLight || pPos == nullptr || pOut == nullptr ||
        RpLightGetWorld(m_pLight) == nullptr)
        return false;
    if (m_iLightType != LightPoint && !IsSpot())
        return false;
    const RwMatrix& m = *RwFrameGetMatrix(RpLightGetFrame(m_pLight));
    // Both angles are in radians. A position exactly at the light counts as inside the cone,
    // because Between gives 0 for a zero-length direction.
    if (IsSpot() && Between(m.at, Sub(*pPos, m.pos)) > RpLightGetConeAngle(m_pLight))
        return false;
    // The range is the full m_fRadius, so the tint ignores the fade, and m_Color goes in without
    // the night's darkening. pIn must point to an RwRGBAReal, as the cast cannot check it.
    return QelWorldLightBlend(m.pos, m_Color, m_fRadius, *pPos, *pOut, static_cast<const RwRGBAReal*>(pIn));
}
