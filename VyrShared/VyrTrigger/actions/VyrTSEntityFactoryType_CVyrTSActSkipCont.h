// Makes CVyrTSActSkipCont objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSkipCont.h"

// Registers stid and stcid, near-identical names for separate properties, during construction, and
// gives the caller a new action whenever one is asked for.
class CVyrTSEntityFactoryType_CVyrTSActSkipCont : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActSkipCont()
    {
        RegisterProperty("stid", PROPERTY_TYPE_OTHER);
        RegisterProperty("stcid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActSkipCont; }
};
