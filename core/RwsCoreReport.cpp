// Assertion reports of the core framework.
#include "core/RwsCoreReport.h"

#include <cstdio>
#include <string>

namespace RWS {

void CoreAssertReport(const char* function, int line, std::string_view message)
{
    std::string text = function ? function : "";
    text += " (" + std::to_string(line) + ") : [ASSERT] ";
    text += message;
    text += '\n';
    std::fputs(text.c_str(), stderr);
}

} // namespace RWS
