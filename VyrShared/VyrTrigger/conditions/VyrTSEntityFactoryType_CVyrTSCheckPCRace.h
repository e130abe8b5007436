// Makes CVyrTSCheckPCRace objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckPCRace.h"

// Registers raceflg the same way CVyrTSCheckPCCls's factory registers clsflg, and gives the caller
// a new condition each time it is asked.
class CVyrTSEntityFactoryType_CVyrTSCheckPCRace : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckPCRace() { RegisterProperty("raceflg", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckPCRace; }
};
