// Assertion reports of the core framework: "function (line) : [ASSERT] text",
// written on the debug stream; processing always goes on after a report.
#pragma once

#include <string_view>

namespace RWS {

void CoreAssertReport(const char* function, int line, std::string_view message);

} // namespace RWS
