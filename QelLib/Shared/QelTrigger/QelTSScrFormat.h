// Script numbers are written with "%d"; the shared helpers of the
// TakeScriptDataForScript operations.
#pragma once

#include <string>

class CQelTSScrProperty;

void QelTSWriteInt(CQelTSScrProperty& properties, const char* name, int value);
// The value of a present property with atoi; false when the bag lacks it.
bool QelTSReadInt(const CQelTSScrProperty& properties, const char* name, int& value);
