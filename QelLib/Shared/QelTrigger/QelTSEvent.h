// The base of the catalogue's event entities.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"

class CQelTSEvent : public CQelTSEntity
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return QELTS_ENTITY_TYPE_EVENT; }
};
