// The rows of the table registry. Adding a table kind is its row here (and
// its class's header below).
#include "shared/tables/TableKinds.h"

#include "shared/tables/ActionTable.h"
#include "shared/tables/AirCostumeTable.h"
#include "shared/tables/CharTitleTable.h"
#include "shared/tables/CharmTable.h"
#include "shared/tables/ChatCommandTable.h"
#include "shared/tables/ChattingFilterTable.h"
#include "shared/tables/CommonConfigTable.h"
#include "shared/tables/DirectionLinkTable.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/DungeonTable.h"
#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/ExpTable.h"
#include "shared/tables/FormulaTable.h"
#include "shared/tables/GuideHintTable.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/ItemBagListTable.h"
#include "shared/tables/ItemDisassembleTable.h"
#include "shared/tables/ItemEnchantTable.h"
#include "shared/tables/ItemGroupListTable.h"
#include "shared/tables/ItemMixExpTable.h"
#include "shared/tables/ItemMixMachineTable.h"
#include "shared/tables/ItemOptionTable.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/ItemUpgradeRateNewTable.h"
#include "shared/tables/JxqMissionTable.h"
#include "shared/tables/JxqTable.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/MascotGradeTable.h"
#include "shared/tables/MascotStatusTable.h"
#include "shared/tables/MascotTable.h"
#include "shared/tables/MerchantTable.h"
#include "shared/tables/MobMovePatternTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/NpcServerTable.h"
#include "shared/tables/NpcSpeechTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/QuestNarrationTable.h"
#include "shared/tables/QuestProbabilityTable.h"
#include "shared/tables/QuestRewardSelectTable.h"
#include "shared/tables/QuestRewardTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/RankBattleTable.h"
#include "shared/tables/ScriptLinkTable.h"
#include "shared/tables/SetItemTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SlotMachineTable.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/StatusTransformTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TimeQuestTable.h"
#include "shared/tables/TolvarTable.h"
#include "shared/tables/UseItemTable.h"
#include "shared/tables/VehicleTable.h"
#include "shared/tables/WishgemRewardTable.h"
#include "shared/tables/WishgemTable.h"
#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"
#include "shared/tables/WorldZoneTable.h"

namespace tablekinds_detail {

// A table class's own Create hides the base one, so it is called on the class itself.
template <class T>
std::unique_ptr<CTable> Make(std::uint32_t dwCodePage, bool& bCreated)
{
    auto table = std::make_unique<T>();
    bCreated = table->Create(dwCodePage);
    return table;
}

using C = CTableContainer;
constexpr auto O = STableKind::FORM_ORDINARY;
constexpr auto W = STableKind::FORM_PER_WORLD;

const STableKind kTableKinds[] = {
    {C::TABLE_EXP, "CExpTable", O, &Make<CExpTable>},
    {C::TABLE_HELP, "CHelpTable", O, &Make<CHelpTable>},
    {C::TABLE_MERCHANT, "CMerchantTable", O, &Make<CMerchantTable>},
    {C::TABLE_MOB, "CMobTable", O, &Make<CMobTable>},
    {C::TABLE_NEWBIE, "CNewbieTable", O, &Make<CNewbieTable>},
    {C::TABLE_NPC, "CNPCTable", O, &Make<CNPCTable>},
    {C::TABLE_PC, "CPCTable", O, &Make<CPCTable>},
    {C::TABLE_STATUS_TRANSFORM, "CStatusTransformTable", O, &Make<CStatusTransformTable>},
    {C::TABLE_GUIDE_HINT, "CGuideHintTable", O, &Make<CGuideHintTable>},
    {C::TABLE_ITEM_OPTION, "CItemOptionTable", O, &Make<CItemOptionTable>},
    {C::TABLE_ITEM, "CItemTable", O, &Make<CItemTable>},
    {C::TABLE_USE_ITEM, "CUseItemTable", O, &Make<CUseItemTable>},
    {C::TABLE_SET_ITEM, "CSetItemTable", O, &Make<CSetItemTable>},
    {C::TABLE_WISHGEM, "CWishgemTable", O, &Make<CWishgemTable>},
    {C::TABLE_WISHGEM_REWARD, "CWishgemRewardTable", O, &Make<CWishgemRewardTable>},
    {C::TABLE_ACTION, "CActionTable", O, &Make<CActionTable>},
    {C::TABLE_CHAT_COMMAND, "CChatCommandTable", O, &Make<CChatCommandTable>},
    {C::TABLE_DIRECTION_LINK, "CDirectionLinkTable", O, &Make<CDirectionLinkTable>},
    {C::TABLE_FORMULA, "CFormulaTable", O, &Make<CFormulaTable>},
    {C::TABLE_CHARM, "CCharmTable", O, &Make<CCharmTable>},
    {C::TABLE_QUEST_ITEM, "CQuestItemTable", O, &Make<CQuestItemTable>},
    {C::TABLE_QUEST_PROBABILITY, "CQuestProbabilityTable", O, &Make<CQuestProbabilityTable>},
    {C::TABLE_QUEST_TEXT_DATA, "CQuestTextDataTable", O, &Make<CQuestTextDataTable>},
    {C::TABLE_QUEST_REWARD, "CQuestRewardTable", O, &Make<CQuestRewardTable>},
    {C::TABLE_QUEST_REWARD_SELECT, "CQuestRewardSelectTable", O, &Make<CQuestRewardSelectTable>},
    {C::TABLE_RANKBATTLE, "CRankBattleTable", O, &Make<CRankBattleTable>},
    {C::TABLE_TIMEQUEST, "CTimeQuestTable", O, &Make<CTimeQuestTable>},
    {C::TABLE_TOLVAR, "CTolvarTable", O, &Make<CTolvarTable>},
    {C::TABLE_QZB_SET, "CQZBSetTable", O, &Make<CQZBSetTable>},
    {C::TABLE_SKILL, "CSkillTable", O, &Make<CSkillTable>},
    {C::TABLE_SYSTEM_EFFECT, "CSystemEffectTable", O, &Make<CSystemEffectTable>},
    {C::TABLE_TEXT_ALL, "CTextAllTable", STableKind::FORM_TEXT_ALL, nullptr},
    {C::TABLE_CHATTING_FILTER, "CChattingFilterTable", O, &Make<CChattingFilterTable>},
    {C::TABLE_LAND_MARK, "CLandMarkTable", O, &Make<CLandMarkTable>},
    {C::TABLE_OBJECT, "CObjectTable", W, &Make<CObjectTable>},
    {C::TABLE_NPC_SPAWN, "CSpawnTable", W, &Make<CSpawnTable>},
    {C::TABLE_MOB_SPAWN, "CSpawnTable", W, &Make<CSpawnTable>},
    {C::TABLE_WORLD_MAP, "CWorldMapTable", O, &Make<CWorldMapTable>},
    {C::TABLE_WORLD, "CWorldTable", O, &Make<CWorldTable>},
    {C::TABLE_WORLD_ZONE, "CWorldZoneTable", O, &Make<CWorldZoneTable>},
    {C::TABLE_PORTAL, "CPortalTable", O, &Make<CPortalTable>},
    {C::TABLE_NPC_SPEECH, "CNpcSpeechTable", O, &Make<CNpcSpeechTable>},
    {C::TABLE_SCRIPT_LINK, "CScriptLinkTable", O, &Make<CScriptLinkTable>},
    {C::TABLE_DUNGEON, "CDungeonTable", O, &Make<CDungeonTable>},
    {C::TABLE_QUEST_NARRATION, "CQuestNarrationTable", O, &Make<CQuestNarrationTable>},
    {C::TABLE_VEHICLE, "CVehicleTable", O, &Make<CVehicleTable>},
    {C::TABLE_ITEM_RECIPE, "CItemRecipeTable", O, &Make<CItemRecipeTable>},
    {C::TABLE_DYNAMIC_OBJECT, "CDynamicObjectTable", O, &Make<CDynamicObjectTable>},
    {C::TABLE_MOB_MOVE_PATTERN, "CMobMovePatternTable", O, &Make<CMobMovePatternTable>},
    {C::TABLE_DOJO, "CDojoTable", O, &Make<CDojoTable>},
    {C::TABLE_ITEM_UPGRADE_RATE_NEW, "CItemUpgradeRateNewTable", O, &Make<CItemUpgradeRateNewTable>},
    {C::TABLE_ITEM_MIX_MACHINE, "CItemMixMachineTable", O, &Make<CItemMixMachineTable>},
    {C::TABLE_ITEM_MIX_EXP, "CItemMixExpTable", O, &Make<CItemMixExpTable>},
    {C::TABLE_QMX_ITEM, "CQMXItemTable", O, &Make<CQMXItemTable>},
    {C::TABLE_SLOT_MACHINE, "CSlotMachineTable", O, &Make<CSlotMachineTable>},
    {C::TABLE_NPC_SERVER, "CNpcServerTable", O, &Make<CNpcServerTable>},
    {C::TABLE_ITEM_ENCHANT, "CItemEnchantTable", O, &Make<CItemEnchantTable>},
    {C::TABLE_ITEM_DISASSEMBLE, "CItemDisassembleTable", O, &Make<CItemDisassembleTable>},
    {C::TABLE_MASCOT, "CMascotTable", O, &Make<CMascotTable>},
    {C::TABLE_MASCOT_GRADE, "CMascotGradeTable", O, &Make<CMascotGradeTable>},
    {C::TABLE_MASCOT_STATUS, "CMascotStatusTable", O, &Make<CMascotStatusTable>},
    {C::TABLE_COMMON_CONFIG, "CCommonConfigTable", O, &Make<CCommonConfigTable>},
    {C::TABLE_JXQ, "CJxqTable", O, &Make<CJxqTable>},
    {C::TABLE_JXQ_MISSION, "CJxqMissionTable", O, &Make<CJxqMissionTable>},
    {C::TABLE_CHAR_TITLE, "CCharTitleTable", O, &Make<CCharTitleTable>},
    {C::TABLE_ITEM_BAG_LIST, "CItemBagListTable", O, &Make<CItemBagListTable>},
    {C::TABLE_ITEM_GROUP_LIST, "CItemGroupListTable", O, &Make<CItemGroupListTable>},
    {C::TABLE_AIR_COSTUME, "CAirCostumeTable", O, &Make<CAirCostumeTable>},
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
