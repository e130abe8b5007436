// Makes CVyrTSActTelMinorMatch objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTelMinorMatch.h"

class CVyrTSEntityFactoryType_CVyrTSActTelMinorMatch : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSActTelMinorMatch; }
};
