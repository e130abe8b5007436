// Arbitrary received bodies through the private shop, rank battle,
// time-machine quest and vehicle replies and notices, with the layer's
// globals and object manager alive. The input is a run of bodies, each a
// 16-bit length and that many bytes, each handed over in a buffer of exactly its size.
#include "VyrClient/Client/Main/protocol/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsEventHandler.h"
#include "fuzz/PacketBodies.h"

#include <cstdint>

namespace {

bool Fuzzed(std::uint16_t opcode)
{
    return (opcode >= 5196 && opcode <= 5208) || (opcode >= 5254 && opcode <= 5272) ||
           (opcode >= 5278 && opcode <= 5296) || (opcode >= 5405 && opcode <= 5407) || opcode == 5633;
}

struct Layer {
    Layer()
    {
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
        manager.Create();
        for (const SQelPacketHandlerEntry& row : Vyr_GetPacketHandlerTable())
            if (Fuzzed(row.wOpCode))
                CQelPacketHandler::Register(std::span<const SQelPacketHandlerEntry>(&row, 1));
    }
    CQelSLEventHandler registry;
    CQelSobManager manager;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Layer layer;
    CQelSLGlobal global;
    vyr_fuzz::DispatchBodies(data, size);
    layer.manager.RemoveAllObject();
    return 0;
}
