// The controller of a summoned pet, with a mind of its own. Its orders come
// with the states it drives; until then it lets every message through.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMSummonPetController : public CQelFSMController
{
    QEL_DECLARE_FREELIST(CQelFSMSummonPetController)
public:
    CQelFSMSummonPetController() : CQelFSMController(FSMCONTROLLER_SUMMON_PET) {}
};
