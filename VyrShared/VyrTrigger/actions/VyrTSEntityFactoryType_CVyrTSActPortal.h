// Makes CVyrTSActPortal objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActPortal.h"

// Registers eight names, two of the other kind and six real-or-list ones, for the portal action.
class CVyrTSEntityFactoryType_CVyrTSActPortal : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActPortal()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        // Two sets of x, y and z, under the prefixes p and d; all six must keep the real-or-list
        // kind.
        for (const char* name : {"px", "py", "pz", "dx", "dy", "dz"})
            RegisterProperty(name, PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActPortal; }
};
