// Makes CVyrTSActETimerE objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerE.h"

// Registers two similar names, tceid and taeid, which differ in one letter and must not be merged,
// and allocates a new action per call.
class CVyrTSEntityFactoryType_CVyrTSActETimerE : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActETimerE()
    {
        RegisterProperty("tceid", PROPERTY_TYPE_OTHER);
        RegisterProperty("taeid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActETimerE; }
};
