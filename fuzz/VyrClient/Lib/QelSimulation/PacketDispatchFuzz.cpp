// Arbitrary received bodies through the opcode dispatch with the client's
// avatar character, item and skill handlers registered and the layer's globals and object manager alive. The
// input is a run of bodies, each a 16-bit length and that many bytes, each
// handed over in a buffer of exactly its size; at the end the avatar block's
// counts must lie within their room.
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "fuzz/PacketBodies.h"
#include "fuzz/VyrClient/Lib/QelSimulation/SimulationLayer.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The avatar's character, item and skill blocks.
bool Fuzzed(std::uint16_t opcode)
{
    return opcode >= 5007 && opcode <= 5009;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static vyr_fuzz::SimulationLayer layer(&Fuzzed);
    CQelSLGlobal global;
    vyr_fuzz::DispatchBodies(data, size);
    const _SAvatarInfo* info = global.GetAvatarInfo();
    Check(info->wItemCount <= VYR_MAX_COUNT_AVATAR_ITEM);
    Check(info->bySkillCount <= VYR_MAX_COUNT_AVATAR_SKILL);
    layer.manager.RemoveAllObject();
    return 0;
}
