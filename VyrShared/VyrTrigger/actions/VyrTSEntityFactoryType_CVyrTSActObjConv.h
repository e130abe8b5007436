// Makes CVyrTSActObjConv objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActObjConv.h"

// Registers the three names of the NPC conversation factory plus widx. The two factories do not
// share that list, so a change to a common name has to be made in both.
class CVyrTSEntityFactoryType_CVyrTSActObjConv : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActObjConv()
    {
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("ctype", PROPERTY_TYPE_OTHER);
        RegisterProperty("conv", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActObjConv; }
};
