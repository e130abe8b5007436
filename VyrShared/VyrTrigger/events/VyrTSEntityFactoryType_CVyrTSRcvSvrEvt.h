// Makes CVyrTSRcvSvrEvt objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSRcvSvrEvt.h"

class CVyrTSEntityFactoryType_CVyrTSRcvSvrEvt : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // The key is id here, not idx as in the item events, and CVyrTSRcvSvrEvt uses the same
    // spelling.
    CVyrTSEntityFactoryType_CVyrTSRcvSvrEvt() { RegisterProperty("id", PROPERTY_TYPE_OTHER); }
    // Ownership goes to the caller.
    CQelTSScrObject* CreateObj() override { return new CVyrTSRcvSvrEvt; }
};
