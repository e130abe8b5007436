// The rows of the table registry. Adding a table kind is its row here (and
// its class's header below).
#include "shared/tables/TableKinds.h"

#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/MobMovePatternTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/NpcServerTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"
#include "shared/tables/WorldZoneTable.h"

namespace tablekinds_detail {

template <class T>
std::unique_ptr<CTable> Make()
{
    return std::make_unique<T>();
}

using C = CTableContainer;
constexpr auto O = STableKind::FORM_ORDINARY;
constexpr auto W = STableKind::FORM_PER_WORLD;

const STableKind kTableKinds[] = {
    {C::TABLE_EXP, "CExpTable", O, nullptr},
    {C::TABLE_HELP, "CHelpTable", O, nullptr},
    {C::TABLE_MERCHANT, "CMerchantTable", O, nullptr},
    {C::TABLE_MOB, "CMobTable", O, &Make<CMobTable>},
    {C::TABLE_NEWBIE, "CNewbieTable", O, &Make<CNewbieTable>},
    {C::TABLE_NPC, "CNPCTable", O, &Make<CNPCTable>},
    {C::TABLE_PC, "CPCTable", O, &Make<CPCTable>},
    {C::TABLE_STATUS_TRANSFORM, "CStatusTransformTable", O, nullptr},
    {C::TABLE_GUIDE_HINT, "CGuideHintTable", O, nullptr},
    {C::TABLE_ITEM_OPTION, "CItemOptionTable", O, nullptr},
    {C::TABLE_ITEM, "CItemTable", O, nullptr},
    {C::TABLE_USE_ITEM, "CUseItemTable", O, nullptr},
    {C::TABLE_SET_ITEM, "CSetItemTable", O, nullptr},
    {C::TABLE_WISHGEM, "CWishgemTable", O, nullptr},
    {C::TABLE_WISHGEM_REWARD, "CWishgemRewardTable", O, nullptr},
    {C::TABLE_ACTION, "CActionTable", O, nullptr},
    {C::TABLE_CHAT_COMMAND, "CChatCommandTable", O, nullptr},
    {C::TABLE_DIRECTION_LINK, "CDirectionLinkTable", O, nullptr},
    {C::TABLE_FORMULA, "CFormulaTable", O, nullptr},
    {C::TABLE_CHARM, "CCharmTable", O, nullptr},
    {C::TABLE_QUEST_ITEM, "CQuestItemTable", O, nullptr},
    {C::TABLE_QUEST_PROBABILITY, "CQuestProbabilityTable", O, nullptr},
    {C::TABLE_QUEST_TEXT_DATA, "CQuestTextDataTable", O, nullptr},
    {C::TABLE_QUEST_REWARD, "CQuestRewardTable", O, nullptr},
    {C::TABLE_QUEST_REWARD_SELECT, "CQuestRewardSelectTable", O, nullptr},
    {C::TABLE_RANKBATTLE, "CRankBattleTable", O, nullptr},
    {C::TABLE_TIMEQUEST, "CTimeQuestTable", O, nullptr},
    {C::TABLE_TOLVAR, "CTolvarTable", O, nullptr},
    {C::TABLE_QZB_SET, "CQZBSetTable", O, nullptr},
    {C::TABLE_SKILL, "CSkillTable", O, nullptr},
    {C::TABLE_SYSTEM_EFFECT, "CSystemEffectTable", O, nullptr},
    {C::TABLE_TEXT_ALL, "CTextAllTable", STableKind::FORM_TEXT_ALL, nullptr},
    {C::TABLE_CHATTING_FILTER, "CChattingFilterTable", O, nullptr},
    {C::TABLE_LAND_MARK, "CLandMarkTable", O, &Make<CLandMarkTable>},
    {C::TABLE_OBJECT, "CObjectTable", W, &Make<CObjectTable>},
    {C::TABLE_NPC_SPAWN, "CSpawnTable", W, &Make<CSpawnTable>},
    {C::TABLE_MOB_SPAWN, "CSpawnTable", W, &Make<CSpawnTable>},
    {C::TABLE_WORLD_MAP, "CWorldMapTable", O, &Make<CWorldMapTable>},
    {C::TABLE_WORLD, "CWorldTable", O, &Make<CWorldTable>},
    {C::TABLE_WORLD_ZONE, "CWorldZoneTable", O, &Make<CWorldZoneTable>},
    {C::TABLE_PORTAL, "CPortalTable", O, &Make<CPortalTable>},
    {C::TABLE_NPC_SPEECH, "CNpcSpeechTable", O, nullptr},
    {C::TABLE_SCRIPT_LINK, "CScriptLinkTable", O, nullptr},
    {C::TABLE_DUNGEON, "CDungeonTable", O, nullptr},
    {C::TABLE_QUEST_NARRATION, "CQuestNarrationTable", O, nullptr},
    {C::TABLE_VEHICLE, "CVehicleTable", O, nullptr},
    {C::TABLE_ITEM_RECIPE, "CItemRecipeTable", O, nullptr},
    {C::TABLE_DYNAMIC_OBJECT, "CDynamicObjectTable", O, &Make<CDynamicObjectTable>},
    {C::TABLE_MOB_MOVE_PATTERN, "CMobMovePatternTable", O, &Make<CMobMovePatternTable>},
    {C::TABLE_DOJO, "CDojoTable", O, nullptr},
    {C::TABLE_ITEM_UPGRADE_RATE_NEW, "CItemUpgradeRateNewTable", O, nullptr},
    {C::TABLE_ITEM_MIX_MACHINE, "CItemMixMachineTable", O, nullptr},
    {C::TABLE_ITEM_MIX_EXP, "CItemMixExpTable", O, nullptr},
    {C::TABLE_QMX_ITEM, "CQMXItemTable", O, nullptr},
    {C::TABLE_SLOT_MACHINE, "CSlotMachineTable", O, nullptr},
    {C::TABLE_NPC_SERVER, "CNpcServerTable", O, &Make<CNpcServerTable>},
    {C::TABLE_ITEM_ENCHANT, "CItemEnchantTable", O, nullptr},
    {C::TABLE_ITEM_DISASSEMBLE, "CItemDisassembleTable", O, nullptr},
    {C::TABLE_MASCOT, "CMascotTable", O, nullptr},
    {C::TABLE_MASCOT_GRADE, "CMascotGradeTable", O, nullptr},
    {C::TABLE_MASCOT_STATUS, "CMascotStatusTable", O, nullptr},
    {C::TABLE_COMMON_CONFIG, "CCommonConfigTable", O, nullptr},
    {C::TABLE_JXQ, "CJxqTable", O, nullptr},
    {C::TABLE_JXQ_MISSION, "CJxqMissionTable", O, nullptr},
    {C::TABLE_CHAR_TITLE, "CCharTitleTable", O, nullptr},
    {C::TABLE_ITEM_BAG_LIST, "CItemBagListTable", O, nullptr},
    {C::TABLE_ITEM_GROUP_LIST, "CItemGroupListTable", O, nullptr},
    {C::TABLE_AIR_COSTUME, "CAirCostumeTable", O, nullptr},
};

} // namespace tablekinds_detail

std::span<const STableKind> TableKinds()
{
    return tablekinds_detail::kTableKinds;
}

const STableKind* FindTableKind(unsigned id)
{
    for (const STableKind& kind : tablekinds_detail::kTableKinds)
        if (kind.eId == id)
            return &kind;
    return nullptr;
}
