// Arbitrary received bodies through the opcode dispatch with the client's
// avatar character, item and skill handlers registered and the layer's globals and object manager alive. The
// input is a run of bodies, each a 16-bit length and that many bytes, each
// handed over in a buffer of exactly its size; at the end the avatar block's
// counts must lie within their room.
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Client/Main/protocol/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsEventHandler.h"
#include "fuzz/PacketBodies.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Layer {
    Layer()
    {
        RWS::CEventHandler::Open(0, 0);
        registry.Create();
        manager.Create();
        for (const SQelPacketHandlerEntry& row : Vyr_GetPacketHandlerTable()) {
            if (row.wOpCode >= 5007 && row.wOpCode <= 5009)
                CQelPacketHandler::Register(std::span<const SQelPacketHandlerEntry>(&row, 1));
        }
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
    const _SAvatarInfo* info = global.GetAvatarInfo();
    Check(info->wItemCount <= VYR_MAX_COUNT_AVATAR_ITEM);
    Check(info->bySkillCount <= VYR_MAX_COUNT_AVATAR_SKILL);
    layer.manager.RemoveAllObject();
    return 0;
}
