// The avatar is dead; the server tests it.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

class CVyrTSCheckAvatarDead : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000018;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
