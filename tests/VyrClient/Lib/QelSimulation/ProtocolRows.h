// The client protocol's own rows for the opcodes a simulation test feeds, so
// the simulation is driven by the handlers and numbers the client runs.
#pragma once
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"

#include <algorithm>
#include <initializer_list>

namespace sltest {

inline void RegisterProtocolRows(std::initializer_list<std::uint16_t> opcodes)
{
    for (const SQelPacketHandlerEntry& row : Vyr_GetPacketHandlerTable()) {
        if (std::find(opcodes.begin(), opcodes.end(), row.wOpCode) != opcodes.end())
            CQelPacketHandler::Register(std::span<const SQelPacketHandlerEntry>(&row, 1));
    }
}

} // namespace sltest
