// An object operation; the server tests it.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Adds only a type identity to CQelTSCond: with no fields of its own, it overrides no script data
// methods.
class CVyrTSCheckOPObject : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x1000000E;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
