// Makes CVyrTSActNPCConv objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActNPCConv.h"

// Registers idx, ctype and conv for conversations with an NPC; the object conversation factory
// uses these three names too, with widx in addition.
class CVyrTSEntityFactoryType_CVyrTSActNPCConv : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActNPCConv()
    {
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("ctype", PROPERTY_TYPE_OTHER);
        RegisterProperty("conv", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActNPCConv; }
};
