/*
 * Joins its arguments into text such as [a.cpp] [Run] [12].
 */
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"

std::string QelTSLocation(const char* file, const char* function, int line)
{
    return std::string("[") + file + "] [" + function + "] [" + std::to_string(line) + "]";
}
