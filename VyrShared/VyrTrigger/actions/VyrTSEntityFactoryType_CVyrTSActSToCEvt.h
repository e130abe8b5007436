// Makes CVyrTSActSToCEvt objects and accepts their 35 script properties.
#pragma once

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"

// Registers fixed names, numbered names for each data slot, and a closing fixed group, then
// creates the event action.
class CVyrTSEntityFactoryType_CVyrTSActSToCEvt : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActSToCEvt()
    {
        for (const char* name : {"etype", "apptype", "eitype", "idx0", "cnt0", "idx1", "cnt1", "idx2", "cnt2", "nidx0"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        // Left out of the loop above because it is the real-or-list one.
        RegisterProperty("rate0", PROPERTY_TYPE_REAL_OR_LIST);
        RegisterProperty("qtidx", PROPERTY_TYPE_OTHER);
        // The fixed names come to 17 (10, 1, 1 and 5) and each slot adds 6, so a total of 35 means
        // three slots.
        for (int n = 0; n < STOC_EVT_DATA_SLOTS; ++n) {
            // The slot number is a suffix: slot 0 gives otype0, widx0 and so on.
            for (const char* name : {"otype", "widx", "tidx", "it", "dt", "iidx"})
                RegisterProperty(name + std::to_string(n), PROPERTY_TYPE_OTHER);
        }
        for (const char* name : {"ectype", "cd0", "cd1", "esctype", "scd0"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActSToCEvt; }
};
