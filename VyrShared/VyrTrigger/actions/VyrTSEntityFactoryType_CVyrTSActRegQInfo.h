// Makes CVyrTSActRegQInfo objects and accepts their script properties.
#pragma once

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"

// Registers the plain quest fields, then numbered marker and pat names built by a local helper,
// and finally scitem.
class CVyrTSEntityFactoryType_CVyrTSActRegQInfo : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActRegQInfo()
    {
        for (const char* name : {"title", "area", "goal", "grade", "gtype", "stype", "sort", "cont", "rwd"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        // Appended, not added: g++ -O3 warns of an overlapping copy in `"m" + std::to_string(n)`.
        auto marker = [](int n, const char* field) {
            // Puts the number between the letter and the field: marker(0, "widx") gives m0widx,
            // and marker(1, "fx") gives m1fx.
            return std::string(1, 'm').append(std::to_string(n)).append(field);
        };
        for (int n = 0; n < CVyrTSActRegQInfo::MAX_MARKER; ++n) {
            RegisterProperty(marker(n, "widx"), PROPERTY_TYPE_OTHER);
            // Coordinates differ in kind from widx and ttip of the same marker, so they are
            // registered apart.
            for (const char* axis : {"fx", "fy", "fz"})
                RegisterProperty(marker(n, axis), PROPERTY_TYPE_REAL_OR_LIST);
            RegisterProperty(marker(n, "ttip"), PROPERTY_TYPE_OTHER);
        }
        // A loop of its own, because the pat names follow MAX_PAT and not MAX_MARKER.
        for (int n = 0; n < CVyrTSActRegQInfo::MAX_PAT; ++n)
            RegisterProperty(marker(n, "pat"), PROPERTY_TYPE_OTHER);
        RegisterProperty("scitem", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActRegQInfo; }
};
