// Makes CVyrTSDialogOpen objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSDialogOpen.h"

class CVyrTSEntityFactoryType_CVyrTSDialogOpen : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // The key must stay spelled as in CVyrTSDialogOpen, which reads and writes dotype by the same
    // text.
    CVyrTSEntityFactoryType_CVyrTSDialogOpen() { RegisterProperty("dotype", PROPERTY_TYPE_OTHER); }
    // The caller takes over the new object.
    CQelTSScrObject* CreateObj() override { return new CVyrTSDialogOpen; }
};
