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
// Others may ask the avatar something: no quest is being offered or rewarded
// and the world lets it talk.
bool Logic_CanAcceptOthersAsk();
// The avatar targets itself, when the world and a running tutorial let it.
bool Logic_AvatarTarget();
class CQelSobAttr;
// How another character's level compares, for its name's colour: 0 more
// than 3 above mine, 2 below mine, 1 otherwise and for anything but a character.
std::uint8_t Logic_GetCounterpartGradeType(CQelSobAttr* mine, CQelSobAttr* other);
