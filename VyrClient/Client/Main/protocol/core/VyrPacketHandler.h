// The client's packet handlers and their registration. Every handler takes
// the body (opcode first) with its length; the dispatch has already refused a
// body outside the line's sizes, and a handler checks its own counts against
// the bytes present.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <cstdint>
#include <span>

#define VYR_PACKET(Op, Name, Min, Max) void Name(void* data, int length);
#define VYR_PACKET_ALSO(Op, Name, Min, Max)
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_PACKET_ALSO

void RegisterPacketHandler();
void UnRegisterPacketHandler();

// The registration table, in list order.
std::span<const SQelPacketHandlerEntry> Vyr_GetPacketHandlerTable();
