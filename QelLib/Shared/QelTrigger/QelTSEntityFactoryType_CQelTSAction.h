// Makes the engine's base action objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactoryType_CQelTSAction : public CQelTSScrFactoryType
{
public:
    CQelTSEntityFactoryType_CQelTSAction()
    {
        RegisterProperty("taid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CQelTSAction; }
};
