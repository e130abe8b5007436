// Makes CVyrTSActEscort objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActEscort.h"

// Extends the base action factory with four names, all of one kind, so that the constructor
// settles what is declared and CreateObj has nothing left to do but allocate the action.
class CVyrTSEntityFactoryType_CVyrTSActEscort : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActEscort()
    {
        RegisterProperty("start", PROPERTY_TYPE_OTHER);
        RegisterProperty("etype", PROPERTY_TYPE_OTHER);
        RegisterProperty("tsshare", PROPERTY_TYPE_OTHER);
        RegisterProperty("tblidx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActEscort; }
};
