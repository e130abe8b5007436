// CQelCameraKnockDownMatrixController: the zoom in steps per update, the
// look, the blur and the knock-down sound.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraKnockDownMatrixController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/CQelCamera.h"
#include "shared/maths/QelMath.h"
#include "sound/QelSoundEventGenerator.h"

namespace camknockdown_detail {

constexpr float kBlurFade = 0.3f;
constexpr float kBlurTime = 0.5f;
// The look-at is pushed this far out along the view line, so its distance from the camera stays
// the same however near the actor is.
constexpr float kLookDistance = 100.0f;

// The controller keeps a serial, not a pointer, and looks the actor up on each use. The result is
// null when nothing is found or when the object is not an actor, so callers must test it.
const CQelSobActor* Find(std::uint32_t serial)
{
    return dynamic_cast<const CQelSobActor*>(CQelSobManager::Find(serial));
}

} // namespace camknockdown_detail

// Blur and collision are put back here, not in Exit, so they are restored even if the controller
// is destroyed without Exit having run.
CQelCameraKnockDownMatrixController::~CQelCameraKnockDownMatrixController()
{
    EnableBlur(0, 0.0f);
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        manager->SetCollisionCheck(1);
}

void CQelCameraKnockDownMatrixController::EnableBlur(int enable, float fadeTime)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (manager && manager->GetActiveCamera())
        manager->GetActiveCamera()->SetEnableBlur(enable, fadeTime);
}

RwV3d CQelCameraKnockDownMatrixController::LookTarget(const CQelSobActor& actor) const
{
    RwV3d target = actor.GetPosition();
    target.y += m_fLookHeight;
    return target;
}

// A null actor leaves the previous target in place. The sizes come from the proxy, or count as 0
// without one. A height of 2 gives a look height of 0.9, and a width and depth of 1 give a minimum
// distance of 4.
void CQelCameraKnockDownMatrixController::SetActiveActor(const CQelSobActor* actor)
{
    if (!actor)
        return;
    m_hActor = actor->GetSerialID();
    CQelSobProxy* proxy = actor->GetSobProxy();
    const float height = proxy ? proxy->GetPLEntityHeight() : 0.0f;
    const float width = proxy ? proxy->GetPLEntityWidth() : 0.0f;
    const float depth = proxy ? proxy->GetPLEntityDepth() : 0.0f;
    m_fLookHeight = height * 0.45f;
    m_fMinDist = (width + depth) * 0.5f + 3.0f;
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const CQelSobActor* found = camknockdown_detail::Find(m_hActor);
    if (!manager || !found)
        return;
    const float dist = qelcamera::Length(LookTarget(*found) - manager->GetCameraPos());
    m_bArrived = dist < m_fMinDist ? 1 : 0;
    // Arms the blur; the next Update that is still within the life time switches it on.
    m_byBlurState = BLUR_START;
    m_fZoomStep += dist;
}

void CQelCameraKnockDownMatrixController::Enter()
{
    // Clears what SetActiveActor may have found, so when Enter comes second the first update goes
    // through UpdateZoom even if the camera is already near.
    m_bArrived = 0;
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        manager->SetCollisionCheck(0);
    CQelSoundEventGenerator::SendKnockdown(1);
}

// Ends the sound that Enter began; the collision check stays off until the destructor.
void CQelCameraKnockDownMatrixController::Exit()
{
    CQelSoundEventGenerator::SendKnockdown(0);
}

void CQelCameraKnockDownMatrixController::Update(float elapsed)
{
    m_fElapsed += elapsed;
    // Tested first, so the update that ends the life time neither moves the camera nor touches the
    // blur.
    if (m_fElapsed >= m_fLifeTime) {
        Finish();
        return;
    }
    if (m_byBlurState == BLUR_START) {
        EnableBlur(1, camknockdown_detail::kBlurFade);
        m_byBlurState = BLUR_ON;
    } else if (m_byBlurState == BLUR_ON) {
        // Time is counted from the update after the one that switched the blur on. With updates of
        // 0.2 the count goes 0.2, 0.4, 0.6, and the third one turns it off.
        m_fBlurTime += elapsed;
        if (m_fBlurTime > camknockdown_detail::kBlurTime) {
            EnableBlur(0, 0.0f);
            m_byBlurState = BLUR_DONE;
        }
    }
    // UpdateZoom sets m_bArrived itself, so the change to UpdateLook comes one update later.
    if (m_bArrived)
        UpdateLook(elapsed);
    else
        UpdateZoom(elapsed);
}

void CQelCameraKnockDownMatrixController::UpdateZoom(float)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const CQelSobActor* actor = camknockdown_detail::Find(m_hActor);
    // An actor that disappears during the move ends the controller, since there is nothing left to
    // aim at.
    if (!actor || !manager) {
        Finish();
        return;
    }
    const RwV3d target = LookTarget(*actor);
    RwV3d dir = target - manager->GetCameraPos();
    const float dist = qelcamera::Normalize(dir);
    RwV3d position{};
    // With a distance of 10 and a minimum of 4, 6 remain: a step of 6 or more lands exactly 4 from
    // the target rather than past it. A camera that is already too near gives a negative remainder
    // and is moved out to the minimum.
    if (dist - m_fMinDist <= m_fZoomStep) {
        position = target - dir * m_fMinDist;
        m_bArrived = 1;
    } else {
        position = manager->GetCameraPos() + dir * m_fZoomStep;
    }
    RwV3d view = target - position;
    qelcamera::Normalize(view);
    const RwV3d lookAt = position + view * camknockdown_detail::kLookDistance;
    manager->SetLookAt(&lookAt);
    manager->SetCameraPos(&position);
}

// Leaves the camera position alone and turns the view, so a moving actor stays in sight after the
// zoom.
void CQelCameraKnockDownMatrixController::UpdateLook(float)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const CQelSobActor* actor = camknockdown_detail::Find(m_hActor);
    if (!actor || !manager) {
        Finish();
        return;
    }
    RwV3d view = LookTarget(*actor) - manager->GetCameraPos();
    qelcamera::Normalize(view);
    const RwV3d lookAt = manager->GetCameraPos() + view * camknockdown_detail::kLookDistance;
    manager->SetLookAt(&lookAt);
}
