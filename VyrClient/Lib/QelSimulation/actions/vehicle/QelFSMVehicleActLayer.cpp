/*
 * Puts together what runs one vehicle: a state machine fetched from the look-at manager, an agent
 * that the layer owns, and a controller attached to that agent. The controller id decides which
 * controller is made, 32 or 64. The actor has to be set beforehand, because its pointer is handed
 * to both the agent and the controller.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActLayer.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleAct.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleController.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleSyncController.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleActLayer)

int CQelFSMVehicleActLayer::Create(unsigned int controllerId)
{
    CQelFSMLayer::Create(controllerId);
    CQelFSMLookAtManager* manager = CQelFSMLookAtManager::GetInstance();
    m_pFSM = manager ? manager->GetVehicleAct() : nullptr;
    auto agent = std::make_unique<CQelFSMVehicleActAgent>();
    // On failure the local pointer frees the new agent and m_pAgent is left as it was.
    if (const int created = agent->Create(); !created)
        return created;
    agent->SetActor(m_pActor);
    m_pAgent = std::move(agent);
    // Comes after the move into m_pAgent, since a controller is only kept when there is an agent
    // to take it.
    CreateController(controllerId);
    return 1;
}

void CQelFSMVehicleActLayer::CreateController(unsigned int controllerId)
{
    CQelFSMController* controller = nullptr;
    if (controllerId == kPlayerController)
        controller = new CQelFSMVehicleSyncController;
    else if (controllerId == kAvatarController)
        controller = new CQelFSMVehicleController;
    // An id such as 1 makes no controller and leaves the agent as it is; deleting the null pointer
    // does nothing. A controller made without an agent has no owner, so it is freed here.
    if (!controller || !m_pAgent) {
        delete controller;
        return;
    }
    m_pAgent->SetController(controller);
    controller->SetActor(m_pActor);
    controller->SetAgent(m_pAgent.get());
}
