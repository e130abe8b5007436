// The base of the agencies that run triggers for the player.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIObject.h"

class CQelTSAgency : public CQelTSUIObject
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
