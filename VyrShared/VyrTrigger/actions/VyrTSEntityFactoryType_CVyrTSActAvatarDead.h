// Makes CVyrTSActAvatarDead objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActAvatarDead.h"

// Registers start and taid while the factory is being constructed, so both names are in place
// before CreateObj can be called on it.
class CVyrTSEntityFactoryType_CVyrTSActAvatarDead : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActAvatarDead()
    {
        RegisterProperty("start", PROPERTY_TYPE_OTHER);
        RegisterProperty("taid", PROPERTY_TYPE_OTHER);
    }
    // The factory keeps no pointer to the new object, so its lifetime is up to the caller.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActAvatarDead; }
};
