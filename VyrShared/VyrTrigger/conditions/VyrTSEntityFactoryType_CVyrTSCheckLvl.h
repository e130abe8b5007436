// Makes CVyrTSCheckLvl objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckLvl.h"

// Registers minlvl and maxlvl as separate names. Their order is not compared here, since the
// factory sees names and not values.
class CVyrTSEntityFactoryType_CVyrTSCheckLvl : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckLvl()
    {
        RegisterProperty("minlvl", PROPERTY_TYPE_OTHER);
        RegisterProperty("maxlvl", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckLvl; }
};
