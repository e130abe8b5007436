/*
 * Default refusal display of the reply templates: resolves the result to text and posts it as a
 * system message.
 */
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"

void Vyr_ShowRefusal(std::uint16_t result, const char* context)
{
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, Logic_GetResultCodeString(result, context).c_str(), 1);
}
