// Makes CVyrTSActRegQInfo objects and accepts their script properties.
#pragma once

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"

class CVyrTSEntityFactoryType_CVyrTSActRegQInfo : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActRegQInfo()
    {
        for (const char* name : {"title", "area", "goal", "grade", "gtype", "stype", "sort", "cont", "rwd"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        for (int n = 0; n < CVyrTSActRegQInfo::MAX_MARKER; ++n) {
            const std::string prefix = "m" + std::to_string(n);
            RegisterProperty(prefix + "widx", PROPERTY_TYPE_OTHER);
            for (const char* axis : {"fx", "fy", "fz"})
                RegisterProperty(prefix + axis, PROPERTY_TYPE_REAL_OR_LIST);
            RegisterProperty(prefix + "ttip", PROPERTY_TYPE_OTHER);
        }
        for (int n = 0; n < CVyrTSActRegQInfo::MAX_PAT; ++n)
            RegisterProperty("m" + std::to_string(n) + "pat", PROPERTY_TYPE_OTHER);
        RegisterProperty("scitem", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActRegQInfo; }
};
