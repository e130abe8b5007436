/*
 * Looks up property texts by name, and reports a missing one on standard output instead of
 * failing.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"

namespace {
// Has static lifetime, so GetValue can return a reference to it.
const std::string s_strEmpty;
}

const std::string& CQelTSScrProperty::GetValue(const std::string& name, int index) const
{
    auto it = m_mapProperty.find(name);
    if (it == m_mapProperty.end()) {
        std::printf("Can not seek this property name. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        return s_strEmpty;
    }
    // Steps follow name order, not script order: with a, b and c stored, index 2 from a gives c's
    // value.
    for (int step = 0; step < index; ++step) {
        if (++it == m_mapProperty.end()) {
            std::printf("Can not seek this entity property. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
            return s_strEmpty;
        }
    }
    return it->second;
}

bool CQelTSScrProperty::GetValueAsBool(const std::string& name, int index) const
{
    const std::string& value = GetValue(name, index);
    // The match is exact, so "Yes" counts as false.
    return value == "yes" || value == "true" || value == "on" || value == "1";
}
