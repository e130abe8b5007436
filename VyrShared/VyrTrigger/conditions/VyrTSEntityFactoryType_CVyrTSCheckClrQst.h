// Makes CVyrTSCheckClrQst objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckClrQst.h"

// Registers five names up front and then builds condition objects on demand. Three of them (and,
// or, flinknextqid) are real-or-list.
class CVyrTSEntityFactoryType_CVyrTSCheckClrQst : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckClrQst()
    {
        RegisterProperty("and", PROPERTY_TYPE_REAL_OR_LIST);
        RegisterProperty("or", PROPERTY_TYPE_REAL_OR_LIST);
        // flink and not go in under the other type, so the kind must be chosen name by name.
        RegisterProperty("flink", PROPERTY_TYPE_OTHER);
        RegisterProperty("not", PROPERTY_TYPE_OTHER);
        RegisterProperty("flinknextqid", PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckClrQst; }
};
