// CQelGameCameraManager's world collision: the camera radius, the pull out
// of terrain and water, the distance interpolation, the avatar fade and the
// periodic see-through of objects too near the lens.
#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwCamera.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPicking.h"
#include "shared/maths/QelMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace camcollision_detail {

// Keeps the camera out of terrain, water and scene objects, and fades whatever comes too near it.
// CollisionStep drives one pass: it derives a radius from the engine camera, pulls the position in
// front of terrain and water, asks the scene for a collision, and hands the result to
// CCAMInterpolation. That class holds the state and the distances that later passes depend on,
// picks a handler from a transition table, then rebuilds the position from its distance. The
// avatar fade comes last, because it measures the final position. CollisionObj is separate and
// sets the see-through flag on other objects.
constexpr float kLargest = FLT_MAX;
// Both speeds scale the whole step in Interpolation, so for an equal gap and elapsed value the
// front step is twice the back step.
constexpr float kFrontSpeed = 0.3f;
constexpr float kBackSpeed = 0.15f;
// Monsters, other players, NPCs and pets, in this order.
constexpr int kFadeClasses[] = {4, 2, 3, 5};

// On failure hit keeps its old value, so callers may read it only after a true result.
bool PickTerrainAndWater(RwV3d start, RwV3d end, RwV3d& hit)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    _SWorldPickInfo pick;
    if (!scene || !scene->PickTerrianAndWater(start, end, pick))
        return false;
    hit = pick.vPickPos;
    return true;
}

// Without a scene the result is 0, which CollisionStep and Update both treat as no collision.
int CameraCollision(const RwV3d& position, const RwV3d& lookAt, float radius, RwV3d& hit)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? scene->GetCameraCollision(&position, &lookAt, radius, hit) : 0;
}

// The near-plane diagonal of the engine camera.
float CameraRadius(const RwCamera* engine)
{
    if (!engine)
        return 0.0f;
    const RwV3d* c = engine->frustumCorners;
    // The centre of a rectangle is half a diagonal from each corner, hence the doubling below: a
    // 0.6 by 0.8 plane gives 0.5 to the corner and a radius of 1.0.
    const RwV3d centre = (c[0] + c[1] + c[2] + c[3]) / 4.0f;
    return 2.0f * qelcamera::Length(centre - c[0]);
}

// An entity that is not a CQelPLCharacter gives 0, and since no length is below 0, the comparisons
// in this file then leave it unfaded.
float FadeDistance(CQelSobProxy* proxy)
{
    auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
    return character ? character->GetAlphaDistance() : 0.0f;
}

} // namespace camcollision_detail

// Casts one ray to the position, then six to points around it, and keeps the nearest result along
// the view line. It returns 1 only when one of the six moved the camera, yet position may already
// have changed through the first ray when it returns 0. It uses no manager state, so
// CCAMInterpolation can call it too.
int CQelGameCameraManager::UpdateCameraForWorld(RwV3d& position, RwV3d& lookAt, float radius)
{
    RwV3d dir = position - lookAt;
    if (qelcamera::Normalize(dir) < 0.001f)
        return 0;
    RwV3d hit{0.0f, 0.0f, 0.0f};
    if (camcollision_detail::PickTerrainAndWater(lookAt, position, hit))
        position = hit;
    // A view line that is straight up or down is parallel to this axis, so the cross product
    // vanishes and there is no side to sample along.
    RwV3d side = qelcamera::Cross({0.0f, 1.0f, 0.0f}, dir);
    if (qelcamera::Normalize(side) < 0.0001f)
        return 0;
    RwV3d up = qelcamera::Cross(dir, side);
    if (qelcamera::Normalize(up) < 0.0001f)
        return 0;
    float best = camcollision_detail::kLargest;
    RwV3d candidate = position;
    bool first = true;
    for (const float k : {-1.0f, 0.0f, 1.0f}) {
        for (const float s : {-1.0f, 1.0f}) {
            const RwV3d sample = position + side * (s * radius) + up * (k * radius);
            const bool sampled = camcollision_detail::PickTerrainAndWater(lookAt, sample, hit);
            const bool isFirst = first;
            first = false;
            if (!sampled)
                continue;
            // The hit is projected onto the view line and backed off by the radius, so the camera
            // stays on that line: a hit 5.0 along it with radius 0.5 gives 4.5.
            float t = qelcamera::Dot(hit - lookAt, dir) - radius;
            if (!(isFirst ? t < camcollision_detail::kLargest : t < best))
                continue;
            // A hit closer than the radius would put the camera on or behind the look-at point, so
            // it is held just in front of it.
            if (t < 0.0001f)
                t = 0.01f;
            best = t;
            candidate = lookAt + dir * t;
        }
    }
    if (best == camcollision_detail::kLargest)
        return 0;
    position = candidate;
    return 1;
}

void CQelGameCameraManager::CollisionStep(RwCamera* engine, float elapsed, RwV3d& position, RwV3d& lookAt,
                                          int interpolate)
{
    const float radius = camcollision_detail::CameraRadius(engine);
    UpdateCameraForWorld(position, lookAt, radius);
    RwV3d hit{0.0f, 0.0f, 0.0f};
    const int collided = camcollision_detail::CameraCollision(position, lookAt, radius, hit);
    // The radius and the distances must be set before the handlers and Update run, since those
    // read the stored values.
    m_CamInterpolation.SetRadius(radius);
    if (interpolate) {
        m_CamInterpolation.SetDistances(m_fDist);
        if (collided)
            m_CamInterpolation.OnCollision(elapsed, hit, lookAt);
        else
            m_CamInterpolation.OnClear(elapsed, position, lookAt);
        m_CamInterpolation.Update(elapsed, position, lookAt);
    }
    UpdateAvatarFade(position, lookAt);
}

void CQelGameCameraManager::UpdateAvatarFade(const RwV3d& position, const RwV3d& lookAt)
{
    auto* actor = const_cast<CQelSobActor*>(m_pActor);
    if (!actor)
        return;
    CQelSobProxy* proxy = actor->GetSobProxy();
    const float distance = qelcamera::Length(lookAt - position);
    const float fade = camcollision_detail::FadeDistance(proxy);
    // The flag makes the changes happen once per crossing of the fade distance, not on each pass.
    // Both branches must set the same properties, or the avatar would keep part of its faded look.
    if (distance < fade && !m_bAvatarFaded) {
        actor->EnableInput(0);
        if (proxy) {
            proxy->SetAlpha(100);
            proxy->SetInkThickness(0.0f);
        }
        m_bAvatarFaded = 1;
    } else if (distance >= fade && m_bAvatarFaded) {
        actor->EnableInput(1);
        if (proxy) {
            proxy->SetAlpha(255);
            proxy->SetInkThickness(1.2f);
        }
        m_bAvatarFaded = 0;
    }
}

void CQelGameCameraManager::CollisionObj()
{
    CQelSobManager* objects = CQelSobManager::GetInstance();
    if (!objects)
        return;
    const RwV3d camera = *Logic_GetCameraPos(GetEngineCamera());
    for (int classId : camcollision_detail::kFadeClasses) {
        CQelSobGroup* group = objects->GetSobGroup(classId);
        if (!group)
            continue;
        for (auto it = group->Begin(); it != group->End(); ++it) {
            CQelSobProxy* proxy = it->second->GetSobProxy();
            if (!proxy)
                continue;
            const float distance = CQelMath::GetLength(camera, it->second->GetPosition());
            // The flag is written in both cases, so an object that has moved away gets its normal
            // look back.
            proxy->EnableCameraAlpha(distance < camcollision_detail::FadeDistance(proxy) ? 1 : 0);
        }
    }
}

// Must run once per pass before a handler, as the handlers take the difference as the change in
// camera distance: 10 followed by 12 reads as +2.
void CQelGameCameraManager::CCAMInterpolation::SetDistances(float current)
{
    m_fPrevDist = m_fCurrDist;
    m_fCurrDist = current;
}

void CQelGameCameraManager::CCAMInterpolation::OnCollision(float elapsed, RwV3d& position, RwV3d& lookAt)
{
    // The state is the row index of the table, so a new state needs a row with a handler in both
    // columns.
    const Handler step = m_aTransition[m_iState][kColumnCollision];
    (this->*step)(elapsed, position, lookAt);
}

void CQelGameCameraManager::CCAMInterpolation::OnClear(float elapsed, RwV3d& position, RwV3d& lookAt)
{
    const Handler step = m_aTransition[m_iState][kColumnClear];
    (this->*step)(elapsed, position, lookAt);
}

void CQelGameCameraManager::CCAMInterpolation::OnMoveFrontToFront(float, RwV3d& position, RwV3d& lookAt)
{
    m_iState = STATE_FRONT;
    // Target and current distance become equal, so Interpolation goes idle at once and the camera
    // reaches the obstacle distance in the same pass, without easing.
    m_fInterpDist = m_fTargetDist = qelcamera::Length(position - lookAt);
}

void CQelGameCameraManager::CCAMInterpolation::OnMoveIdleToFront(float elapsed, RwV3d& position, RwV3d& lookAt)
{
    OnMoveFrontToFront(elapsed, position, lookAt);
}

void CQelGameCameraManager::CCAMInterpolation::OnMoveBack(float, RwV3d&, RwV3d&)
{
    m_iState = STATE_BACK;
    // A change of the wanted distance is applied immediately and only the remaining gap is eased:
    // at 4, with the wanted distance going from 10 to 12, easing starts at 6 towards 12.
    m_fInterpDist += m_fCurrDist - m_fPrevDist;
    m_fTargetDist = m_fCurrDist;
}

// Update does not call Interpolation in the idle state, so the distance stored here does not move
// the position in this pass.
void CQelGameCameraManager::CCAMInterpolation::OnMoveIdle(float, RwV3d&, RwV3d&)
{
    m_iState = STATE_IDLE;
    m_fInterpDist = m_fTargetDist + (m_fCurrDist - m_fPrevDist);
}

void CQelGameCameraManager::CCAMInterpolation::Update(float elapsed, RwV3d& position, RwV3d& lookAt)
{
    if (m_iState == STATE_FRONT) {
        Interpolation(elapsed, position, lookAt, camcollision_detail::kFrontSpeed);
    } else if (m_iState == STATE_BACK) {
        Interpolation(elapsed, position, lookAt, camcollision_detail::kBackSpeed);
        RwV3d hit{0.0f, 0.0f, 0.0f};
        // Easing outwards can carry the camera into an obstacle again, so the new position is
        // tested once more.
        if (camcollision_detail::CameraCollision(position, lookAt, m_fRadius, hit))
            position = hit;
    }
    UpdateCameraForWorld(position, lookAt, m_fRadius);
}

void CQelGameCameraManager::CCAMInterpolation::Interpolation(float elapsed, RwV3d& position, RwV3d& lookAt, float speed)
{
    if (m_fInterpDist == m_fTargetDist) {
        m_iState = STATE_IDLE;
    } else {
        // The second part depends on the gap and is added per call, whatever elapsed is. Its floor
        // of 1.0 keeps the step from fading out near the target. With speed 0.15, elapsed 1 and a
        // gap of 6, the step is 0.15 + 4.8 * 0.15 * 0.5 = 0.51.
        const float step =
            elapsed * speed + std::max(0.8f * std::fabs(m_fTargetDist - m_fInterpDist), 1.0f) * speed * 0.5f;
        if (m_fTargetDist < m_fInterpDist) {
            m_fInterpDist -= step;
            // Overshoot is clamped to the exact target, which also lets the equality test above
            // succeed.
            if (m_fInterpDist < m_fTargetDist) {
                m_fInterpDist = m_fTargetDist;
                m_iState = STATE_IDLE;
            }
        } else {
            m_fInterpDist += step;
            if (m_fInterpDist > m_fTargetDist) {
                m_fInterpDist = m_fTargetDist;
                m_iState = STATE_IDLE;
            }
        }
    }
    // Only the distance is eased; the direction comes from the current position, and a position on
    // the look-at point has none and is left alone.
    RwV3d u = position - lookAt;
    if (qelcamera::Normalize(u) > 0.0001f)
        position = lookAt + u * m_fInterpDist;
}
