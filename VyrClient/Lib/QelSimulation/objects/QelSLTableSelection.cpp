// Which game data tables the client loads, under which names, from where.
#include "VyrClient/Lib/QelSimulation/objects/QelSLTableSelection.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

#include "presentation/core/TablePackLoad.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"

#include <iterator>

namespace {

struct STableSelection {
    unsigned id;
    const char* pszFileName; // null: per-world tables named by the world table
};

constexpr unsigned kTableIds = 81;

constexpr STableSelection kSelectedTables[] = {
    {0, "table_exp_data"},
    {42, "Table_World_Data"},
    {41, "Table_Worldmap_Data"},
    {37, "Table_Landmark_Data"},
    {6, "Table_PC_Data"},
    {3, "Table_MOB_Data"},
    {5, "Table_NPC_Data"},
    {10, "Table_Item_Data"},
    {9, "Table_Item_Option_Data"},
    {32, "Table_Skill_Data"},
    {33, "Table_System_Effect_Data"},
    {4, "Table_Newbie_Data"},
    {2, "Table_Merchant_Data"},
    {31, "Table_QZB_Set_Data"},
    {11, "Table_Use_Item_Data"},
    {12, "Table_Set_Item_Data"},
    {21, "Table_Charm_Data"},
    {75, "Table_CharTitle_Data"},
    {16, "Table_Action_Data"},
    {80, "Table_Aircostume_Data"},
    {17, "Table_Chat_Command_Data"},
    {23, "Table_Quest_Item_Data"},
    {25, "Table_Quest_Text_Data"},
    {26, "Table_Quest_Reward_Data"},
    {27, "Table_Quest_Reward_Select_Data"},
    {39, nullptr},
    {61, "Table_Item_Mix_Exp_Data"},
    {73, "table_jxq_data"},
    {65, "table_npc_data_server"},
    {34, "Table_Text_All_Data"},
    {38, nullptr},
    {1, "Table_Help_Data"},
    {8, "Table_Guide_Hint_Data"},
    {62, "table_qmx_item_data"},
    {68, "table_item_disassemble_data"},
    {13, "Table_Wish_Gem_Data"},
    {14, "Table_WGM_Reward_Data"},
    {29, "Table_VUR_Data"},
    {30, "Table_Oskarutolvar_Data"},
    {28, "Table_RankBattle_Data"},
    {18, "Table_Direction_Link_Data"},
    {35, "Table_Chatting_Filter_Data"},
    {48, "Table_Portal_Data"},
    {49, "Table_NPC_Speech_Data"},
    {50, "Table_Script_Link_Data"},
    {52, "Table_Quest_Narration_Data"},
    {53, "Table_Vehicle_Data"},
    {51, "Table_Dungeon_Data"},
    {57, "Table_Mob_Move_Pattern_Data"},
    {56, "Table_Dynamic_Object_Data"},
    {54, "Table_Item_Recipe_Data"},
    {60, "Table_Item_Mix_Machine_Data"},
    {58, "Table_Dojo_Data"},
    {43, "Table_World_Zone_Data"},
    {19, "TD_Formula"},
    {72, "table_common_config_data"},
    {67, "table_item_enchant_data"},
};
static_assert(std::size(kSelectedTables) == 57);

} // namespace

int CreateTableContainer(unsigned char loadMethod)
{
    CQelBitFlagManager selection;
    if (!selection.Create(kTableIds))
        return 0;
    CTableFileNameList names;
    if (!names.Create())
        return 0;
    for (const STableSelection& table : kSelectedTables) {
        selection.Set(table.id);
        if (table.pszFileName)
            names.SetFileName(table.id, table.pszFileName);
    }
    delete g_pTableContainer;
    g_pTableContainer = new CTableContainer;
    const char* folder = loadMethod == 0 ? "devdata\\table" : "data";
    CTablePackLoad hook;
    return g_pTableContainer->Create(selection, folder, &names, static_cast<CTable::eLOADING_METHOD>(loadMethod), 65001,
                                     &hook)
               ? 1
               : 0;
}
