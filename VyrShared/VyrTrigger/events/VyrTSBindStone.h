// Binding at a bind stone.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

// Adds just its type identity to CQelTSEvent; it has no script fields, so script handling stays
// the base's.
class CVyrTSBindStone : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 13;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
