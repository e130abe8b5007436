// Makes CVyrTSContUsrSel objects and accepts their script properties.
#pragma once

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"

// Registers fixed names around a numbered family, nid and ndesc, whose size follows the
// container's own limit.
class CVyrTSContFactoryType_CVyrTSContUsrSel : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContUsrSel()
    {
        for (const char* name : {"ust", "uspt", "type", "idx", "desc"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        // The limit is exclusive: the names run from nid0 and ndesc0 to MAX_NEXT_LINK - 1, and a
        // script using a higher number names a property not registered here.
        for (int n = 0; n < CVyrTSContUsrSel::MAX_NEXT_LINK; ++n) {
            RegisterProperty("nid" + std::to_string(n), PROPERTY_TYPE_OTHER);
            RegisterProperty("ndesc" + std::to_string(n), PROPERTY_TYPE_OTHER);
        }
        RegisterProperty("cancellnk", PROPERTY_TYPE_OTHER);
        RegisterProperty("lilnk", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContUsrSel; }
};
