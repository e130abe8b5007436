// A failed reply shown to the player: its result's text key, or the reply's
// packet name where the code has none; an empty key shows nothing.
#pragma once
#include <cstdint>

void Vyr_ShowResult(std::uint16_t result, const char* context);
