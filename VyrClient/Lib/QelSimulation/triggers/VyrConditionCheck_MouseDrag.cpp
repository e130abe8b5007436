// The camera-turn watcher compares the sizes of the yaws, so a turn through
// zero counts by how far it ends from where it was last seen.
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_MouseDrag.h"

#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

#include <cmath>

void CVyrConditionCheck_MouseDrag::Update(float)
{
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    if (!camera)
        return;
    const float yaw = camera->GetYaw();
    if (std::fabs(std::fabs(m_fLastYaw) - std::fabs(yaw)) > 90.0f) {
        m_fLastYaw = yaw;
        Logic_SendTutorialCondition(0, -1);
    }
}
