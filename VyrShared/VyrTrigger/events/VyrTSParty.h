// The party.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

// Adds no fields and overrides no property methods, so script data is handled as in CQelTSEvent.
class CVyrTSParty : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 24;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
