// The triggers that start on a private shop, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSPrivateShop.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMPrivateShop : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMPrivateShop() : CVyrTSNameListMapper(CVyrTSPrivateShop::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
