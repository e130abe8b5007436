// Makes CVyrTSContNarration objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"

// Registers the keys that CVyrTSContNarration loads.
class CVyrTSContFactoryType_CVyrTSContNarration : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContNarration()
    {
        // The list must stay in step with that class's read and write methods; a new field needs
        // its key in all three places.
        for (const char* name : {"pt", "ot", "oi", "os", "dt", "dg", "gt", "mlt", "oklnk", "cancellnk", "lilnk"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContNarration; }
};
