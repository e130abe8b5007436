// CQelFreeCameraController: look-at from the manager's angles, and moves
// that keep the camera inside the world.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelFreeCameraController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraAngles.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "engine/RwVectorOps.h"
#include "shared/maths/QelMath.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"

// Flies the camera by shifting its position and look-at together, and drops a position that would
// leave a box taken from the world table. Enter has to fill that box before the first move. Move
// stores its direction and step, and Update repeats them until a call with MOVE_NONE. The angles
// live in the host, so Update first rebuilds the look-at from them and then moves along the new
// view. A step is a distance per update and is not scaled by elapsed time.
void CQelFreeCameraController::Enter()
{
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* world =
        worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(Logic_GetActiveWorldTableId())) : nullptr;
    // A world without a record leaves the camera without bounds.
    constexpr float kFar = 3.4028235e38f;
    if (!world) {
        m_bbox = {{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
        return;
    }
    // The box test needs sup to be the upper corner, so vStart must hold the larger x and z. The
    // table's height is a ceiling; there is practically no floor.
    m_bbox.sup = {world->vStart.x, world->fFreeCamera_Height, world->vStart.z};
    m_bbox.inf = {world->vEnd.x, -kFar, world->vEnd.z};
}

void CQelFreeCameraController::UpdateRotate(const RwV3d& position)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    const RwV3d lookAt = position + qelcamera::AtOf(manager->GetPitch(), manager->GetYaw());
    manager->SetLookAt(&lookAt);
}

void CQelFreeCameraController::Update(float)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    UpdateRotate(manager->GetCameraPos());
    if (m_uiMoveDirection != MOVE_NONE)
        Move(m_uiMoveDirection, m_fMoveStep);
}

void CQelFreeCameraController::Move(std::uint32_t direction, float speed)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    RwV3d position = manager->GetCameraPos();
    RwV3d lookAt = manager->GetLookAt();
    RwV3d forward = lookAt - position;
    qelcamera::Normalize(forward);
    // The side vector is level, so sideways moves keep their height while forward ones climb with
    // the view. For a view along +z it is +x, and MOVE_LEFT goes that way.
    RwV3d side{forward.z, 0.0f, -forward.x};
    qelcamera::Normalize(side);
    RwV3d step{0.0f, 0.0f, 0.0f};
    if (direction == MOVE_FORWARD)
        step = forward * speed;
    else if (direction == MOVE_BACKWARD)
        step = forward * -speed;
    else if (direction == MOVE_LEFT)
        step = side * speed;
    else if (direction == MOVE_RIGHT)
        step = side * -speed;
    position = position + step;
    lookAt = lookAt + step;
    // The whole step is refused, not shortened, so the camera does not slide along the edge of the
    // box.
    if (!RwBBoxContainsPoint(&m_bbox, &position))
        position = manager->GetCameraPos();
    m_uiMoveDirection = direction;
    m_fMoveStep = speed;
    manager->SetCameraPos(&position);
    manager->SetLookAt(&lookAt);
}
