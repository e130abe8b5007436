// CQelCameraNpcController: placing the camera before the NPC, the dolly, the follow.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNpcController.h"

#include "VyrClient/Lib/QelSimulation/core/Qel2DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwMatrixOps.h"
#include "shared/maths/QelMath.h"

namespace camnpc_detail {

// SetActiveActor places the camera in front of the NPC and starts the dolly, UpdateStart plays it
// from the key chain, and UpdateLoop then holds the offset reached at its end. The NPC is kept as
// a serial number and looked up at each use, so one that has disappeared ends the controller
// instead of leaving a stale pointer. The fade flag and the highlight changed at the start are
// restored in the destructor, not in Exit.
constexpr float kDollyTime = 0.5f;
constexpr float kLookAhead = 10.0f;
constexpr float kFrameHeight = 0.7f;
// Time and how far along the dolly the camera is.
constexpr float kDollyKeys[][2] = {{0.05f, 0.3f}, {0.1f, 0.5f},   {0.15f, 0.7f}, {0.2f, 0.8f},   {0.25f, 0.85f},
                                   {0.3f, 0.9f},  {0.35f, 0.93f}, {0.4f, 0.96f}, {0.45f, 0.98f}, {0.5f, 1.0f}};

CQelSob* FindObject(std::uint32_t serial)
{
    CQelSobManager* objects = CQelSobManager::GetInstance();
    return objects ? objects->GetSobObject(serial) : nullptr;
}

} // namespace camnpc_detail

// Chains one node per key in the order of the table, with m_pDolly as the head. The controller
// owns the chain and frees it in the destructor.
CQelCameraNpcController::CQelCameraNpcController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL)
{
    CQel2DTimeSequence* last = nullptr;
    for (const auto& key : camnpc_detail::kDollyKeys) {
        auto* node = new CQel2DTimeSequence;
        node->SetTime(key[0]);
        node->SetDistance(key[1], 0.0f);
        if (last)
            last->Add(node);
        else
            m_pDolly = node;
        last = node;
    }
    rwMatrixSetIdentity(&m_matTurn);
}

CQelCameraNpcController::~CQelCameraNpcController()
{
    while (m_pDolly) {
        // The next pointer has to be read before the node holding it is deleted.
        auto* next = static_cast<CQel2DTimeSequence*>(m_pDolly->GetNext());
        delete m_pDolly;
        m_pDolly = next;
    }
    if (CQelSob* npc = camnpc_detail::FindObject(m_hNpc)) {
        npc->SetFlags(npc->GetFlags() & ~SLFLAG_CAMERA_NOT_FADE);
        if (npc->GetSobProxy())
            npc->GetSobProxy()->EnableHighlight(1);
    }
}

// Gives the distance in world units from m_vBasePos, such as 0.3 at 0.05 s and 1.0 at 0.5 s.
float CQelCameraNpcController::DollyAt(float time) const
{
    return static_cast<CQel2DTimeSequence::SData*>(m_pDolly->GetData(time))->fDist1;
}

void CQelCameraNpcController::SetActiveActor(const CQelSobActor* actor)
{
    auto* npc = const_cast<CQelSobActor*>(actor);
    if (!npc) {
        Finish();
        return;
    }
    npc->SetFlags(npc->GetFlags() | SLFLAG_CAMERA_NOT_FADE);
    CQelSobProxy* proxy = npc->GetSobProxy();
    if (proxy)
        proxy->EnableHighlight(0);
    m_hNpc = npc->GetSerialID();
    const RwV3d pos = npc->GetPosition();
    const RwV3d dir = npc->GetDirection();
    m_vBackDir = -dir;
    const float height = proxy ? proxy->GetPLEntityHeight() : 0.0f;
    const float depth = proxy ? proxy->GetPLEntityDepth() : 0.0f;
    // Larger NPCs push the camera further away: a height of 2 and a depth of 1 give 0.5 + 1.5 + 3
    // = 5 units. Without a proxy both sizes are 0 and the distance is 3.
    const float front = depth * 0.5f + (height + depth) * 0.5f + 3.0f;
    m_vBasePos = {pos.x + dir.x * front, pos.y + camnpc_detail::kFrameHeight * height, pos.z + dir.z * front};
    const RwV3d yAxis{0.0f, 1.0f, 0.0f};
    // Replaces any earlier turn. Since it rotates about the Y axis only, the at axis used for the
    // dolly stays level.
    RwMatrixRotate(&m_matTurn, &yAxis, CQelMath::LineToAngleY(&m_vBackDir), CombineReplace);
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance()) {
        const RwV3d lookAt{pos.x, pos.y + camnpc_detail::kFrameHeight * height, pos.z};
        manager->SetLookAt(&lookAt);
        manager->SetCameraPos(&m_vBasePos);
    }
    // Clearing the time together with the state makes a repeated call play the dolly from its
    // beginning.
    m_fElapsed = 0.0f;
    m_iState = NPC_START;
}

void CQelCameraNpcController::Enter()
{
    SetVisibleAllObject(0);
}

void CQelCameraNpcController::Exit()
{
    SetVisibleAllObject(1);
    m_fElapsed = 0.0f;
    // The controller is not finished here; the next Update sees NPC_END and does that.
    m_iState = NPC_END;
}

void CQelCameraNpcController::Update(float elapsed)
{
    switch (m_iState) {
    case NPC_START: UpdateStart(elapsed); break;
    case NPC_LOOP: UpdateLoop(elapsed); break;
    case NPC_END:
        m_fElapsed += elapsed;
        Finish();
        break;
    default: break;
    }
    // Characters that appear meanwhile are hidden too; the manager's Exit shows them again.
    SetVisibleAllObject(0);
}

void CQelCameraNpcController::UpdateStart(float elapsed)
{
    m_fElapsed += elapsed;
    float at = m_fElapsed;
    if (m_fElapsed >= camnpc_detail::kDollyTime) {
        m_fElapsed = 0.0f;
        m_iState = NPC_LOOP;
        // A long frame may run past the dolly; holding the time at 0.5 s puts the camera exactly
        // on the last key.
        at = camnpc_detail::kDollyTime;
    }
    const float along = DollyAt(at);
    RwV3d position = m_vBasePos;
    CQelMath::MathRwV3dAddMul(&position, &m_matTurn.at, along);
    WriteCamera(position);
    if (m_iState != NPC_LOOP)
        return;
    // Measured from the final dolly position, so the first UpdateLoop yields that same position if
    // the NPC has not moved.
    if (CQelSob* npc = camnpc_detail::FindObject(m_hNpc))
        m_vFollowOffset = npc->GetPosition() - position;
    else
        Finish();
}

void CQelCameraNpcController::UpdateLoop(float)
{
    CQelSob* npc = camnpc_detail::FindObject(m_hNpc);
    if (!npc) {
        Finish();
        return;
    }
    WriteCamera(npc->GetPosition() - m_vFollowOffset);
}

// The look-at lies 10 units ahead of the camera along m_vBackDir, which is fixed in
// SetActiveActor. The view direction therefore stays the same when the NPC turns later.
void CQelCameraNpcController::WriteCamera(const RwV3d& position)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    RwV3d lookAt = position;
    CQelMath::MathRwV3dAddMul(&lookAt, &m_vBackDir, camnpc_detail::kLookAhead);
    manager->SetLookAt(&lookAt);
    manager->SetCameraPos(&position);
}
