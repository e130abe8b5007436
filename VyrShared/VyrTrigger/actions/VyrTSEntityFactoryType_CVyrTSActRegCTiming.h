// Makes CVyrTSActRegCTiming objects and accepts their script properties, the
// region bounds among them with the integers' kind.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegCTiming.h"

class CVyrTSEntityFactoryType_CVyrTSActRegCTiming : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActRegCTiming()
    {
        for (const char* name : {"rtype", "flags", "0_midx", "1_nidx", "2_widx", "2_oidx", "3_widx", "3_minx", "3_minz",
                                 "3_maxx", "3_maxz", "4_qidx", "etype", "ntidx"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActRegCTiming; }
};
