// Makes the engine's base event objects.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactoryType_CQelTSEvent : public CQelTSScrFactoryType
{
public:
    CQelTSScrObject* CreateObj() override { return new CQelTSEvent; }
};
