// Makes CVyrTSContSwitch objects and accepts their script properties.
#pragma once

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContSwitch.h"

// Registers a cid and a bid name for each branch the container can hold.
class CVyrTSContFactoryType_CVyrTSContSwitch : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContSwitch()
    {
        // Numbering starts at 0, so the first pass gives cid0 and bid0 and the last uses
        // MAX_BRANCH - 1; raising that constant extends the names too.
        for (int n = 0; n < CVyrTSContSwitch::MAX_BRANCH; ++n) {
            RegisterProperty("cid" + std::to_string(n), PROPERTY_TYPE_OTHER);
            RegisterProperty("bid" + std::to_string(n), PROPERTY_TYPE_OTHER);
        }
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContSwitch; }
};
