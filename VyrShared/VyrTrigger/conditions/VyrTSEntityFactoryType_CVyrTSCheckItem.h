// Makes CVyrTSCheckItem objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckItem.h"

// Registers iidx and icnt as two independent names; nothing in this constructor ties one to the
// other or demands that both appear.
class CVyrTSEntityFactoryType_CVyrTSCheckItem : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckItem()
    {
        RegisterProperty("iidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("icnt", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckItem; }
};
