// Makes CVyrTSContProposal objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"

// Registers the container's names from one list, all with the same kind.
class CVyrTSContFactoryType_CVyrTSContProposal : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContProposal()
    {
        // A name that needs a different kind cannot join this list, because the loop passes the
        // same type for each entry; it needs its own call.
        for (const char* name :
             {"ds", "title", "area", "goal", "grade", "gtype", "sort", "cont", "rwd", "oklnk", "cancellnk"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContProposal; }
};
