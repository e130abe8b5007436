// Makes the engine's base condition objects.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSCond.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEntity.h"

// Creates CQelTSCond objects for the entity factory and registers no script properties of its own.
class CQelTSEntityFactoryType_CQelTSCond : public CQelTSEntityFactoryType_CQelTSEntity
{
public:
    CQelTSScrObject* CreateObj() override { return new CQelTSCond; }
};
