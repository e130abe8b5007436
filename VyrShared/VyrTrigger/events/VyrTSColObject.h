// Touching a placed object of a world; the index set is always written.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSObjectIdxEvent.h"

class CVyrTSColObject : public CVyrTSObjectIdxEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 3;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override { WriteObjects(properties, true); }
};
