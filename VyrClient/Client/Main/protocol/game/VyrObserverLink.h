// Where the tournament's match list goes: the observer popup lies above the
// protocol and links itself here while the game master's tools exist.
#pragma once
#include <cstdint>

using PfnObserverTolvarInfo = void (*)(std::uint8_t matchType, std::uint8_t stage1, std::uint8_t stage2,
                                       std::uint8_t count, const std::uint8_t* states);
// Null unlinks; without a link the list is dropped.
void Vyr_LinkObserverTolvarInfo(PfnObserverTolvarInfo take);
