// The client's receiver of player triggers, handed to its agency by the trigger main.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTRecv.h"

class CVyrTSCTRecv : public CVyrTSTRecv
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
