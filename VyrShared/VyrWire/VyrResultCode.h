// The game server's one success result: every other code in a reply's result
// is a refusal, named by its text.
#pragma once
#include <cstdint>

inline constexpr std::uint16_t kVyrResultOk = 500;
