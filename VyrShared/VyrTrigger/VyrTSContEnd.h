// The end container: a group that reaches it is over.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CVyrTSContEnd : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000005;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
