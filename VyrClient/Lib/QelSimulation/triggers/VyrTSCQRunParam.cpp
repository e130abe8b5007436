/*
 * Hands the controller and agency to the base and keeps them under their client types as well.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRunParam.h"

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"

sCQRUN_PARAM::sCQRUN_PARAM(CVyrTSCQCtrl* ctrl, CVyrTSCQAgency* agency)
    : sQRUN_PARAM(ctrl, agency), pQCtrl(ctrl), pQAgency(agency)
{}
