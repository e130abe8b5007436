// The receiver type of quests; the client's receivers derive from it and do the work.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTRecv.h"

class CVyrTSQRecv : public CVyrTSTRecv
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int Search(CQelTSEntity* entity, void* param) override { return 0; }
    unsigned int Run(CQelTSEntity* entity, void* param) override { return 0; }
};
