// The client's packet handlers and their registration. Every row has an
// entry that takes the body (opcode first) with its length; the dispatch has
// already refused a body shorter than the row's smallest. A row that names
// its layout gets its entry made from the list: it reads the layout and calls
// the handler of the same name with the packet read. A row of bytes is its
// own entry and checks its counts against the bytes present.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"

#include <cstdint>
#include <span>

// The handlers of the packets read are declared where their entries are made.
#define VYR_PACKET(Op, Layout, Name) void Name(void* data, int length);
#define VYR_REPLY(Op, Layout, Name) void Name(void* data, int length);
#define VYR_REPLY_ALARM(Op, Layout, Name) void Name(void* data, int length);
#define VYR_REPLY_UNCHECKED(Op, Layout, Name) void Name(void* data, int length);
#define VYR_PACKET_BYTES(Op, Name, Min) void Name(void* data, int length);
#define VYR_PACKET_ALSO(Op, Name, Min)
#define VYR_PACKET_IGNORED(Op, Name, Min) void Name(void* data, int length);
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_REPLY
#undef VYR_REPLY_ALARM
#undef VYR_REPLY_UNCHECKED
#undef VYR_PACKET_BYTES
#undef VYR_PACKET_ALSO
#undef VYR_PACKET_IGNORED

void RegisterPacketHandler();
void UnRegisterPacketHandler();

// The registration table, in list order.
std::span<const SQelPacketHandlerEntry> Vyr_GetPacketHandlerTable();
