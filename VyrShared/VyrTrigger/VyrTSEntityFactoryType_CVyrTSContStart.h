// Makes CVyrTSContStart objects.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSContGCond.h"
#include "VyrShared/VyrTrigger/VyrTSContStart.h"

// Takes over the yeslnk and nolnk registrations by inheritance and changes just the class that is
// created.
class CVyrTSEntityFactoryType_CVyrTSContStart : public CVyrTSEntityFactoryType_CVyrTSContGCond
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSContStart; }
};
