// Makes CVyrTSActTelTrevik objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTelTrevik.h"

class CVyrTSEntityFactoryType_CVyrTSActTelTrevik : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSActTelTrevik; }
};
