// Makes CVyrTSActPIDgn objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActPIDgn.h"

// Registers type and three index names told apart by their first letter, nidx, hidx and ridx, then
// creates actions that receive their values after construction.
class CVyrTSEntityFactoryType_CVyrTSActPIDgn : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActPIDgn()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("nidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("hidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("ridx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActPIDgn; }
};
