// CQelSobCameraSplineNode: the six placements of the spline at Enter, the
// look at the actors while it plays, and the camera written from the
// positions and directions the spline player moves it through.
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraSplineNode.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTSplineNode.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"
#include "shared/maths/QelMatrixOps.h"

namespace camspline_detail {

// Plays a stored spline as a camera move. Enter finds the spline by its key, works out a start
// position and look for the mode, and hands them to a spline player together with this node.
// Update advances the player, which moves the node through SetPosition and SetDirection, and those
// two write the camera. In the modes that look at actors the look-at is then written over.
constexpr std::uint32_t kNoActor = 0xFFFFFFFF;

// The at axis after pitch about x, yaw about y and roll about z, in that order. Rotations about
// different axes do not commute, so changing the order changes the view.
RwV3d Forward(float pitch, float yaw, float roll)
{
    using namespace qel_matrix;
    RwMatrix m;
    SetIdentity(m);
    Rotate(m, {1.0f, 0.0f, 0.0f}, pitch, PostConcat);
    Rotate(m, {0.0f, 1.0f, 0.0f}, yaw, PostConcat);
    Rotate(m, {0.0f, 0.0f, 1.0f}, roll, PostConcat);
    return m.at;
}

float Heading(const CQelSobActor* actor)
{
    const RwV3d dir = actor->GetDirection();
    return CQelMath::LineToAngleY(&dir);
}

} // namespace camspline_detail

CQelSobCameraSplineNode::CQelSobCameraSplineNode() = default;

CQelSobCameraSplineNode::~CQelSobCameraSplineNode() = default;

void CQelSobCameraSplineNode::Enter()
{
    CQelSobCameraNode::Enter();
    CQelDTContainer* container = API_GetDTContainter();
    m_pProp = container ? container->Find(m_strSpline.c_str()) : nullptr;
    // Without the spline no player is made, and IsFinish ends the step as soon as it has no
    // children.
    if (!m_pProp) {
        RWS_WARNING(false, "Could not find prop key: " << (m_strSpline.empty() ? "NULL" : m_strSpline.c_str()));
        return;
    }
    switch (m_iMode) {
    case MODE_POS_CAMERA_LOOKAT_ACTOR: EnterPosCameraLookAtActorMode(); break;
    case MODE_POS_ACTOR_LOOKAT_ACTOR: EnterPosActorLookAtActorMode(); break;
    case MODE_POS_ACTOR_LOOKAT_TWO_ACTOR: EnterPosActorLookAtTwoActorMode(); break;
    case MODE_POS_LOOKAT_ACTOR: EnterPosLookAtActorMode(); break;
    case MODE_SELF: EnterSelfMode(); break;
    case MODE_SELF_ACTOR_REF: EnterSelfModeActorRef(); break;
    default: break;
    }
}

// Needs m_pProp, which Enter has checked before it picks a mode. The position and angles must be
// final by now, since the look-at handed to the player is computed from them here.
void CQelSobCameraSplineNode::PlayAlongAngles(int level)
{
    const RwV3d lookAt = m_vPos + camspline_detail::Forward(m_fPitch, m_fYaw, m_fRoll) * 100.0f;
    m_pSplinePlayer = std::make_unique<CQelDTSplineNode>();
    m_pSplinePlayer->SetData(m_pProp, this, m_vPos, m_vPos, lookAt,
                             level ? DIRECT_LOOKAT_DYNAMIC_LEVEL : DIRECT_LOOKAT_DYNAMIC);
}

void CQelSobCameraSplineNode::EnterPosCameraLookAtActorMode()
{
    const CQelSobActor* actor = FindActor(m_hLookAtActor);
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!actor || !manager)
        return;
    const RwV3d position = actor->GetPosition();
    m_pSplinePlayer = std::make_unique<CQelDTSplineNode>();
    // The direction is the unit vector from where the camera is now to the actor.
    m_pSplinePlayer->SetData(m_pProp, this, position, qel_matrix::Normalize(position - manager->GetCameraPos()));
}

void CQelSobCameraSplineNode::EnterPosActorLookAtActorMode()
{
    const CQelSobActor* origin = FindActor(m_hOriginActor);
    // Both actors must be found for a player to be made, though only the origin gives position and
    // yaw; the other one matters in UpdateLookAtActorMode.
    if (!origin || !FindActor(m_hLookAtActor))
        return;
    m_fYaw = camspline_detail::Heading(origin);
    m_vPos = origin->GetPosition();
    PlayAlongAngles(1);
}

void CQelSobCameraSplineNode::EnterPosActorLookAtTwoActorMode()
{
    EnterPosActorLookAtActorMode();
}

void CQelSobCameraSplineNode::EnterPosLookAtActorMode()
{
    if (FindActor(m_hLookAtActor))
        PlayAlongAngles(1);
}

void CQelSobCameraSplineNode::EnterSelfMode()
{
    if (m_fPitch == 0.0f && m_fYaw == 0.0f && m_fRoll == 0.0f) {
        m_pSplinePlayer = std::make_unique<CQelDTSplineNode>();
        m_pSplinePlayer->SetData(m_pProp, this, m_vPos, m_vPos, m_vPos, DIRECT_LOOKAT_SELF);
        return;
    }
    // Only a pure yaw counts as level: pitch 0, yaw 90, roll 0 is level, while pitch 10 with the
    // same yaw is not.
    PlayAlongAngles(m_fPitch == 0.0f && m_fRoll == 0.0f);
}

void CQelSobCameraSplineNode::EnterSelfModeActorRef()
{
    // The actor's position and yaw replace the stored ones; if it is not found, the stored ones
    // are played. Pitch and roll are kept either way.
    if (const CQelSobActor* actor = FindActor(m_hLookAtActor)) {
        m_vPos = actor->GetPosition();
        m_fYaw = camspline_detail::Heading(actor);
    }
    PlayAlongAngles(1);
}

void CQelSobCameraSplineNode::Update(float elapsed)
{
    CQelSobCameraNode::Update(elapsed);
    m_fElapsed += elapsed;
    if (!m_pSplinePlayer)
        return;
    m_pSplinePlayer->Update(elapsed);
    // The test goes by enumerator value, so the value given to a new mode decides whether it
    // follows an actor. It comes after the player's update so that this look-at replaces the one
    // set through SetDirection.
    if (m_iMode <= MODE_POS_LOOKAT_ACTOR)
        UpdateLookAtActorMode();
}

void CQelSobCameraSplineNode::UpdateLookAtActorMode()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const CQelSobActor* look = m_hLookAtActor == camspline_detail::kNoActor ? nullptr : FindActor(m_hLookAtActor);
    if (!manager || !look)
        return;
    RwV3d lookAt{};
    if (m_iMode == MODE_POS_ACTOR_LOOKAT_TWO_ACTOR) {
        const CQelSobActor* origin = FindActor(m_hOriginActor);
        if (!origin)
            return;
        const RwV3d from = origin->GetPosition();
        lookAt = (from + look->GetPosition()) * 0.5f;
        // Adds only the origin's raise to the midpoint: heights 0 and 2 give y 1, and factor 0.5
        // with an entity height of 1.8 makes it 1.9.
        lookAt.y += RaisedPosition(origin, m_fHeightFactor).y - from.y;
    } else {
        lookAt = RaisedPosition(look, m_fHeightFactor);
    }
    manager->SetLookAt(&lookAt);
}

int CQelSobCameraSplineNode::IsFinish()
{
    if (HasChildren())
        return 0;
    if (!m_pSplinePlayer)
        return 1;
    // The minimum time can only lengthen the step: a player that is done earlier is still kept
    // until then.
    if (m_fElapsed < m_fMinTime)
        return 0;
    return m_pSplinePlayer->IsFinish();
}

void CQelSobCameraSplineNode::SetPosition(const RwV3d* pos)
{
    // Stored before the camera is written, because SetDirection builds its look-at from
    // GetPosition.
    CQelSob::SetPosition(pos);
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance(); manager && pos)
        manager->SetCameraPos(pos);
}

void CQelSobCameraSplineNode::SetDirection(const RwV3d* dir)
{
    if (!dir)
        return;
    // The stored direction changes only if some component exceeds 0.01 in size; (0.005, 0, 0.005)
    // leaves the former one, which avoids normalizing a vector close to zero.
    if (std::abs(dir->x) > 0.01f || std::abs(dir->y) > 0.01f || std::abs(dir->z) > 0.01f) {
        const RwV3d unit = qel_matrix::Normalize(*dir);
        CQelSob::SetDirection(&unit);
    }
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance()) {
        const RwV3d lookAt = GetPosition() + *dir * 1000.0f;
        manager->SetLookAt(&lookAt);
    }
}
