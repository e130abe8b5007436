// Makes CVyrTSActDrop objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActDrop.h"

// Declares ptype and tblidx on top of the base factory's setup; objects come back with their
// defaults, before any script value is applied.
class CVyrTSEntityFactoryType_CVyrTSActDrop : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActDrop()
    {
        RegisterProperty("ptype", PROPERTY_TYPE_OTHER);
        RegisterProperty("tblidx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActDrop; }
};
