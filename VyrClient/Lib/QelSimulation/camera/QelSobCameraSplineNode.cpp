// CQelSobCameraSplineNode: the spline looked up by name at Enter, and the
// camera written from the positions and directions it is moved through.
#include "VyrClient/Lib/QelSimulation/camera/QelSobCameraSplineNode.h"

#include "VyrClient/Lib/QelSimulation/camera/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"

void CQelSobCameraSplineNode::Enter()
{
    CQelSobCameraNode::Enter();
    CQelDTContainer* container = API_GetDTContainter();
    m_pProp = container ? container->Find(m_strSpline.c_str()) : nullptr;
    RWS_WARNING(m_pProp != nullptr,
                "Could not find prop key: " << (m_strSpline.empty() ? "NULL" : m_strSpline.c_str()));
}

void CQelSobCameraSplineNode::Update(float elapsed)
{
    CQelSobCameraNode::Update(elapsed);
    m_fElapsed += elapsed;
}

int CQelSobCameraSplineNode::IsFinish()
{
    if (HasChildren())
        return 0;
    // Without a player the step has nothing to play.
    return 1;
}

void CQelSobCameraSplineNode::SetPosition(const RwV3d* pos)
{
    CQelSob::SetPosition(pos);
    if (CQelGameCameraManager* manager = CQelGameCameraManager::GetInstance(); manager && pos)
        manager->SetCameraPos(pos);
}

void CQelSobCameraSplineNode::SetDirection(const RwV3d* dir)
{
    CQelSob::SetDirection(dir);
    CQelGameCameraManager* manager = CQelGameCameraManager::GetInstance();
    if (!manager || !dir)
        return;
    const RwV3d lookAt = GetPosition() + *dir * 1000.0f;
    manager->SetLookAt(&lookAt);
}
