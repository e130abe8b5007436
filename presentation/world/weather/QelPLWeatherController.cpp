// CQelPLWeatherController: the emitter box, the creation batches, each
// particle's time, view range, motion, collision, matrix, colour and end.
#include "presentation/world/weather/QelPLWeatherController.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwSphere.h"
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/weather/QelPLWeatherCollision.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "shared/maths/QelMath.h"
#include "sound/QelSoundManager.h"

namespace weather_controller_detail {

// Runs the particles of one weather emitter around the camera. Create binds the emitter and picks
// the indoor or outdoor collision routines; Update then moves the emitter box, creates a batch
// when due and takes each particle through view range, time, motion, collision, removal, matrix
// and colour. The steps share the particle's fields: fCameraDistSq decides whether it is moved and
// tested, while fLifeRatio against fHitRatio decides when it meets something. Particles come from
// a free list and go back to it on removal or in Destroy.
constexpr float kNoTerrain = -999.0f;
constexpr float kNoWater = -9999.0f;
constexpr int kGlobalSoundGroup = 11;
constexpr int kParticleSoundGroup = 10;

// A value spread evenly over [-|v|, +|v|]; exactly 0 for v = 0.
float Spread(float v)
{
    if (v == 0.0f)
        return 0.0f;
    const float magnitude = std::fabs(v);
    return -magnitude + static_cast<float>(std::rand()) / 2147483648.0f * 2.0f * magnitude;
}

RwV3d Add(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.x + b.x, a.y + b.y, a.z + b.z};
}
RwV3d Sub(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.x - b.x, a.y - b.y, a.z - b.z};
}
RwV3d Scale(const RwV3d& a, float s)
{
    return RwV3d{a.x * s, a.y * s, a.z * s};
}
// Multiplies component by component; the emitter uses it to scale a direction by the size of the
// box on each axis.
RwV3d Times(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.x * b.x, a.y * b.y, a.z * b.z};
}
RwV3d Cross(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
RwV3d Unit(const RwV3d& a)
{
    const float length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // A zero vector comes back unchanged, which avoids a division by zero; callers may therefore
    // get a vector of length 0.
    return length > 0.0f ? Scale(a, 1.0f / length) : a;
}
bool Same(const RwV3d& a, const RwV3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameColour(const RwRGBA& a, const RwRGBA& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// The colour at a fraction of the life; the key at a fraction the keys share is the later one.
RwRGBA ColourAt(const SPLWeatherEmitter& e, float f)
{
    // The end is tested first, so where start and end share a time the end colour wins. With
    // start, middle and end at 0.2, 0.5 and 1.0, a fraction of 0.35 lies halfway between the start
    // and middle colours.
    if (f >= e.fEndTime)
        return e.rgbaEnd;
    if (f <= e.fStartTime)
        return e.rgbaStart;
    if (f <= e.fMiddleTime) {
        const float span = e.fMiddleTime - e.fStartTime;
        return span > 0.0f ? CQelMath::Interpolation(e.rgbaStart, e.rgbaMiddle, (f - e.fStartTime) / span)
                           : e.rgbaMiddle;
    }
    const float span = e.fEndTime - e.fMiddleTime;
    return span > 0.0f ? CQelMath::Interpolation(e.rgbaMiddle, e.rgbaEnd, (f - e.fMiddleTime) / span) : e.rgbaEnd;
}

float Clamp01(float f)
{
    return f < 0.0f ? 0.0f : f > 1.0f ? 1.0f : f;
}

CQelWorldEntityControl* World()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // Null without a scene, and also when the scene's world is of another type.
    return scene ? dynamic_cast<CQelWorldEntityControl*>(scene->GetWorld()) : nullptr;
}

// Gives kNoTerrain when there is no world to ask, which UpdateParticlePos tests for before it uses
// the height.
float TerrainHeight(const RwV3d& pos)
{
    CQelWorldEntityControl* world = World();
    return world ? world->GetWorldSectorHeight(pos) : kNoTerrain;
}

float WaterHeight(const RwV3d& pos)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? scene->GetWorldWaterHeight(pos) : kNoWater;
}

} // namespace weather_controller_detail

namespace wcd = weather_controller_detail;

CQelPLWeatherController::~CQelPLWeatherController()
{
    Destroy();
}

// Returns a copy of the camera's world matrix, or an identity at the origin without a camera or
// frame, so callers need no null check.
RwMatrix CQelPLWeatherController::CameraMatrix()
{
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    if (RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr)
        return *ltm;
    return RwMatrix{{1, 0, 0}, 0, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
}

int CQelPLWeatherController::Create(CQelPLWeatherProperty* pProperty, SPLWeatherEmitter* pEmitter)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    const bool indoor = scene && scene->GetActiveWorldType() == 1;
    // The world type is read once here and the choice is kept in member pointers, so the particle
    // loop need not ask again.
    m_pfnCollisionTime = indoor ? &CQelPLWeatherController::CalcParticleCollisionTimeIndoor
                                : &CQelPLWeatherController::CalcParticleCollisionTimeOutdoor;
    m_pfnCollisionXRay = indoor ? &CQelPLWeatherController::CalcParticleCollisionXRayIndoor
                                : &CQelPLWeatherController::CalcParticleCollisionXRayOutdoor;
    if (!pProperty || !pEmitter)
        return 0;
    // The emitter is held by pointer and not freed here; it has to outlive the controller's
    // updates.
    m_pEmitter = pEmitter;
    m_uiFlags = 0;
    if (pEmitter->eBillboardType == 1)
        m_uiFlags |= FLAG_BILLBOARD_MATRIX;
    // An emitter with three equal colours skips the colour step for its particles in Update.
    if (!wcd::SameColour(pEmitter->rgbaStart, pEmitter->rgbaMiddle) ||
        !wcd::SameColour(pEmitter->rgbaMiddle, pEmitter->rgbaEnd))
        m_uiFlags |= FLAG_COLOR_CHANGE;
    m_fParticleSoundTimer = pEmitter->fParticleSoundTime;
    m_fLineScale = pEmitter->fLineScale;
    if (pEmitter->uiFlags & SPLWeatherEmitter::FLAG_GLOBAL_SOUND)
        PlaySound(pEmitter->strGlobalSound.c_str(), wcd::kGlobalSoundGroup, &m_hGlobalSound);
    // Starting from the present camera position keeps the first update from taking the camera's
    // distance from the origin as a move.
    m_vLeadOffset = RwV3d{0, 0, 0};
    m_vLastCameraPos = CameraMatrix().pos;
    return 1;
}

void CQelPLWeatherController::Destroy()
{
    // Can run twice for one controller, since its entity calls it and the destructor calls it
    // again. The emptied list and the reset handle make the second run do nothing.
    for (SPLWeatherParticle* particle : m_listParticle)
        DeleteParticle(particle);
    m_listParticle.clear();
    if (m_hGlobalSound != 0xFFFFFFFF) {
        if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
            sound->Stop(m_hGlobalSound);
        m_hGlobalSound = 0xFFFFFFFF;
    }
}

int CQelPLWeatherController::Update(float fElapsed, float fWeight)
{
    if (!m_pEmitter)
        return 0;
    // The box must be in place before CreateParticle draws positions from it. Particles made in
    // this call also go through the loop below.
    UpdateEmitterPos();
    UpdateParticleCreate(fElapsed, fWeight);
    int firstCollisions = 0;
    for (auto it = m_listParticle.begin(); it != m_listParticle.end();) {
        SPLWeatherParticle* particle = *it;
        // The order matters: the view range sets the distance that the motion and collision steps
        // check, and the time step sets the life ratio that the spline and the removal read.
        UpdateParticleFrustom(particle, fElapsed);
        UpdateParticleTime(particle, fElapsed);
        UpdateParticlePos(particle, fElapsed);
        if (particle->fCameraDistSq < m_pEmitter->fRenderLengthSq && m_pEmitter->uiCollisionFlags != 0) {
            const std::uint32_t motion = m_pEmitter->eMotionType;
            // Motion 1 follows the ground and is tested on each update while in range. Other
            // motions are tested once per particle, and only MAX_FIRST_COLLISIONS of them per
            // call; the rest wait for a later update, which spreads the cost of a large batch.
            if (motion == 1) {
                (this->*m_pfnCollisionXRay)(particle);
            } else if (!particle->IsCollisionComputed() && firstCollisions < MAX_FIRST_COLLISIONS) {
                // Motions 2 and 3 travel along their velocity, so one line can foretell the hit.
                // Motion 0 stays in place, so its sprite is tested where it stands.
                if (motion == 2 || motion == 3)
                    (this->*m_pfnCollisionTime)(particle);
                else
                    (this->*m_pfnCollisionXRay)(particle);
                ++firstCollisions;
            }
        }
        // On removal the particle is already freed and the iterator stands on the next one, so
        // nothing below may touch it.
        if (UpdateParticleDelete(particle, it))
            continue;
        if (m_uiFlags & FLAG_BILLBOARD_MATRIX)
            UpdateParticleMatrix(particle, fElapsed);
        if (m_uiFlags & FLAG_COLOR_CHANGE)
            UpdateParticleColor(particle, fElapsed);
        ++it;
    }
    return 1;
}

void CQelPLWeatherController::UpdateEmitterPos()
{
    const RwMatrix camera = CameraMatrix();
    const SPLWeatherEmitter& e = *m_pEmitter;
    if (e.ePlaceType == 0) {
        // The box centre is pushed along the view by its own size: looking straight along z with
        // vArea.z = 20 puts it 20 ahead of the camera, plus the offset.
        m_vEmitterPos = wcd::Add(wcd::Add(camera.pos, wcd::Times(camera.at, e.vArea)), e.vOffset);
    } else {
        // Turned with the camera's heading about Y, then moved to the camera.
        const RwV3d flat = wcd::Unit(RwV3d{camera.at.x, 0.0f, camera.at.z});
        // A camera looking straight up or down has no heading; sine 0 and cosine 1 then leave the
        // offset unturned.
        const float sine = flat.x == 0.0f && flat.z == 0.0f ? 0.0f : flat.x;
        const float cosine = flat.x == 0.0f && flat.z == 0.0f ? 1.0f : flat.z;
        const RwV3d turned{e.vOffset.x * cosine + e.vOffset.z * sine, e.vOffset.y,
                           -e.vOffset.x * sine + e.vOffset.z * cosine};
        m_vEmitterPos = wcd::Add(camera.pos, turned);
    }
    // A moving camera pulls the box ahead of it, by every move; the lead dies away.
    if (!wcd::Same(camera.pos, m_vLastCameraPos)) {
        const RwV3d moved = wcd::Sub(camera.pos, m_vLastCameraPos);
        // The move is scaled by the box size: a step of 1 along x with vArea.x = 10 adds 10 to the
        // lead.
        m_vLeadOffset = wcd::Add(m_vLeadOffset, wcd::Times(moved, e.vArea));
        m_vLastCameraPos = camera.pos;
    }
    // The lead shrinks by a tenth per call, whatever the elapsed time. A lead of 10 is used as 9
    // in this call and 8.1 in the next if the camera stands still.
    m_vLeadOffset = wcd::Scale(m_vLeadOffset, 0.9f);
    m_vEmitterPos = wcd::Add(m_vEmitterPos, m_vLeadOffset);
}

void CQelPLWeatherController::UpdateParticleCreate(float fElapsed, float fWeight)
{
    const SPLWeatherEmitter& e = *m_pEmitter;
    int count = 0;
    m_fCreateTimer -= fElapsed;
    // At most one batch is made per call, however long the elapsed time was.
    if (m_fCreateTimer < 0.0f) {
        // The limit is checked before the batch and not within it: 95 particles under a limit of
        // 100 still allow a batch of 20.
        if (static_cast<std::int32_t>(m_listParticle.size()) < e.iMaxParticle) {
            const int gap = std::abs(e.iCreateNumGap);
            // The number is drawn from iCreateNum - gap to iCreateNum + gap, both included: 10
            // with a gap of 3 gives 7 to 13.
            const int asked = gap == 0 ? e.iCreateNum : e.iCreateNum - gap + std::rand() % (2 * gap + 1);
            // The fade weight thins the batch and the fraction is cut off: 13 at weight 0.5 makes
            // 6, and weight 0 makes none.
            count = static_cast<int>(static_cast<float>(asked) * fWeight);
            for (int i = 0; i < count; ++i) {
                SPLWeatherParticle* particle = CreateParticle(i, count);
                if (!particle)
                    break;
                if ((e.uiFlags & SPLWeatherEmitter::FLAG_CREATE_EFFECT) && !e.vecCreateEffect.empty()) {
                    const size_t pick = e.vecCreateEffect.size() == 1 ? 0 : std::rand() % e.vecCreateEffect.size();
                    CreateEffect(e.vecCreateEffect[pick].c_str(), particle->vPos);
                }
                m_listParticle.push_back(particle);
                SendParticleEvent(particle, e.eEvent);
            }
        }
        // The timer restarts even when the list was full and nothing was made.
        m_fCreateTimer = e.fCreateTime + wcd::Spread(e.fCreateTimeGap);
    }
    if (!(e.uiFlags & SPLWeatherEmitter::FLAG_PARTICLE_SOUND))
        return;
    // Batches add up between two sounds, so the sound reflects the whole interval and not the last
    // batch.
    m_iCreatedCount += count;
    m_fParticleSoundTimer -= fElapsed;
    if (m_fParticleSoundTimer >= 0.0f)
        return;
    if (m_iCreatedCount >= 1 && !e.vecParticleSound.empty()) {
        // The sound whose count is nearest to what was asked for; the first on a tie.
        const auto* nearest = &e.vecParticleSound.front();
        // With sounds for 5 and 20 and a count of 12, the distances are 7 and 8, so the sound for
        // 5 plays.
        for (const auto& entry : e.vecParticleSound) {
            if (std::abs(entry.first - m_iCreatedCount) < std::abs(nearest->first - m_iCreatedCount))
                nearest = &entry;
        }
        // No handle is kept, so Destroy does not stop these sounds.
        PlaySound(nearest->second.c_str(), wcd::kParticleSoundGroup, nullptr);
    }
    m_iCreatedCount = 0;
    m_fParticleSoundTimer = e.fParticleSoundTime;
}

SPLWeatherParticle* CQelPLWeatherController::CreateParticle(int iIndex, int iCount)
{
    // An empty result ends the batch in UpdateParticleCreate.
    SPLWeatherParticle* particle = CQelPLWeatherParticleFreeList::Alloc();
    if (!particle)
        return nullptr;
    const SPLWeatherEmitter& e = *m_pEmitter;
    particle->fLife = e.fLifeTime;
    // The last particle of a batch comes from a box twice as large.
    const float scale = (iIndex + 1) / iCount >= 1 ? 2.0f : 1.0f;
    // vArea is the half size of the box, as the spread goes both ways from the centre. A batch of
    // one is also its own last particle and gets the doubled box.
    particle->vPos = wcd::Add(m_vEmitterPos, RwV3d{wcd::Spread(e.vArea.x * scale), wcd::Spread(e.vArea.y * scale),
                                                   wcd::Spread(e.vArea.z * scale)});
    particle->vVelocity = wcd::Scale(e.vDirection, e.fVelocity);
    particle->fSplineSide = wcd::Spread(e.fSplinePower) > 0.0f ? e.fSplinePower : -e.fSplinePower;
    // Lifts a particle born too near the ground: at height 12 over ground at 10 with a distance of
    // 5, it starts at 15. Motion 1 is left out because UpdateParticlePos sets its height from the
    // ground anyway.
    if (e.eMotionType != 1 && e.fTerrainDist > 0.0f) {
        const float ground = wcd::TerrainHeight(particle->vPos);
        if (particle->vPos.y - ground < e.fTerrainDist)
            particle->vPos.y = ground + e.fTerrainDist;
    }
    return particle;
}

void CQelPLWeatherController::DeleteParticle(SPLWeatherParticle* pParticle)
{
    // Gives back the particle but leaves its pointer in m_listParticle; the caller has to take it
    // out of the list.
    CQelPLWeatherParticleFreeList::Free(pParticle);
}

void CQelPLWeatherController::UpdateParticleFrustom(SPLWeatherParticle* pParticle, float fElapsed)
{
    const SPLWeatherEmitter& e = *m_pEmitter;
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    // The radius covers the sprite, so a particle whose centre is just outside the view still
    // counts as visible.
    const RwSphere sphere{pParticle->vPos, e.fSizeLength};
    // Without a camera nothing can be out of view.
    if (!camera || RwCameraFrustumTestSphere(camera, &sphere) != rwSPHEREOUTSIDE) {
        const RwV3d eye = CameraMatrix().pos;
        // The distance is taken on the ground plane, with z in the y member: 3 along x and 4 along
        // z give 25, whatever the height.
        pParticle->vCameraDelta = RwV2d{pParticle->vPos.x - eye.x, pParticle->vPos.z - eye.z};
        pParticle->fCameraDistSq = pParticle->vCameraDelta.x * pParticle->vCameraDelta.x +
                                   pParticle->vCameraDelta.y * pParticle->vCameraDelta.y;
    } else {
        // Set to the limit itself, so that the later tests treat a particle out of view like one
        // too far away.
        pParticle->fCameraDistSq = e.fRenderLengthSq;
    }
    if (pParticle->fCameraDistSq >= e.fRenderLengthSq) {
        // Out of range, time runs faster so that the particle makes room sooner.
        // UpdateParticleTime still adds the normal step: with fUpdateFast = 2 and 0.1 s elapsed it
        // ages by 0.3 s in all.
        const float fast = e.fUpdateFast * fElapsed;
        pParticle->fTime += fast;
        if (e.eMotionType != 0)
            pParticle->vPos = wcd::Add(pParticle->vPos, wcd::Scale(pParticle->vVelocity, fast));
    }
}

void CQelPLWeatherController::UpdateParticleTime(SPLWeatherParticle* pParticle, float fElapsed)
{
    pParticle->fTime += fElapsed;
    // A life of 0 or less counts as used up at once. The ratio is not capped and can pass 1.
    pParticle->fLifeRatio = pParticle->fLife > 0.0f ? pParticle->fTime / pParticle->fLife : 1.0f;
}

void CQelPLWeatherController::UpdateParticlePos(SPLWeatherParticle* pParticle, float fElapsed)
{
    const SPLWeatherEmitter& e = *m_pEmitter;
    // A particle out of range was already handled in UpdateParticleFrustom, so its motion step is
    // left out.
    if (pParticle->fCameraDistSq >= e.fRenderLengthSq)
        return;
    switch (e.eMotionType) {
    case 2: pParticle->vPos = wcd::Add(pParticle->vPos, wcd::Scale(pParticle->vVelocity, fElapsed)); break;
    case 1: {
        pParticle->vPos = wcd::Add(pParticle->vPos, wcd::Scale(pParticle->vVelocity, fElapsed));
        float y = pParticle->vPos.y;
        const float ground = wcd::TerrainHeight(pParticle->vPos);
        if (ground != wcd::kNoTerrain)
            y = ground;
        const float water = wcd::WaterHeight(pParticle->vPos);
        // The higher of ground and water wins: with ground at 12 and water at 15, a half height of
        // 2 and no offset, the sprite's centre goes to 17 and its foot rests on the water.
        if (water != wcd::kNoWater && y < water)
            y = water;
        y += e.vHalfSize.y + e.vOffset.y;
        pParticle->vPos.y = y;
        // A particle too far above the camera is marked out of range, which skips its collision
        // test in this update. The distance is worked out afresh in the next one.
        if (y > CameraMatrix().pos.y + e.vArea.y)
            pParticle->fCameraDistSq = e.fRenderLengthSq;
        break;
    }
    case 3: {
        float duration = pParticle->fSplineRemain;
        // fSplineRemain is the time left on the current curve; at 0 or below a new one starts from
        // where the particle is now.
        if (pParticle->fSplineRemain <= 0.0f) {
            pParticle->vSplineStart = pParticle->vPos;
            // A remainder below 0 is the time by which the last curve was overrun, and it shortens
            // the new one. With fSplineTime = 1, a remainder of -0.02 and 0.1 s elapsed, the
            // duration is 1.08 and 0.98 is left after this step.
            const float t0 = pParticle->fSplineRemain + fElapsed;
            // The time until the expected hit. The life ratio already includes this step, which is
            // why t0 is added to the duration below.
            const float left = (pParticle->fHitRatio - pParticle->fLifeRatio) * pParticle->fLife;
            if (pParticle->IsCollisionComputed() && pParticle->fHitRatio < 1.0f && left <= 2.0f * e.fSplineTime) {
                // The last segment bends onto the collision with a share of the swing.
                duration = t0 + left;
                pParticle->vSplineEnd = pParticle->vHitPos;
                // The swing fades with the time left: a side of 4 with 0.5 s to go and fSplineTime
                // = 1 becomes -1, so the curve runs into the hit point almost straight.
                pParticle->fSplineSide = -pParticle->fSplineSide * left / (2.0f * e.fSplineTime);
            } else {
                duration = t0 + e.fSplineTime;
                pParticle->vSplineEnd = wcd::Add(pParticle->vPos, wcd::Scale(pParticle->vVelocity, duration));
                // Changing the sign per curve makes the particle sway from one side to the other.
                pParticle->fSplineSide = -pParticle->fSplineSide;
            }
            pParticle->fSplineDuration = duration;
            const RwV3d middle = wcd::Scale(wcd::Add(pParticle->vSplineStart, pParticle->vSplineEnd), 0.5f);
            // The control point moves the curve by half its own offset: a side of 4 takes the
            // particle 2 units off the straight line at its middle.
            pParticle->vSplineControl = wcd::Add(middle, wcd::Scale(CameraMatrix().right, pParticle->fSplineSide));
        }
        pParticle->fSplineRemain = duration - fElapsed;
        // Runs from 0 to 1 over the curve; a curve without duration goes straight to its end.
        const float t =
            pParticle->fSplineDuration > 0.0f ? 1.0f - pParticle->fSplineRemain / pParticle->fSplineDuration : 1.0f;
        const float u = 1.0f - t;
        pParticle->vPos = wcd::Add(
            wcd::Add(wcd::Scale(pParticle->vSplineStart, u * u), wcd::Scale(pParticle->vSplineControl, 2.0f * t * u)),
            wcd::Scale(pParticle->vSplineEnd, t * t));
        break;
    }
    default: break;
    }
}

void CQelPLWeatherController::UpdateParticleMatrix(SPLWeatherParticle* pParticle, float)
{
    const SPLWeatherEmitter& e = *m_pEmitter;
    RwMatrix& m = pParticle->matBillboard;
    // The sprite faces the camera but keeps the emitter's own up direction, so it turns about that
    // axis and does not tilt with the view. A view straight along the axis makes the cross product
    // 0 and the sprite has no width.
    const RwV3d at = wcd::Unit(wcd::Sub(CameraMatrix().pos, pParticle->vPos));
    m.right = wcd::Scale(wcd::Unit(wcd::Cross(at, e.vBillboardUp)), e.vSize.x);
    m.up = wcd::Scale(e.vBillboardUp, e.vSize.y);
    m.at = at;
    m.pos = pParticle->vPos;
    // The axes were written by hand and scaled, so the matrix flags have to be worked out again
    // from the values.
    RwMatrixOptimize(&m, nullptr);
}

void CQelPLWeatherController::UpdateParticleColor(SPLWeatherParticle* pParticle, float)
{
    const SPLWeatherEmitter& e = *m_pEmitter;
    float f = pParticle->fLifeRatio;
    float life = pParticle->fLife;
    // The colours run out at the collision: one met now (a ratio of 0) shows the end colour, one behind the
    // particle's birth (below 0) the start colour.
    if (pParticle->IsCollisionComputed() && pParticle->fHitRatio != 1.0f) {
        if (pParticle->fHitRatio == 0.0f) {
            f = 1.0f;
            life = 0.0f;
        } else {
            // The life is rescaled to end at the hit: with a life of 4 s and a hit at 0.5, a ratio
            // of 0.25 becomes 0.5 of a 2 s life.
            f /= pParticle->fHitRatio;
            life *= pParticle->fHitRatio;
        }
    }
    f = wcd::Clamp01(f);
    if (e.eBlendType == 0) {
        pParticle->rgbaVertex[0] = wcd::ColourAt(e, f);
    } else if (e.eBlendType == 1) {
        // Vertices 2 and 3 take the colour of now, 0 and 1 that of a moment later. With a half
        // height of 1, a fall of 10 per second and a life of 2 s they are 0.05 ahead, so the
        // colour runs along the sprite.
        pParticle->rgbaVertex[2] = pParticle->rgbaVertex[3] = wcd::ColourAt(e, f);
        const float fall = std::fabs(pParticle->vVelocity.y);
        // The sprite's height over no fall or no life runs past an end of the life: forwards, or backwards
        // for a life made negative by a collision behind the birth.
        const float ahead = fall > 0.0f && life != 0.0f ? e.vHalfSize.y / fall / life : (life < 0.0f ? -1.0f : 1.0f);
        pParticle->rgbaVertex[0] = pParticle->rgbaVertex[1] = wcd::ColourAt(e, wcd::Clamp01(f + ahead));
    }
}

bool CQelPLWeatherController::UpdateParticleDelete(SPLWeatherParticle* pParticle, PARTICLE_LIST::iterator& it)
{
    const SPLWeatherEmitter& e = *m_pEmitter;
    bool remove = false;
    if (pParticle->IsCollisionComputed()) {
        // A collision at a fraction of 0 or below (a sprite touching something now, a flight line lengthened
        // back past the particle's birth) is met at once, like any other it has reached.
        if (pParticle->fLifeRatio >= pParticle->fHitRatio) {
            // A particle that survives its collision starts the effect once.
            constexpr std::uint32_t kEffectStarted = 0x40000000;
            if (!(pParticle->uiHitFlags & kEffectStarted) && pParticle->fCameraDistSq < e.fEffectRenderLengthSq &&
                (e.uiFlags & SPLWeatherEmitter::FLAG_COLLISION_EFFECT)) {
                // A water hit has its own effect only when the emitter asks for it; otherwise the
                // ordinary collision effect is used.
                const bool water = (pParticle->uiHitFlags & SPLWeatherParticle::HIT_WATER) &&
                                   (e.uiFlags & SPLWeatherEmitter::FLAG_COLLISION_WATER_EFFECT);
                CreateEffect(water ? e.strCollisionWaterEffect.c_str() : e.strCollisionEffect.c_str(),
                             pParticle->vHitPos);
                pParticle->uiHitFlags |= kEffectStarted;
            }
            // Without COLLISION_DESTROY the particle lives on after its hit until its time is up.
            remove = (e.uiCollisionFlags & SPLWeatherEmitter::COLLISION_DESTROY) != 0;
        } else if (pParticle->fHitRatio <= 0.0f) {
            remove = true;
        }
    }
    // A particle removed by a collision skips this block, so the destroy effect belongs to those
    // whose life ran out.
    if (!remove) {
        if (pParticle->fLifeRatio < 1.0f)
            return false;
        // Where it met something, else where it is.
        const bool hit = pParticle->IsCollisionComputed() && pParticle->fHitRatio < 1.0f;
        if (pParticle->fCameraDistSq < e.fEffectRenderLengthSq && (e.uiFlags & SPLWeatherEmitter::FLAG_DESTROY_EFFECT))
            CreateEffect(e.strDestroyEffect.c_str(), hit ? pParticle->vHitPos : pParticle->vPos);
    }
    // The list holds plain pointers, so freeing first does not disturb the iterator; erase then
    // hands the caller the next position.
    DeleteParticle(pParticle);
    it = m_listParticle.erase(it);
    return true;
}

int CQelPLWeatherController::SendParticleEvent(SPLWeatherParticle*, std::uint32_t uiEvent)
{
    // Events 1 and 2 both light the rain bloom, and 2 adds lightning when the scene has a sky of
    // the right type. Other values do nothing.
    if (uiEvent != 1 && uiEvent != 2)
        return 1;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (scene)
        scene->RunableRainBloomLight(0.1f, 2.0f);
    if (uiEvent == 2) {
        if (auto* sky = scene ? dynamic_cast<CQelPLSky*>(scene->GetSky()) : nullptr)
            sky->RunableLightning(0.1f, 2.0f);
    }
    return 1;
}

namespace weather_controller_detail {
// Terrain, then water, then objects.
constexpr std::uint32_t kKinds[3][2] = {{SPLWeatherEmitter::COLLISION_TERRAIN, SPLWeatherParticle::HIT_TERRAIN},
                                        {SPLWeatherEmitter::COLLISION_WATER, SPLWeatherParticle::HIT_WATER},
                                        {SPLWeatherEmitter::COLLISION_OBJECT, SPLWeatherParticle::HIT_OBJECT}};

// The whole straight flight from birth to the end of life, lengthened back by
// scale - 1 lives; the nearest hit of each kind sets the life fraction.
void CollisionTime(SPLWeatherParticle& p, const SPLWeatherEmitter& e, float scale, bool indoor)
{
    // Marked before the search, so a flight that meets nothing is not searched again.
    p.uiHitFlags |= SPLWeatherParticle::HIT_COMPUTED;
    const RwV3d& v = p.vVelocity;
    // Going back by the age finds the birth, and scale - 1 further lives lengthen the line behind
    // it. The curves of motion 3 are judged by this straight line too.
    const RwV3d start = Sub(p.vPos, Scale(v, p.fTime + p.fLife * (scale - 1.0f)));
    const RwV3d end = Add(Sub(p.vPos, Scale(v, p.fTime)), Scale(v, p.fLife));
    for (const auto& [flag, hit] : kKinds) {
        float ratio = 0.0f;
        RwV3d point{};
        if (!(e.uiCollisionFlags & flag) || !WeatherCollisionSearch(hit, indoor, start, end, ratio, point))
            continue;
        // Turns a fraction of the lengthened line into one of the life: with scale 2, a hit at
        // 0.75 is 0.5 of the life, 0.5 is the birth and 0.25 gives -0.5, behind it.
        const float life = ratio * scale - (scale - 1.0f);
        if (life < p.fHitRatio) {
            // The nearer hit says what the particle meets.
            // Departure [weather-nearest-hit-kind]: a nearer hit replaces the kind of a farther one, where the design
            // keeps the farther kinds' bits; with them, rain that meets the ground before a lake would still splash
            // as on water.
            p.fHitRatio = life;
            p.vHitPos = point;
            p.uiHitFlags = (p.uiHitFlags & ~(SPLWeatherParticle::HIT_WATER | SPLWeatherParticle::HIT_TERRAIN |
                                             SPLWeatherParticle::HIT_OBJECT)) |
                           hit;
        }
    }
}

// A standing particle meets what lies along either diagonal of its sprite.
void CollisionXRay(SPLWeatherParticle& p, const SPLWeatherEmitter& e, const RwMatrix& camera, bool indoor)
{
    const RwV3d h = Scale(camera.right, e.vHalfSize.x);
    // Uses the same up direction as the drawn sprite: the emitter's own for a matrix billboard,
    // else the camera's.
    const RwV3d u = Scale(e.eBillboardType == 1 ? e.vBillboardUp : camera.up, e.vHalfSize.y);
    const RwV3d lines[2][2] = {{Add(Add(p.vPos, h), u), Sub(Sub(p.vPos, h), u)},
                               {Add(Sub(p.vPos, h), u), Sub(Add(p.vPos, h), u)}};
    for (const auto& [flag, hit] : kKinds) {
        if (!(e.uiCollisionFlags & flag))
            continue;
        for (const auto& line : lines) {
            float ratio = 0.0f;
            RwV3d point{};
            if (WeatherCollisionSearch(hit, indoor, line[0], line[1], ratio, point)) {
                p.vHitPos = point;
                // Kinds are searched in turn and a later hit replaces an earlier one, so an object
                // wins over water and water over terrain.
                p.uiHitFlags = (p.uiHitFlags & SPLWeatherParticle::HIT_COMPUTED) | hit;
                // A fraction of 0 counts as already reached, so UpdateParticleDelete acts on it in
                // the same update.
                p.fHitRatio = 0.0f;
                // One diagonal is enough for a kind; the second is searched only when the first
                // finds nothing.
                break;
            }
        }
    }
    p.uiHitFlags |= SPLWeatherParticle::HIT_COMPUTED;
}
} // namespace weather_controller_detail

int CQelPLWeatherController::CalcParticleCollisionTimeOutdoor(SPLWeatherParticle* pParticle)
{
    wcd::CollisionTime(*pParticle, *m_pEmitter, m_fLineScale, false);
    return 1;
}

int CQelPLWeatherController::CalcParticleCollisionXRayOutdoor(SPLWeatherParticle* pParticle)
{
    wcd::CollisionXRay(*pParticle, *m_pEmitter, CameraMatrix(), false);
    return 1;
}

int CQelPLWeatherController::CalcParticleCollisionTimeIndoor(SPLWeatherParticle* pParticle)
{
    wcd::CollisionTime(*pParticle, *m_pEmitter, m_fLineScale, true);
    return 1;
}

int CQelPLWeatherController::CalcParticleCollisionXRayIndoor(SPLWeatherParticle* pParticle)
{
    wcd::CollisionXRay(*pParticle, *m_pEmitter, CameraMatrix(), true);
    return 1;
}

void CQelPLWeatherController::PlaySound(const char* pFile, int iChannelGroup, unsigned int* pHandle)
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    // An emitter without a sound name simply stays silent.
    if (!sound || !pFile || !pFile[0])
        return;
    sQelSoundPlayParameta request;
    request.iChannelGroup = iChannelGroup;
    request.pcFileName = pFile;
    request.byFlag = 1;
    request.bLoop = 0;
    request.fVolume = 1.0f;
    request.fSecondFactor = 1.0f;
    request.fXPos = request.fYPos = request.fZPos = 0.0f;
    request.fMinDistance = 10.0f;
    request.fMaxDistance = 50.0f;
    // The handle is written only when Play returns 0, so after a failure the caller keeps its old
    // value and Destroy has nothing to stop.
    if (sound->Play(&request) == 0 && pHandle)
        *pHandle = request.hHandle;
}

void CQelPLWeatherController::CreateEffect(const char* pName, const RwV3d& vPos)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene || !pName || !pName[0])
        return;
    _SPLEntityCreateParam param;
    // Points at the caller's vector, which has to stay valid during the call.
    param.pPos = &vPos;
    // A failed effect is reported in the debug stream and otherwise ignored; the particle carries
    // on without it.
    if (!scene->CreateEntity(PLENTITY_EFFECT, pName, &param))
        RWS_ASSERT(false, "Entity create failed.");
}
