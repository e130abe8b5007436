// Makes the engine's base container objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactoryType_CQelTSCont : public CQelTSScrFactoryType
{
public:
    CQelTSEntityFactoryType_CQelTSCont()
    {
        RegisterProperty("cid", PROPERTY_TYPE_OTHER);
        RegisterProperty("prelnk", PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CQelTSCont; }
};
