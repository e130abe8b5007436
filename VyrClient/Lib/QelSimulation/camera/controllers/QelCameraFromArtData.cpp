// CQelCameraFromArtData: the authored keys, their paths and their placement.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFromArtData.h"

#include "VyrClient/Lib/QelSimulation/core/Qel3DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/RwMatrixOps.h"

// Turns authored camera keys into two parallel chains of time sequences and carries points from an
// actor's frame into the world. AddCameraData fills a key list, and CreateSequenceData builds a
// position node and a look-at node from each key. PlaceAround stores the actor's axes and
// position, which ToWorld applies when UpdateCameraTrans sends a point pair to the manager. It
// must therefore run before the first update: until then the identity matrix and zero offset pass
// local points through unchanged.
CQelCameraFromArtData::CQelCameraFromArtData(std::uint8_t type, std::uint8_t flags) : CQelCameraController(type, flags)
{
    rwMatrixSetIdentity(&m_matTrans);
}

void CQelCameraFromArtData::AddCameraData(float time, float positionX, float positionY, float positionZ, float lookAtX,
                                          float lookAtY, float lookAtZ, std::vector<SCameraData>* keys)
{
    keys->push_back({time, {positionX, positionY, positionZ}, {lookAtX, lookAtY, lookAtZ}});
}

// The nodes are allocated here and the outputs receive the chain heads, to be released with
// DeletePath. Existing output pointers are overwritten, so release an old chain first. Keys are
// linked as they stand, without sorting by time.
void CQelCameraFromArtData::CreateSequenceData(CQel3DTimeSequence** positionPath, CQel3DTimeSequence** lookAtPath,
                                               std::vector<SCameraData>* keys)
{
    CQel3DTimeSequence* lastPosition = nullptr;
    CQel3DTimeSequence* lastLookAt = nullptr;
    for (const SCameraData& key : *keys) {
        auto* position = new CQel3DTimeSequence;
        position->SetTime(key.fTime);
        position->SetData(key.vPos);
        auto* lookAt = new CQel3DTimeSequence;
        lookAt->SetTime(key.fTime);
        lookAt->SetData(key.vLookAt);
        // Testing one tail is enough, since both are set together.
        if (lastPosition) {
            lastPosition->Add(position);
            lastLookAt->Add(lookAt);
        } else {
            *positionPath = position;
            *lookAtPath = lookAt;
        }
        lastPosition = position;
        lastLookAt = lookAt;
    }
}

void CQelCameraFromArtData::DeletePath(CQel3DTimeSequence*& path)
{
    while (path) {
        // The next pointer must be read before the node is deleted. The caller's pointer ends as
        // null, so a second call does nothing.
        auto* next = static_cast<CQel3DTimeSequence*>(path->GetNext());
        delete path;
        path = next;
    }
}

// Takes a snapshot: if the actor moves or turns later, the move stays where it was placed. The
// actor must not be null.
void CQelCameraFromArtData::PlaceAround(const CQelSobActor* actor)
{
    const RwV3d at = actor->GetDirection();
    RwV3d right = qelcamera::Cross(at, {0.0f, 1.0f, 0.0f});
    // A facing that tilts up or down gives a cross product shorter than 1, which would squeeze the
    // move sideways.
    qelcamera::Normalize(right);
    rwMatrixSetIdentity(&m_matTrans);
    m_matTrans.right = right;
    m_matTrans.up = {0.0f, 1.0f, 0.0f};
    m_matTrans.at = at;
    m_matTrans.pos = {0.0f, 0.0f, 0.0f};
    // RenderWare keeps flags about a matrix's contents, so they need refreshing after direct
    // writes to its axes.
    RwMatrixUpdate(&m_matTrans);
    m_vActorPos = actor->GetPosition();
}

RwV3d CQelCameraFromArtData::ToWorld(const RwV3d& local) const
{
    const RwMatrix& m = m_matTrans;
    // For an actor at (10, 0, 10) facing (0, 0, 1), the local point (0, 2, -5) becomes (10, 2, 5):
    // behind the actor and 2 up.
    return {local.x * m.right.x + local.y * m.up.x + local.z * m.at.x + m_vActorPos.x,
            local.x * m.right.y + local.y * m.up.y + local.z * m.at.y + m_vActorPos.y,
            local.x * m.right.z + local.y * m.up.z + local.z * m.at.z + m_vActorPos.z};
}

void CQelCameraFromArtData::UpdateCameraTrans(RwV3d* position, const RwV3d* lookAt, float)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager || !position || !lookAt)
        return;
    const RwV3d worldPosition = ToWorld(*position);
    const RwV3d worldLookAt = ToWorld(*lookAt);
    manager->SetCameraPos(&worldPosition);
    manager->SetLookAt(&worldLookAt);
}
