// Arbitrary received bodies through the object, movement, fight and update
// notices, with the layer's globals and object manager alive and the
// objects they create kept across bodies, so that later notices find them.
// The input is a run of bodies, each a 16-bit length and that many bytes,
// each handed over in a buffer of exactly its size.
#include "VyrClient/Client/Main/protocol/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsEventHandler.h"
#include "fuzz/PacketBodies.h"

#include <cstdint>

namespace {

// The notices of objects coming, going, moving, fighting and changing.
bool Fuzzed(std::uint16_t opcode)
{
    switch (opcode) {
    case 5016: case 5017: case 5023: case 5025: case 5026: case 5027: case 5028: case 5029: case 5031:
    case 5032: case 5035: case 5053: case 5054: case 5060: case 5122: case 5123: case 5124: case 5125:
    case 5126: case 5127: case 5129: case 5130: case 5132: case 5133: case 5134: case 5135: case 5219:
    case 5220: case 5222: case 5380: case 5381: case 5396: case 5517: case 5565: return true;
    default: return false;
    }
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
