// Makes the engine's base group objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactoryType_CQelTSGroup : public CQelTSScrFactoryType
{
public:
    CQelTSEntityFactoryType_CQelTSGroup()
    {
        RegisterProperty("gid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CQelTSGroup; }
};
