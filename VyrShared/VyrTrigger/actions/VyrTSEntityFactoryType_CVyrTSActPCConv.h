// Makes CVyrTSActPCConv objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActPCConv.h"

// Registers tblidx alone, where the NPC and object conversation factories use idx, ctype and conv,
// and creates the matching action.
class CVyrTSEntityFactoryType_CVyrTSActPCConv : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActPCConv() { RegisterProperty("tblidx", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActPCConv; }
};
