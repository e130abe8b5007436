// Arbitrary received bodies through the private shop, rank battle,
// time-machine quest, vehicle and warehouse replies and notices, and the
// battle flag, with the layer's
// globals and object manager alive. The input is a run of bodies, each a
// 16-bit length and that many bytes, each handed over in a buffer of exactly its size.
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "fuzz/PacketBodies.h"
#include "fuzz/VyrClient/Lib/QelSimulation/SimulationLayer.h"

#include <cstdint>

namespace {

bool Fuzzed(std::uint16_t opcode)
{
    return (opcode >= 5196 && opcode <= 5208) || (opcode >= 5254 && opcode <= 5272) ||
           (opcode >= 5278 && opcode <= 5296) || (opcode >= 5405 && opcode <= 5407) || opcode == 5633 ||
           (opcode >= 5178 && opcode <= 5186) || opcode == 5518 || opcode == 5635;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static vyr_fuzz::SimulationLayer layer(&Fuzzed);
    CQelSLGlobal global;
    vyr_fuzz::DispatchBodies(data, size);
    layer.manager.RemoveAllObject();
    return 0;
}
