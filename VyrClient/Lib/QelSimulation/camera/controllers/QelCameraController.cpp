// CQelCameraController: the orbit rule, the look height and the hiding of
// the other characters.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwMatrixOps.h"

namespace camcontroller_detail {

constexpr RwV3d kXAxis{1.0f, 0.0f, 0.0f};
constexpr RwV3d kYAxis{0.0f, 1.0f, 0.0f};
constexpr float kMinLookHeight = 1.1f;
// Other players, the avatar, pets and vehicles, in this order.
constexpr std::uint32_t kHiddenClasses[] = {2, 1, 5, 25};

} // namespace camcontroller_detail

// Turns the offset (0, 0, distance + extra) by pitch, then by yaw, and subtracts it from the
// look-at. With distance 10 and no extra, pitch or yaw, the camera sits at the look-at's z minus
// 10. Pitch has to come first: applied about X after the yaw, it would no longer tilt along the
// view once the camera had turned. The result stays in m_matTrans, which is static and so shared
// by all controllers.
void CQelCameraController::UpdateCameraTrans(RwV3d* position, const RwV3d* lookAt, float extra)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    // With an argument or the manager missing, *position is left untouched.
    if (!manager || !position || !lookAt)
        return;
    const RwV3d back{0.0f, 0.0f, manager->GetDist() + extra};
    rwMatrixSetIdentity(&m_matTrans);
    RwMatrixTranslate(&m_matTrans, &back, CombineReplace);
    RwMatrixRotate(&m_matTrans, &camcontroller_detail::kXAxis, manager->GetPitch(), CombinePostConcat);
    RwMatrixRotate(&m_matTrans, &camcontroller_detail::kYAxis, manager->GetYaw(), CombinePostConcat);
    RwMatrixUpdate(&m_matTrans);
    *position = {lookAt->x - m_matTrans.pos.x, lookAt->y - m_matTrans.pos.y, lookAt->z - m_matTrans.pos.z};
}

void CQelCameraController::SetVisibleAllObject(int visible)
{
    CQelSobManager* objects = CQelSobManager::GetInstance();
    if (!objects)
        return;
    for (std::uint32_t classId : camcontroller_detail::kHiddenClasses)
        objects->VisibleAllObject(CQelSobManager::SOB_GROUP_VISIBLE_FILTER_CAMERA, classId, visible);
}

// Out of the water and at the default ratio of 0.7, an actor 1.8 high gives 1.26; one 1.0 high
// gives 0.7 and is raised to 1.1, as is an actor without a proxy. The bonus is added after that
// floor, so a negative one can take the result below 1.1.
float CQelCameraController::GetLookHeight(const CQelSobActor* actor) const
{
    CQelSobProxy* proxy = actor ? actor->GetSobProxy() : nullptr;
    float height = proxy ? proxy->GetPLEntityHeight() : 0.0f;
    // A swimmer's head is near the water line: the camera looks at its full height.
    const RwV3d position = actor ? actor->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
    _SWorldHeightStuff water;
    if (!Logic_IsSwimmingActor(const_cast<CQelSobActor*>(actor), &position, water))
        height *= m_fTargetHeightRatio;
    if (height < camcontroller_detail::kMinLookHeight)
        height = camcontroller_detail::kMinLookHeight;
    return height + m_fHeightBonus;
}

RwV3d CQelCameraController::GetActorLookAt(const CQelSobActor* actor) const
{
    if (!actor)
        return {0.0f, 0.0f, 0.0f};
    RwV3d at = actor->GetPosition();
    at.y += GetLookHeight(actor);
    return at;
}
