/*
 * Passes runs on to the bound trigger and gives QELTS_VISIT_ERROR while none is bound.
 */
#include "QelLib/Shared/QelTrigger/QelTSController.h"

#include <utility>

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"

constinit const CQelTSRTTI CQelTSController::s_RTTI("CQelTSController", &CQelTSControlObject::s_RTTI);

// Null unbinds; neither the old trigger nor the new one is deleted here.
CQelTSTrigger* CQelTSController::SetTrigger(CQelTSTrigger* trigger)
{
    return std::exchange(m_pTrigger, trigger);
}

unsigned int CQelTSController::RunTarget(unsigned char groupId, unsigned char containerId, CQelTSRecv* recv,
                                         void* param)
{
    return m_pTrigger ? m_pTrigger->RunTarget(groupId, containerId, recv, param) : QELTS_VISIT_ERROR;
}
