// Makes CVyrTSContUnifiedNarration objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"

// Registers idx and three link names. The links use the same keys as CVyrTSContNarration's, but
// this factory does not derive from that one, so edits there do not carry over.
class CVyrTSContFactoryType_CVyrTSContUnifiedNarration : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContUnifiedNarration()
    {
        for (const char* name : {"idx", "oklnk", "cancellnk", "lilnk"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContUnifiedNarration; }
};
