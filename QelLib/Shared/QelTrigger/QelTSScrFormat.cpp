#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

#include <cstdio>
#include <cstdlib>

#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"

void QelTSWriteInt(CQelTSScrProperty& properties, const char* name, int value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    properties.SetValue(name, text);
}

bool QelTSReadInt(const CQelTSScrProperty& properties, const char* name, int& value)
{
    if (!properties.Has(name))
        return false;
    value = std::atoi(properties.GetValue(name).c_str());
    return true;
}
