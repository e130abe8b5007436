/*
 * Treats the avatar's vehicle like the avatar itself, except when a follow ends.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleController.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleController)

CQelFSMVehicleController::CQelFSMVehicleController()
{
    m_uiControllerId = 32;
}

void CQelFSMVehicleController::NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId)
{
    if (oldId != CHARACT_STATE_FOLLOW) {
        CQelFSMPlayerController::NotifyUpdateChangeState(oldId, newId);
        return;
    }
    // Leaving Follow skips the base notification. Follow to Idle sends a stop, while Follow to
    // Falling sends none, as the vehicle is still in motion.
    if (newId != CHARACT_STATE_SWIMMING && newId != CHARACT_STATE_FALLING && m_pActor)
        SendMoveStop();
}
