// Makes the engine's base group objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEntity.h"

class CQelTSEntityFactoryType_CQelTSGroup : public CQelTSEntityFactoryType_CQelTSEntity
{
public:
    CQelTSEntityFactoryType_CQelTSGroup() { RegisterProperty("gid", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CQelTSGroup; }
};
