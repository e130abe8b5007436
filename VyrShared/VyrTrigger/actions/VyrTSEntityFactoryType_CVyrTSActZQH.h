// Makes CVyrTSActZQH objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActZQH.h"

// Adds two property names to the base factory's and creates the matching action. Names are
// registered once per factory, not once per created object.
class CVyrTSEntityFactoryType_CVyrTSActZQH : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActZQH()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
    }
    // Ownership passes to the caller with the returned pointer.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActZQH; }
};
