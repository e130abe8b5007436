// The base of a controller: the trigger it runs (not owned).
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlObject.h"

class CQelTSTrigger;
class CQelTSRecv;

class CQelTSController : public CQelTSControlObject
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

    // Binds the trigger and returns the one bound before.
    CQelTSTrigger* SetTrigger(CQelTSTrigger* trigger);
    CQelTSTrigger* GetTrigger() const { return m_pTrigger; }
    unsigned int RunTarget(unsigned char groupId, unsigned char containerId, CQelTSRecv* recv, void* param);

private:
    CQelTSTrigger* m_pTrigger = nullptr;
};
