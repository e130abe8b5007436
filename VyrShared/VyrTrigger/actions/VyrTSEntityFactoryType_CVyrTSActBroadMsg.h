// Makes CVyrTSActBroadMsg objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActBroadMsg.h"

// Sets up ten property names of one kind in the constructor, after the base factory's constructor
// has run, and hands out a new default-constructed action on each CreateObj call.
class CVyrTSEntityFactoryType_CVyrTSActBroadMsg : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActBroadMsg()
    {
        // Spelling matters because the names differ by little: uisht and uisdt, or ot and et, are
        // separate properties.
        RegisterProperty("et", PROPERTY_TYPE_OTHER);
        RegisterProperty("uidt", PROPERTY_TYPE_OTHER);
        RegisterProperty("uisht", PROPERTY_TYPE_OTHER);
        RegisterProperty("uibst", PROPERTY_TYPE_OTHER);
        RegisterProperty("uisdt", PROPERTY_TYPE_OTHER);
        RegisterProperty("oc", PROPERTY_TYPE_OTHER);
        RegisterProperty("ot", PROPERTY_TYPE_OTHER);
        RegisterProperty("oidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("oqtidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("dt", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActBroadMsg; }
};
