// The game server's item-mixing notices and the crafting reply. What the
// avatar knows becomes simulation messages its mixing component keeps; the
// crafting result is a client event the crafting dialog judges.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"

#include <array>
#include <cstring>
#include <string>

namespace vyrquibomix_detail {

constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr std::size_t kRecordSize = CQelSLGlobal::kRecipeRecordSize;
static_assert(CQelSLGlobal::kRecipeStoreRoom == vyr_quibomix::kRecipesMost);

} // namespace vyrquibomix_detail

void PacketHandler_GUQuiboMixRecipeRegNfy(const sGU_QUIBOMIX_RECIPE_REG_NFY& p)
{
    const std::wstring name = Logic_GetQuiboMixRecipeName(p.recipeTblidx);
    CQelSLEventGenerator::FormatSysMsg(vyrquibomix_detail::kNoSerial, "DST_QUIBOMIX_REGISTER_RECIPE", 0, name);
    CQelSLEventGenerator::QuiboMixRecipeReg(p.recipeTblidx);
}

// The list is outside input: its count is cut to the records present and to
// the store's room. Indices are kept as they come; the crafting dialog judges them.
void PacketHandelr_GUQuiboMixItemRecipeInfo(const sGU_QUIBOMIX_ITEM_RECIPE_INFO& p)
{
    using namespace vyrquibomix_detail;
    std::array<std::uint8_t, vyr_quibomix::kRecipesMost * kRecordSize> records{};
    std::uint16_t kept = 0;
    for (const sQUIBOMIX_RECIPE_DATA& r : p.asRecipe) {
        std::uint8_t* at = records.data() + kept * kRecordSize;
        std::memcpy(at, &r.recipeTblidx, sizeof r.recipeTblidx);
        at[4] = r.byRecipeType;
        ++kept;
    }
    if (CQelSLGlobal::FindAvatar()) {
        CQelSLEventGenerator::QuiboMixItemRecipeInfo(kept, records.data());
        return;
    }
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetRecipeStore(kept, std::span(records).first(kept * kRecordSize));
}

void PacketHandler_GUQuiboMixItemMakeExpNfy(const sGU_QUIBOMIX_ITEM_CREATE_EXP_NFY& p)
{
    CQelSLEventGenerator::QuiboMixItemMakeExp(p.dwTotalExp, p.byMixLevel, p.dwGainedExp);
}

// Whatever the result: the crafting dialog shows a refusal itself.
void PacketHandler_GUQuiboMixItemMakeRes(const sGU_QUIBO_MIX_ITEM_MAKE_RES& p)
{
    CVyrEventGenerator::QuiboMixItemMake(p.wResultCode, p.adwValue[0], p.adwValue[1], p.adwValue[2], p.hItem);
    CQelSLEventGenerator::TSQuiboMix();
}
