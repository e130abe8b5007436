// CQelCameraNpcController: the NPC it frames and its end.
#include "VyrClient/Lib/QelSimulation/QelCameraNpcController.h"

#include "VyrClient/Lib/QelSimulation/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"

// Ties the camera to one NPC by serial id, not pointer, so Update can look the id up each frame
// and finish once the manager no longer knows it.
void CQelCameraNpcController::SetActiveActor(const CQelSobActor* npc)
{
    if (!npc) {
        Finish();
        return;
    }
    m_hNpc = npc->GetSerialID();
}

void CQelCameraNpcController::Update(float)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // A missing object manager counts as a missing NPC.
    if (!manager || !manager->GetSobObject(m_hNpc))
        Finish();
}
