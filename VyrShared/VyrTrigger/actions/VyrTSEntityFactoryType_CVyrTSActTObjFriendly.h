// Makes CVyrTSActTObjFriendly objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTObjFriendly.h"

// Registers flgs, spelled without the a, so scripts and the action have to use that short form;
// CreateObj allocates the action.
class CVyrTSEntityFactoryType_CVyrTSActTObjFriendly : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActTObjFriendly() { RegisterProperty("flgs", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActTObjFriendly; }
};
