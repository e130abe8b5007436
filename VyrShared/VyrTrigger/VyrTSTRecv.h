// The receiver type of player triggers; the client's receivers derive from it and do the work.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSRecv.h"

class CVyrTSTRecv : public CQelTSRecv
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int Search(CQelTSEntity* entity, void* param) override { return 0; }
    unsigned int Run(CQelTSEntity* entity, void* param) override { return 0; }
};
