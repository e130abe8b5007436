// Makes CVyrTSItemGet objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemGet.h"

class CVyrTSEntityFactoryType_CVyrTSItemGet : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // The same key as in the equip factory, but registered separately, because each factory holds
    // the names for its own event.
    CVyrTSEntityFactoryType_CVyrTSItemGet() { RegisterProperty("idx", PROPERTY_TYPE_OTHER); }
    // The caller has to release the result.
    CQelTSScrObject* CreateObj() override { return new CVyrTSItemGet; }
};
