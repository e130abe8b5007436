// Makes the engine's base container objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEntity.h"

class CQelTSEntityFactoryType_CQelTSCont : public CQelTSEntityFactoryType_CQelTSEntity
{
public:
    CQelTSEntityFactoryType_CQelTSCont()
    {
        RegisterProperty("cid", PROPERTY_TYPE_OTHER);
        RegisterProperty("prelnk", PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CQelTSCont; }
};
