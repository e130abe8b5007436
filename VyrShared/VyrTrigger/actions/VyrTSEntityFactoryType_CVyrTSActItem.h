// Makes CVyrTSActItem objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActItem.h"

// Registers a type and three numbered pairs of stype and iidx, then creates actions on demand.
class CVyrTSEntityFactoryType_CVyrTSActItem : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActItem()
    {
        // The digits are part of the names, running from 0 to 2, so a fourth pair would need
        // stype3 and iidx3 added here.
        for (const char* name : {"type", "stype0", "iidx0", "stype1", "iidx1", "stype2", "iidx2"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActItem; }
};
