// The client's receiver of quests, handed to its agency by the trigger main.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSQRecv.h"

class CVyrTSCQRecv : public CVyrTSQRecv
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
