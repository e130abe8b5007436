// Removes a coupon on the server; it carries nothing but its id.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActRmvCoupon : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000001A;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
