// An icon put down somewhere: the client's move rules, then the request to the
// game server. The inventory changes only with the server's reply.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/logic/EPlace.h"

// True when the move was asked for or needed nothing; false after the refusal was shown.
bool Logic_ItemMoveProc(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                        std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count);
