// The reward container of a quest.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

// Adds just a class record and the type number 0x30000004 to CQelTSCont; script loading and saving
// stay the base's.
class CVyrTSContReward : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000004;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
