// Makes CVyrTSCheckQItem objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQItem.h"

// Registers ct beside the iidx and icnt pair that CVyrTSCheckItem's factory also declares. The two
// factories share no code for that pair, so each lists it itself.
class CVyrTSEntityFactoryType_CVyrTSCheckQItem : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckQItem()
    {
        RegisterProperty("ct", PROPERTY_TYPE_OTHER);
        RegisterProperty("iidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("icnt", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckQItem; }
};
