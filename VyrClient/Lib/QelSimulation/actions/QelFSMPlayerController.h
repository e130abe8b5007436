// The controller of the avatar, driven by the player's input. Its orders
// come with the states it drives; until then it lets every message through.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMPlayerController : public CQelFSMController
{
    QEL_DECLARE_FREELIST(CQelFSMPlayerController)
public:
    CQelFSMPlayerController() : CQelFSMController(FSMCONTROLLER_PLAYER) {}
};
