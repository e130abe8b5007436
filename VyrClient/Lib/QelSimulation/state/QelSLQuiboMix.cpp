// CQelSLQuiboMix: its life with the avatar's contents, and the mixing
// messages the packet handlers raise.
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/TableContainer.h"

#include <cstring>

namespace qelquibomix_detail {

constexpr int kPriority = 0x9000;
constexpr std::size_t kRecordSize = 8;

// Gives null when the container, the table or the record is absent, or when the record is of
// another type, so callers need just one check.
const sITEM_RECIPE_TBLDAT* FindRecipe(std::uint32_t index)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* table = tables ? tables->GetTable(CTableContainer::TABLE_ITEM_RECIPE) : nullptr;
    return table ? dynamic_cast<const sITEM_RECIPE_TBLDAT*>(table->FindData(index)) : nullptr;
}

} // namespace qelquibomix_detail

// Links the messages, then takes level, experience and recipes from the global store. Recipes
// already held are kept, since AddRecipeData refuses duplicates.
int CQelSLQuiboMix::Create()
{
    using namespace qelquibomix_detail;
    // The flag pairs each link with one unlink in Destroy, so calling Create twice does not link
    // the handler twice.
    if (!m_bLinked) {
        LinkMsg(g_EventQuiboMixRecipeRegNfy, nullptr, kPriority);
        LinkMsg(g_EventQuiboMixItemRecipeInfo, nullptr, kPriority);
        LinkMsg(g_EventQuiboMixItemMakeExpNfy, nullptr, kPriority);
        m_bLinked = true;
    }
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance()) {
        m_byMixLevel = global->GetMixLevel();
        m_dwMixExp = global->GetMixExp();
        AddRecords(global->GetRecipeStoreCount(), global->GetRecipeStoreData());
    }
    return 1;
}

void CQelSLQuiboMix::Destroy()
{
    m_mapRecipe.clear();
    if (m_bLinked) {
        UnLinkMsg(g_EventQuiboMixRecipeRegNfy);
        UnLinkMsg(g_EventQuiboMixItemRecipeInfo);
        UnLinkMsg(g_EventQuiboMixItemMakeExpNfy);
        m_bLinked = false;
    }
}

// The first entry for an index wins: a repeat returns false and keeps the stored type.
bool CQelSLQuiboMix::AddRecipeData(std::uint32_t recipeIndex, std::uint8_t recipeType)
{
    if (m_mapRecipe.contains(recipeIndex))
        return false;
    m_mapRecipe.emplace(recipeIndex, std::make_unique<SQelQuiboMixRecipe>(SQelQuiboMixRecipe{recipeIndex, recipeType}));
    return true;
}

void CQelSLQuiboMix::AddRecords(std::uint16_t count, const void* records)
{
    const auto* bytes = static_cast<const std::uint8_t*>(records);
    if (!bytes)
        return;
    for (std::uint16_t i = 0; i < count; ++i) {
        // Record 2 starts at byte 16, with its index in bytes 16 to 19 and its type in byte 20.
        // The index is copied out with memcpy because the buffer need not be aligned for a 32-bit
        // read.
        const std::uint8_t* record = bytes + i * qelquibomix_detail::kRecordSize;
        std::uint32_t index = 0;
        std::memcpy(&index, record, sizeof index);
        AddRecipeData(index, record[4]);
    }
}

void CQelSLQuiboMix::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventQuiboMixRecipeRegNfy) {
        const auto& reg = *static_cast<const SQelEventQuiboMixRecipeRegNfy*>(msg.pData);
        const sITEM_RECIPE_TBLDAT* recipe = qelquibomix_detail::FindRecipe(reg.uiRecipeTblidx);
        if (!recipe) {
            RWS_ASSERT(false, "CQelQuiboMix::HandleEvents - Cannot find ITEM RECIPE TABLE DATA" << reg.uiRecipeTblidx);
            return;
        }
        // The type is taken from the recipe table, so a recipe the table does not know is reported
        // and not added.
        AddRecipeData(reg.uiRecipeTblidx, recipe->byRecipe_Type);
    } else if (msg.Id == g_EventQuiboMixItemRecipeInfo) {
        const auto& info = *static_cast<const SQelEventQuiboMixItemRecipeInfo*>(msg.pData);
        // This message replaces the whole list, unlike Create, which merges. A null record pointer
        // therefore leaves the list empty.
        m_mapRecipe.clear();
        AddRecords(info.wCount, info.pRecipeData);
    } else if (msg.Id == g_EventQuiboMixItemMakeExpNfy) {
        const auto& exp = *static_cast<const SQelEventQuiboMixItemMakeExpNfy*>(msg.pData);
        m_dwMixExp = exp.uiFirst;
        // Experience is always stored, but the level only goes up. At level 4, a message with 5
        // raises the notice and then stores 5; a repeat with 5 changes only the experience. The
        // notice goes out before the level is stored, so a listener that runs at once should use
        // the level passed to it, as GetMixLevel still returns the old one.
        if (exp.bySecond > m_byMixLevel) {
            CQelSLEventGenerator::QuiboMixInfoUpdate(0, exp.bySecond);
            m_byMixLevel = exp.bySecond;
        }
    }
}
