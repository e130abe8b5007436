// Makes CVyrTSContEnd objects.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/VyrTSContEnd.h"

// Changes nothing but the class CreateObj returns; this type registers no script properties of its
// own.
class CVyrTSEntityFactoryType_CVyrTSContEnd : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSContEnd; }
};
