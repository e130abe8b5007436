// The controller of another player, following what the server reports of
// it. Its orders come with the states it drives; until then it lets every
// message through.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMPlayerSyncController : public CQelFSMController
{
    QEL_DECLARE_FREELIST(CQelFSMPlayerSyncController)
public:
    CQelFSMPlayerSyncController() : CQelFSMController(FSMCONTROLLER_PLAYER_SYNC) {}
};
