// Makes the engine's base trigger objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEntity.h"

// Creates trigger objects for the entity factory and, on construction, registers the property
// names of a trigger.
class CQelTSEntityFactoryType_CQelTSTrigger : public CQelTSEntityFactoryType_CQelTSEntity
{
public:
    CQelTSEntityFactoryType_CQelTSTrigger()
    {
        // All six use PROPERTY_TYPE_OTHER, unlike the container's "prelnk", which is registered as
        // PROPERTY_TYPE_REAL_OR_LIST.
        RegisterProperty("tid", PROPERTY_TYPE_OTHER);
        RegisterProperty("rq", PROPERTY_TYPE_OTHER);
        RegisterProperty("sq", PROPERTY_TYPE_OTHER);
        RegisterProperty("sm", PROPERTY_TYPE_OTHER);
        RegisterProperty("title", PROPERTY_TYPE_OTHER);
        RegisterProperty("qc", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CQelTSTrigger; }
};
