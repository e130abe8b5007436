// Makes CVyrTSCheckProgQuest objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckProgQuest.h"

// Registers not and qid at construction. Names belong to a factory, so the not of
// CVyrTSCheckClrQst's factory is registered separately from this one.
class CVyrTSEntityFactoryType_CVyrTSCheckProgQuest : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckProgQuest()
    {
        RegisterProperty("not", PROPERTY_TYPE_OTHER);
        RegisterProperty("qid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckProgQuest; }
};
