// Makes CVyrTSContStart objects: a general-condition container's names and the start dialog.
#pragma once

#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContGCond.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContStart.h"

class CVyrTSContFactoryType_CVyrTSContStart : public CVyrTSContFactoryType_CVyrTSContGCond
{
public:
    CVyrTSContFactoryType_CVyrTSContStart() { RegisterProperty("stdiag", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContStart; }
};
