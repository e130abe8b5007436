// The location text that ends the trigger engine's messages: the source
// file, the function and the line, each in square brackets. The builtins
// name the caller's place (std::source_location is not in every compiler here).
#pragma once

#include <string>

std::string QelTSLocation(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                          int line = __builtin_LINE());
