// Makes CVyrTSActSWProbSF objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSWProbSF.h"

// Registers a real-or-list prob and two names of the other kind, sbi and fbi, and creates the
// action.
class CVyrTSEntityFactoryType_CVyrTSActSWProbSF : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActSWProbSF()
    {
        // Its kind differs from the two below, so it cannot be folded into a shared loop with
        // them.
        RegisterProperty("prob", PROPERTY_TYPE_REAL_OR_LIST);
        RegisterProperty("sbi", PROPERTY_TYPE_OTHER);
        RegisterProperty("fbi", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActSWProbSF; }
};
