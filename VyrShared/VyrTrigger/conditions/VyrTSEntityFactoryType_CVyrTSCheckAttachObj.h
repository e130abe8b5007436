// Makes CVyrTSCheckAttachObj objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckAttachObj.h"

// Declares its two property names while it is being constructed, so they are in place before
// CreateObj can be called on it.
class CVyrTSEntityFactoryType_CVyrTSCheckAttachObj : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckAttachObj()
    {
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        // Only objidx is registered as real-or-list; widx is not.
        RegisterProperty("objidx", PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckAttachObj; }
};
