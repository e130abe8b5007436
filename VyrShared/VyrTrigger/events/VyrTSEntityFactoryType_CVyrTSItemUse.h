// Makes CVyrTSItemUse objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemUse.h"

class CVyrTSEntityFactoryType_CVyrTSItemUse : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // ttype and tidx belong together: the first picks the kind of target, the second its index.
    // All three names repeat the keys CVyrTSItemUse reads and writes.
    CVyrTSEntityFactoryType_CVyrTSItemUse()
    {
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("ttype", PROPERTY_TYPE_OTHER);
        RegisterProperty("tidx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSItemUse; }
};
