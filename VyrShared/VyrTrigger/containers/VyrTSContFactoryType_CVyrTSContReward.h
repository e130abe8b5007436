// Makes CVyrTSContReward objects and accepts their script properties;
// "elnk" is accepted and left unread.
#pragma once

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"

// Registers a fixed list of names and then a numbered family for each reward slot.
class CVyrTSContFactoryType_CVyrTSContReward : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContReward()
    {
        for (const char* name :
             {"nextlnk", "canclnk", "elnk", "rwdtype", "ltime", "desc", "usetbl", "rwdtbl", "rwdkelto", "rwdexp"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        // The longest prefix has five letters, so 16 bytes hold it with a ten-digit slot number
        // and the final null.
        char name[16];
        for (const char* form : {"dtype%d", "didx%d", "dval%d", "stype%d", "sidx%d", "sval%d"}) {
            // Slots count from 0: the form dtype%d gives dtype0 first and ends at REWARD_SLOTS -
            // 1.
            for (int slot = 0; slot < CVyrTSContReward::REWARD_SLOTS; ++slot) {
                std::snprintf(name, sizeof(name), form, slot);
                RegisterProperty(name, PROPERTY_TYPE_OTHER);
            }
        }
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContReward; }
};
