// The controller of a character that the server drives. Its orders come
// with the states it drives; until then it lets every message through.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMServerController : public CQelFSMController
{
    QEL_DECLARE_FREELIST(CQelFSMServerController)
public:
    CQelFSMServerController() : CQelFSMController(FSMCONTROLLER_SERVER) {}
};
