// Makes CVyrTSActOutMsg objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOutMsg.h"

// Registers idx and taid in addition to the base factory's setup, and passes each new message
// action to the caller without keeping track of it.
class CVyrTSEntityFactoryType_CVyrTSActOutMsg : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActOutMsg()
    {
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("taid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActOutMsg; }
};
