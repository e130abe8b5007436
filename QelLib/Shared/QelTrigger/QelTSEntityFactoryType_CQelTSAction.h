// Makes the engine's base action objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEntity.h"

class CQelTSEntityFactoryType_CQelTSAction : public CQelTSEntityFactoryType_CQelTSEntity
{
public:
    CQelTSEntityFactoryType_CQelTSAction() { RegisterProperty("taid", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CQelTSAction; }
};
