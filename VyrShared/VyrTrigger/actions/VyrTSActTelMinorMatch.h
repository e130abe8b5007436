// A teleport to a minor match; it carries nothing but its id.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActTelMinorMatch : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000022;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
