// Makes CVyrTSActDirIndicator objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActDirIndicator.h"

// Registers seven names in two groups, split by property kind, before any action can be created.
class CVyrTSEntityFactoryType_CVyrTSActDirIndicator : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActDirIndicator()
    {
        for (const char* name : {"self", "stype", "dtype", "tblidx"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        // The coordinates need a separate loop because they are registered as real-or-list, while
        // the four names above use the other kind.
        for (const char* name : {"x", "y", "z"})
            RegisterProperty(name, PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActDirIndicator; }
};
