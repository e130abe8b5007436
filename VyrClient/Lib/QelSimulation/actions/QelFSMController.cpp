// The controller base: it lets every message through.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "core/QelDumpTarget.h"

int CQelFSMController::HandleEvents(RWS::CMsg&)
{
    return FSM_RESULT_PASS;
}

void CQelFSMController::Dump(CQelDumpTarget& target)
{
    target << "controller id : " << m_uiControllerId << "\n";
    target.Flush();
}
