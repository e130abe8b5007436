// Makes the engine's base event objects.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEntity.h"

// Creates CQelTSEvent objects for the entity factory; like the condition's type, it adds no script
// properties.
class CQelTSEntityFactoryType_CQelTSEvent : public CQelTSEntityFactoryType_CQelTSEntity
{
public:
    CQelTSScrObject* CreateObj() override { return new CQelTSEvent; }
};
