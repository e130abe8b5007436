// The simulation layer a packet fuzz target needs: the message framework
// open, the simulation's messages and object manager alive, and the rows of
// the handler table the target chooses registered.
#pragma once
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <span>

namespace vyr_fuzz {

struct SimulationLayer {
    explicit SimulationLayer(bool (*fuzzed)(std::uint16_t opcode))
    {
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
        manager.Create();
        for (const SQelPacketHandlerEntry& row : Vyr_GetPacketHandlerTable())
            if (fuzzed(row.wOpCode))
                CQelPacketHandler::Register(std::span<const SQelPacketHandlerEntry>(&row, 1));
    }
    CQelSLEventHandler registry;
    CQelSobManager manager;
};

} // namespace vyr_fuzz
