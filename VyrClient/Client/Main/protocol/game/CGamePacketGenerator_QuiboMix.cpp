// The game server's crafting request.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"

#include <algorithm>

// Asks for one crafted item, naming the crafting object, the recipe and the bag positions of the
// materials. The count is cut to kMaterialPairs, and a null list counts as none, so the sent count
// and the filled entries agree. For example, pairs {1, 4} and {2, 0} fill entry 0 with place 1,
// position 4 and entry 1 with place 2, position 0.
ESendResult CGamePacketGenerator::SendQuiboMixItemCreateReq(std::uint32_t objectSerial, std::uint32_t recipeIdx,
                                                            std::uint8_t materialCount, const std::uint8_t (*pairs)[2])
{
    sUG_QUIBOMIX_ITEM_CREATE_REQ p;
    p.hObject = objectSerial;
    p.recipeTblidx = recipeIdx;
    const std::size_t count = pairs ? std::min<std::size_t>(materialCount, vyr_quibomix::kMaterialPairs) : 0;
    p.byMaterialCount = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        p.asMaterial[i].byPlace = pairs[i][0];
        p.asMaterial[i].byPos = pairs[i][1];
    }
    return SendWireLocked(p.Body(), GU_QUIBO_MIX_ITEM_MAKE_RES);
}
