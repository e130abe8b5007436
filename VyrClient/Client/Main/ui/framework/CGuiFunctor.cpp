// The placement functions of the dialogs that follow world objects.
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"

#include <cmath>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwSphere.h"
#include "gui/core/CPos.h"
#include "presentation/core/QelPLGlobal.h"

CGuiFunctor* CGuiFunctor::GetInstance()
{
    static CGuiFunctor instance;
    return &instance;
}

// Uses the main camera and the client window's size. Without the global object the size is 0 by 0,
// so every point that passes the tests lands on 0, 0 plus the offset.
int CGuiFunctor::Calc3DPosTo2D(const RwV3d& pos, float height, CPos* offset, CPos* result)
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return Calc3DPosTo2D(CQelPLGlobal::m_RwCamera, g ? g->m_iClientWidth : 0, g ? g->m_iClientHeight : 0, pos, height,
                         offset, result);
}

// Returns 1 when the point was projected. On 0 the result is left as it was, so callers must not
// read it then.
int CGuiFunctor::Calc3DPosTo2D(const RwCamera* camera, int width, int height, const RwV3d& pos, float heightOffset,
                               CPos* offset, CPos* result)
{
    if (!camera || !result)
        return 0;
    const RwV3d point{pos.x, pos.y + heightOffset, pos.z};
    // The radius of 1 lets a point slightly outside the view pass, so the resulting position can
    // lie beyond the screen's edges.
    const RwSphere sphere{point, 1.0f};
    if (!RwCameraFrustumTestSphere(camera, &sphere))
        return 0;
    RwV3d view{};
    RwV3dTransformPoints(&view, &point, 1, &camera->viewMatrix);
    // The sphere can touch the view while its centre is at or behind the camera. The divisions
    // below need a positive depth.
    if (view.z <= 0.0f)
        return 0;
    // Dividing by depth gives a fraction of the screen, which the size scales to pixels. A view
    // point of 2, 1, 4 on a 1024 by 768 screen gives 512 and 192.
    const float sx = view.x / view.z * static_cast<float>(width);
    const float sy = view.y / view.z * static_cast<float>(height);
    // The cast cuts off the fraction, so adding a half first rounds positive positions to the
    // nearest pixel.
    result->x = static_cast<int>(sx + 0.5f);
    result->y = static_cast<int>(sy + 0.5f);
    if (offset) {
        result->x += offset->x;
        result->y += offset->y;
    }
    return 1;
}

// Straight-line distance including height. Without an avatar it is 0, which a caller can't tell
// from standing on the spot.
float CGuiFunctor::GetDistanceFromAvatar(const RwV3d& pos)
{
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (!avatar)
        return 0.0f;
    const RwV3d a = avatar->GetPosition();
    return std::sqrt((a.x - pos.x) * (a.x - pos.x) + (a.y - pos.y) * (a.y - pos.y) + (a.z - pos.z) * (a.z - pos.z));
}

float CGuiFunctor::GetDistanceFromCamera(const RwV3d& pos)
{
    // The game camera's own place, before collisions and shakes move the engine camera.
    if (const CQelGameCameraManager* cameras = CQelGameCameraManager::GetInstance()) {
        const RwV3d& c = cameras->GetCameraPos();
        return std::sqrt((c.x - pos.x) * (c.x - pos.x) + (c.y - pos.y) * (c.y - pos.y) + (c.z - pos.z) * (c.z - pos.z));
    }
    // Without a camera manager the engine camera's world matrix supplies the position. A missing
    // camera, frame or matrix gives 0.
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    const RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    if (!ltm)
        return 0.0f;
    const RwV3d& c = ltm->pos;
    return std::sqrt((c.x - pos.x) * (c.x - pos.x) + (c.y - pos.y) * (c.y - pos.y) + (c.z - pos.z) * (c.z - pos.z));
}

// Picks equal only on an exact float match. With DECISION_LOWER_IS_A, 30 against 50 gives a and 70
// against 50 gives b; any other decision swaps the two.
unsigned int CGuiFunctor::ColorDecisionF(float value, float reference, DECISION decision, unsigned int equal,
                                         unsigned int a, unsigned int b)
{
    if (value == reference)
        return equal;
    const bool below = value < reference; // a value that is not a number counts as above
    if (decision == DECISION_LOWER_IS_A)
        return below ? a : b;
    return below ? b : a;
}
