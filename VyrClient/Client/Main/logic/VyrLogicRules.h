// Client rules the dialogs and replies ask: the channel played, which
// notices concern them, and the revival box.
#pragma once
#include <cstdint>

// The channel of the farm chosen in the lobby; 255 without that farm.
std::uint8_t Logic_GetCurrentChannel();
// Whether the type bits share a bit with an object-update notice's type word.
bool Logic_IsUpdateType(std::uint32_t typeBits, const void* updateNotice);
// The revival box of the world being played; none in a ranked battle or a tournament match.
void Logic_ShowRegenBox();
