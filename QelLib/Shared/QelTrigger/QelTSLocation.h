// The location text that ends the trigger engine's messages: the source
// file, the function and the line, each in square brackets.
#pragma once

#include <source_location>
#include <string>

std::string QelTSLocation(std::source_location where = std::source_location::current());
