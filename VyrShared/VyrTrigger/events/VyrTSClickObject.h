// Clicking a placed object of a world; the index set is written only when it holds something.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSObjectIdxEvent.h"

class CVyrTSClickObject : public CVyrTSObjectIdxEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 2;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override { WriteObjects(properties, false); }
};
