// Makes CVyrTSContEnd objects: an action container's names and the end type.
#pragma once

#include "VyrShared/VyrTrigger/containers/VyrTSContEnd.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContFactoryType_CVyrTSContGAct.h"

class CVyrTSContFactoryType_CVyrTSContEnd : public CVyrTSContFactoryType_CVyrTSContGAct
{
public:
    CVyrTSContFactoryType_CVyrTSContEnd() { RegisterProperty("type", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContEnd; }
};
