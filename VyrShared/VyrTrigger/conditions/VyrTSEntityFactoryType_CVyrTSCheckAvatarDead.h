// Makes CVyrTSCheckAvatarDead objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckAvatarDead.h"

class CVyrTSEntityFactoryType_CVyrTSCheckAvatarDead : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckAvatarDead; }
};
