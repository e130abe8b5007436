// Makes CVyrTSActTelecast objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTelecast.h"

// Registers five names for the telecast action, all of the other kind, and creates objects that do
// not depend on one another or on the factory after they are returned.
class CVyrTSEntityFactoryType_CVyrTSActTelecast : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActTelecast()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        // Written out with its npc prefix, unlike the bare idx of many other factories, so the two
        // are not interchangeable.
        RegisterProperty("npcidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("msgtype", PROPERTY_TYPE_OTHER);
        RegisterProperty("speechidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("dsptime", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActTelecast; }
};
