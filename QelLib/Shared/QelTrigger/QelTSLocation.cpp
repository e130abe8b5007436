#include "QelLib/Shared/QelTrigger/QelTSLocation.h"

std::string QelTSLocation(std::source_location where)
{
    return std::string("[") + where.file_name() + "] [" + where.function_name() + "] [" +
           std::to_string(where.line()) + "]";
}
