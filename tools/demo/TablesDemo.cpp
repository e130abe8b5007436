// The demo's table files, built with the project's table writer from the
// record layouts: most empty, a few rows where the start reads them.
#include "tools/demo/TablesDemo.h"
#include "tools/demo/TriggersDemo.h"

#include "tools/demo/ObjectsDemo.h"
#include "tools/demo/HelpDemo.h"
#include "tools/demo/LoadingDemo.h"
#include "tools/demo/WorldDemo.h"
#include "tools/demo/CharacterDemo.h"
#include "tools/tables/TableWriter.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <filesystem>

namespace vyr_demo {

namespace {

using vyr_tables::CTableWriter;
using vyr_tables::TableData;

constexpr TableDemo kTables[] = {
    {"CExpTable", "table_exp_data"},
    {"CWorldTable", "Table_World_Data"},
    {"CWorldMapTable", "Table_Worldmap_Data"},
    {"CLandMarkTable", "Table_Landmark_Data"},
    {"CPCTable", "Table_PC_Data"},
    {"CMobTable", "Table_MOB_Data"},
    {"CNPCTable", "Table_NPC_Data"},
    {"CItemTable", "Table_Item_Data"},
    {"CItemOptionTable", "Table_Item_Option_Data"},
    {"CSkillTable", "Table_Skill_Data"},
    {"CSystemEffectTable", "Table_System_Effect_Data"},
    {"CNewbieTable", "Table_Newbie_Data"},
    {"CMerchantTable", "Table_Merchant_Data"},
    {"CQZBSetTable", "Table_QZB_Set_Data"},
    {"CUseItemTable", "Table_Use_Item_Data"},
    {"CSetItemTable", "Table_Set_Item_Data"},
    {"CCharmTable", "Table_Charm_Data"},
    {"CCharTitleTable", "Table_CharTitle_Data"},
    {"CActionTable", "Table_Action_Data"},
    {"CAirCostumeTable", "Table_Aircostume_Data"},
    {"CChatCommandTable", "Table_Chat_Command_Data"},
    {"CQuestItemTable", "Table_Quest_Item_Data"},
    {"CQuestTextDataTable", "Table_Quest_Text_Data"},
    {"CQuestRewardTable", "Table_Quest_Reward_Data"},
    {"CQuestRewardSelectTable", "Table_Quest_Reward_Select_Data"},
    {"CItemMixExpTable", "Table_Item_Mix_Exp_Data"},
    {"CJxqTable", "table_jxq_data"},
    {"CNpcServerTable", "table_npc_data_server"},
    {"CTextAllTable", "Table_Text_All_Data"},
    {"CHelpTable", "Table_Help_Data"},
    {"CGuideHintTable", "Table_Guide_Hint_Data"},
    {"CQMXItemTable", "table_qmx_item_data"},
    {"CItemDisassembleTable", "table_item_disassemble_data"},
    {"CWishgemTable", "Table_Wish_Gem_Data"},
    {"CWishgemRewardTable", "Table_WGM_Reward_Data"},
    {"CTimeQuestTable", "Table_VUR_Data"},
    {"CTolvarTable", "Table_Oskarutolvar_Data"},
    {"CRankBattleTable", "Table_RankBattle_Data"},
    {"CDirectionLinkTable", "Table_Direction_Link_Data"},
    {"CChattingFilterTable", "Table_Chatting_Filter_Data"},
    {"CPortalTable", "Table_Portal_Data"},
    {"CNpcSpeechTable", "Table_NPC_Speech_Data"},
    {"CScriptLinkTable", "Table_Script_Link_Data"},
    {"CQuestNarrationTable", "Table_Quest_Narration_Data"},
    {"CVehicleTable", "Table_Vehicle_Data"},
    {"CDungeonTable", "Table_Dungeon_Data"},
    {"CMobMovePatternTable", "Table_Mob_Move_Pattern_Data"},
    {"CDynamicObjectTable", "Table_Dynamic_Object_Data"},
    {"CItemRecipeTable", "Table_Item_Recipe_Data"},
    {"CItemMixMachineTable", "Table_Item_Mix_Machine_Data"},
    {"CDojoTable", "Table_Dojo_Data"},
    {"CWorldZoneTable", "Table_World_Zone_Data"},
    {"CFormulaTable", "TD_Formula"},
    {"CCommonConfigTable", "table_common_config_data"},
    {"CItemEnchantTable", "table_item_enchant_data"},
};
static_assert(std::size(kTables) == 55);

// The demo world's own tables, named by its record.
constexpr TableDemo kObjectsWorld{"CObjectTable", "table_object_demo"};
constexpr TableDemo kNpcWorld{"CSpawnTable", "table_npc_spawn_demo"};

// The dojo road's city (its own text id).
constexpr std::uint32_t kNameTownDojo = 13500;

// The time-machine quest's name and story on its board.
constexpr std::uint32_t kTitleBoard = 71301, kTextBoard = 91301;

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The skill tree's own skills, for the avatar's class (bit 1): a strike it
// learns with one point and levels up with another, a kick learned from a
// book, and a wave it is still too young for. Names are their own texts.
constexpr std::uint32_t kTreeHit = 2010, kTreeHit2 = 2011, kTreeKick = 2030, kTreeWave = 2020;

TableData WithSkillsOfTree(TableData rows)
{
    using Cells = std::vector<std::pair<std::string, std::string>>;
    // Each deals its damage through the demo's one damage effect and has no second effect.
    const auto common = [](std::uint32_t id, const char* degree, const char* next, const char* own,
                          const char* level, const char* icon, const char* damage) {
        return Cells{{"Skill_Effect_1", "1"},
                      {"Skill_Effect_Value_1", damage},
                      {"Skill_Effect_2", "4294967295"},
                      {"Tblidx", std::to_string(id)},
                      {"Validity_Able", "1"},
                      {"Skill_Name", std::to_string(id)},
                      {"Skill_Class", "1"},
                      {"Skill_Type", "1"},
                      {"Skill_Grade", degree},
                      {"PC_Class_Bit_Flag", "1"},
                      {"Next_Skill_Tblidx", next},
                      {"Self_Train", own},
                      {"Require_SP", "1"},
                      {"Require_Train_Level", level},
                      {"PC_Class_Change", "255"},
                      {"Casting_Animation_Start", "65535"},
                      {"Casting_Animation_Loop", "65535"},
                      {"Require_Skill_Tblidx_Min_1", "4294967295"},
                      {"Require_Skill_Tblidx_Max_1", "4294967295"},
                      {"Require_Skill_Tblidx_Min_2", "4294967295"},
                      {"Require_Skill_Tblidx_Max_2", "4294967295"},
                      {"Note", "4294967295"},
                      {"Icon_Name", icon},
                      {"Transform_Use_Info_Bit_Flag", "1"}};
    };
    // The strike's RP bonuses: knock-down and a lower EP cost, and at its second level a shorter cool time too.
    const auto withBonus = [](Cells cells, std::vector<const char*> types) {
        for (std::size_t i = 0; i < 6; ++i) {
            cells.emplace_back("RP_Effect_" + std::to_string(i + 1), i < types.size() ? types[i] : "255");
            cells.emplace_back("RP_Effect_Value_" + std::to_string(i + 1), i < types.size() ? "10" : "0");
        }
        return cells;
    };
    const Cells fresh[] = {
        withBonus(common(kTreeHit, "1", "2011", "1", "1", "habilidad_puno.png", "20"), {"0", "2"}),
        withBonus(common(kTreeHit2, "2", "4294967295", "1", "1", "habilidad_puno.png", "28"), {"0", "2", "5"}),
        withBonus(common(kTreeKick, "1", "4294967295", "0", "1", "habilidad_patada.png", "24"), {}),
        withBonus(common(kTreeWave, "1", "4294967295", "1", "60", "habilidad_onda.png", "60"), {})};
    for (const auto& [column, value] : fresh[0])
        if (std::find(rows.columns.begin(), rows.columns.end(), column) == rows.columns.end())
            rows.columns.push_back(column);
    for (const Cells& cells : fresh) {
        std::vector<std::string> row;
        for (const std::string& column : rows.columns) {
            const auto it =
                std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == column; });
            row.push_back(it != cells.end() ? it->second : "0");
        }
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

void TextsOfTree(vyr_tables::TextData& textList)
{
    auto& names = textList.categories[7];
    names.insert(names.end(), {{kTreeHit, "Puño de ki"},
                                   {kTreeHit2, "Puño de ki"},
                                   {kTreeKick, "Patada giratoria"},
                                   {kTreeWave, "Onda de Vyr"}});
}

// The NPCs' speech: the text (in the NPC speech texts) each shows as its menu opens.
struct TalksNpc {
    unsigned int npc;
    unsigned int text;
    const char* phrase;
};

constexpr TalksNpc kTalksNpc[] = {
    {1, 2201, "¡Hola! Soy Aldo. ¿Qué te trae al campamento?"},
    {2, 2202, "¡Qué día tan bonito en la llanura!"},
    {3, 2203, "Mi yunque mejora cualquier arma que me traigas."},
    {kNpcPortal, 2204, "Puedo llevarte a otros lugares del mundo."},
    {40, 2205, "Aquí se compra y se vende de todo."},
    {30, 2206, "Tengo lo que necesitas para el viaje."},
    {31, 2207, "Tus cosas están seguras conmigo."},
    {201, 2208, "Guardo lo que no puedas llevar encima."},
    {90, 2209, "La mazmorra espera a los valientes."},
    {220, 2210, "El gremio guarda aquí lo que es de todos."},
    {350, 2211, "Este dojo busca un gremio que lo merezca."},
    {320, 2212, "Cambio unos objetos por otros."},
    {380, 2213, "Sello los objetos para que nadie más los use."},
};

TableData RowsOf(std::string_view kind)
{
    // The world's zone map and its overview, both with the origin at the world's far corner.
    if (kind == "CWorldMapTable") {
        const std::string scaleFactor = std::to_string(kScaleMapWorld), code = std::to_string(kCodeNameMap);
        return {{"Tblidx", "World_Tblidx", "Zone_Tblidx", "Worldmap_Name", "Validity_Able", "Map_Type",
                 "Standard_Loc_X", "Standard_Loc_Z", "Worldmap_Scale", "Recomm_Min_Level", "Recomm_Max_Level",
                 "Warfog_1", "Warfog_2", "Warfog_3", "Warfog_4", "Warfog_5", "Warfog_6", "Warfog_7", "Warfog_8"},
                {{"1", "1", "1", code, "1", "1", "1024", "1024", scaleFactor, "1", "20", std::to_string(kFogFord),
                  "65535", "65535", "65535", "65535", "65535", "65535", "65535"},
                 {"2", "1", "0", code, "1", "0", "1024", "1024", scaleFactor, "255", "255", "65535", "65535", "65535",
                  "65535", "65535", "65535", "65535", "65535"}}};
    }
    // The zone map's landmarks (world 1, zone 1: indexes from 200101000): the tower shown on the zone maps with
    // its icon and name, the ford by its name alone once its fog is gone.
    if (kind == "CLandMarkTable") {
        const auto position = [](float v) { return std::to_string(static_cast<int>(v)); };
        return {{"Tblidx", "Landmark_Name", "Validity_Able", "Landmark_BitFlag", "Landmark_Display_BitFlag",
                 "Landmark_Loc_X", "Landmark_Loc_Z", "Link_Warfog_Idx", "Icon_Name", "Icon_Size", "Note"},
                {{"200101001", std::to_string(kNameTower), "1", "6", "3", position(kPositionTower[0]),
                  position(kPositionTower[1]), "65535", "torre.png", "1", "4294967295"},
                 {"200101002", std::to_string(kNameFord), "1", "6", "1", position(kPositionFord[0]),
                  position(kPositionFord[1]), std::to_string(kFogFord), "", "1", "4294967295"}}};
    }
    if (kind == "CWorldTable")
        // A tournament match in the world is fought under arena 340's rules.
        return {
            {"Tblidx", "Name", "Object_Spawn_Table_Name", "NPC_Spawn_Table_Name", "ResourceFolder", "World_Rule_Index"},
            {{"1", "demo", kObjectsWorld.file, kNpcWorld.file, kFolderMinimap, "340"},
             // The same world as a party match's arena, for the observer road's game master.
             {"1260", "demo", kObjectsWorld.file, kNpcWorld.file, kFolderMinimap, "1260"}}};
    // The door: operable (function bit 0), closed in state 0, opening and then held open in state 1.
    // The crafting table: operable and crafting (bit 12), without states.
    if (kind == "CObjectTable")
        return {{"Tblidx", "Func", "StateType", "DefMainState", "DefSubState", "State0", "State1"},
                {{std::to_string(kDoorSeries), "1", "0", "0", "1", std::to_string(kDoorClosed),
                  std::to_string(kDoorOpening) + ";" + std::to_string(kDoorOpen)},
                 {std::to_string(kCraftingTableSeries), "1001", "255", "255", "255", "", ""},
                 // The wish altar: operable and an altar (bit 5).
                 {std::to_string(kAltarSeries), "21", "255", "255", "255", "", ""},
                 // The arena board: operable and a rank battle board (bit 4).
                 {std::to_string(kArenaBoardSeries), "11", "255", "255", "255", "", ""},
                 // The auction board: operable and the auction house's (bit 15).
                 {std::to_string(kAuctionBoardSeries), "8001", "255", "255", "255", "", ""}}};
    // Row 1 is the demo's characters' own; every other class, race and gender the creation screen offers
    // has its row after it, the human male's in the human male's figure, the others' in their own.
    if (kind == "CPCTable") {
        TableData rows{{"Tblidx", "Race", "Gender", "Class", "Class_Bit_Flag", "Model_Child", "Model_Adult",
                         "Child_Run_Speed_Origin", "Child_Run_Speed", "Adult_Run_Speed_Origin", "Adult_Run_Speed",
                         "Scale"},
                        {}};
        const auto row = [&](int raceId, int genderValue, int cls, const std::string& child, const std::string& adult) {
            rows.rows.push_back({std::to_string(rows.rows.size() + 1), std::to_string(raceId), std::to_string(genderValue),
                                  std::to_string(cls), std::to_string(1u << cls), child, adult, "5", "6", "6.4", "8",
                                  "1"});
        };
        row(0, 0, 0, "child_model", kDemoModel);
        row(0, 0, kDemoRaceClasses[0][1], "child_model", kDemoModel);
        for (const DemoBody& body : kDemoBodies)
            for (const std::uint8_t c : kDemoRaceClasses[body.race])
                row(body.race, body.gender, c, body.model, body.model);
        return rows;
    }
    // A new character's start for every race and class the creation screen offers: the demo world, and no
    // items of its own, so the screen's figure wears nothing but its body.
    if (kind == "CNewbieTable") {
        TableData rows{{"Tblidx", "Race", "Class", "World_Id"}, {}};
        for (std::uint8_t race = 0; race < std::size(kDemoRaceClasses); ++race)
            for (const std::uint8_t c : kDemoRaceClasses[race])
                rows.rows.push_back({std::to_string(rows.rows.size() + 1), std::to_string(race), std::to_string(c), "1"});
        return rows;
    }
    // The avatar's one skill: a strike at its target, 6 units away at most,
    // playing the second attack animation; ready again after 5 s. Its first
    // grade deals 30 damage with its one effect and needs no weapon; it roots
    // in no other skill.
    if (kind == "CSkillTable")
        return WithSkillsOfTree(
            {{"Tblidx",
              "Validity_Able",
              "Skill_Name",
              "Skill_Class",
              "Skill_Active_Type",
              "Appoint_Target",
              "Apply_Target",
              "Apply_Target_Max",
              "Apply_Range",
              "Skill_Effect_1",
              "Cool_Time",
              "Use_Range_Max",
              "Transform_Use_Info_Bit_Flag",
              "Casting_Animation_Start",
              "Casting_Animation_Loop",
              "Action_Animation_Index",
              "Next_Skill_Tblidx",
              "Skill_Grade",
              "Skill_Effect_Value_1",
              "Skill_Effect_2",
              "Require_Epuip_Slot_Type",
              "Require_Item_Type",
              "Root_Skill",
              "Icon_Name"},
             {{"1",          "1", "1",  "1",          "0",   "1",     "1",          "1",
               "0",          "1", "5",  "6",          "1",   "65535", "65535",      "503",
               "4294967295", "1", "30", "4294967295", "255", "255",   "4294967295", "habilidad_golpe.png"}}});
    // The avatar's items: the basic bag of 16, a bag of 8, a potion that
    // stacks to 20 and a ring for either ring finger (slot flags 0xC00).
    // A bag does not wear (durability 255: none); a ring or an amulet holds
    // 100, what the demo server gives every item it holds.
    // Each says what it is (its note), with no class, race, set, option or
    // parameter of its own: those read as unset (all bits set).
    if (kind == "CItemTable") {
        TableData rows{
            {"Tblidx", "Validity_Able", "Name", "Item_Type", "Equip_Type", "Equip_Slot_Type_Bit_Flag", "Max_Stack",
             "Durability", "Bag_Size", "Use_Item_Tblidx", "Icon_Name", "Note"},
            {{"1", "1", "1", "27", "255", "0", "1", "255", "16", "4294967295", "objeto_bolsa_basica.png", "101"},
             {"2", "1", "2", "27", "255", "0", "1", "255", "8", "4294967295", "objeto_bolsa.png", "102"},
             {"3", "1", "3", "10", "255", "0", "20", "255", "0", "1", "objeto_pocion.png", "103"},
             {"4", "1", "4", "2", "4", "C00", "1", "100", "0", "4294967295", "objeto_anillo.png", "104"},
             // The upgrade road's sword for the main hand and the upgrade stone it takes.
             {"5", "1", "5", "0", "0", "1", "1", "50", "0", "4294967295", "objeto_espada.png", "105"},
             {"6", "1", "6", "73", "255", "0", "20", "255", "0", "4294967295", "objeto_piedra.png", "106"},
             // The ride's vehicle capsule (it calls up vehicle 1) and ten hours' fuel.
             {"8", "1", "8", "34", "255", "0", "1", "255", "0", "2", "objeto_anillo.png", "108"},
             {"9", "1", "9", "35", "255", "0", "1", "255", "0", "4294967295", "objeto_pocion.png", "109"},
             // The power-reading device worn in its slot (5): it lets the avatar know the monster.
             {"10", "1", "10", "24", "3", "20", "1", "100", "0", "4294967295", "objeto_gaugel.png", "110"},
             // The travel stone opens the quick teleport's saved places (item type 48).
             {"11", "1", "11", "48", "255", "0", "1", "255", "0", "4294967295", "objeto_piedra_viaje.png", "111"},
             // The auction road's sales: two tonics that stack and a pair of gloves.
             {"40", "1", "40", "30", "255", "0", "20", "255", "0", "4294967295", "objeto_pocion.png", "140"},
             {"41", "1", "41", "30", "255", "0", "20", "255", "0", "4294967295", "objeto_pocion.png", "141"},
             {"42", "1", "42", "2", "4", "C00", "1", "100", "0", "4294967295", "objeto_anillo.png", "142"},
             // The shop road's merchant sells green tea and a copper ring.
             {"30", "1", "30", "10", "255", "0", "20", "255", "0", "4294967295", "objeto_te.png", "130"},
             {"31", "1", "31", "2", "4", "C00", "1", "100", "0", "4294967295", "objeto_anillo.png", "131"}}};
        // The crafting road's herb and ore (they stack), the tonic made of them and the charm made of ore.
        for (std::vector<std::string> row :
             {std::vector<std::string>{"60", "1", "60", "10", "255", "0", "20", "255", "0", "4294967295",
                                       "objeto_pocion.png", "160"},
              {"61", "1", "61", "10", "255", "0", "20", "255", "0", "4294967295", "objeto_piedra.png", "161"},
              {"62", "1", "62", "10", "255", "0", "20", "255", "0", "4294967295", "objeto_pocion.png", "162"},
              {"63", "1", "63", "2", "4", "C00", "1", "100", "0", "4294967295", "objeto_anillo.png", "163"}})
            rows.rows.push_back(std::move(row));
        // The cash shop's goods: a stack of tonics, a traveller's charm and wings that last a while.
        for (std::vector<std::string> row : {std::vector<std::string>{"50", "1", "50", "10", "255", "0", "20", "255",
                                                                       "0", "4294967295", "objeto_pocion.png", "150"},
                                              std::vector<std::string>{"51", "1", "51", "10", "255", "0", "1", "255",
                                                                       "0", "4294967295", "objeto_anillo.png", "151"},
                                              std::vector<std::string>{"52", "1", "52", "10", "255", "0", "1", "255",
                                                                       "0", "4294967295", "objeto_piedra.png", "152"}})
            rows.rows.push_back(std::move(row));
        // The point shop's goods: a stack of point tonics and a point charm.
        for (std::vector<std::string> row :
             {std::vector<std::string>{"210", "1", "10021", "10", "255", "0", "20", "255", "0", "4294967295",
                                       "objeto_pocion.png", "10023"},
              std::vector<std::string>{"211", "1", "10022", "2", "4", "C00", "1", "100", "0", "4294967295",
                                       "objeto_anillo.png", "10024"}})
            rows.rows.push_back(std::move(row));
        // The trade road's jade amulet, which the trader gives for what the avatar offers.
        rows.rows.push_back(
            {"200", "1", "12000", "2", "4", "C00", "1", "100", "0", "4294967295", "objeto_amuleto.png", "12001"});
        // The altar road's seven wish balls of one set (names 13600-13606), one to a stack.
        for (int n = 0; n < 7; ++n)
            rows.rows.push_back({std::to_string(360 + n), "1", std::to_string(13600 + n), "10", "255", "0", "1", "255",
                                  "0", "4294967295", "objeto_deseo.png", "13610"});
        // The exchange road's jade pendant, which the exchanger gives for two jade shards (they stack).
        rows.rows.push_back(
            {"320", "1", "13200", "2", "4", "C00", "1", "100", "0", "4294967295", "objeto_amuleto.png", "13201"});
        rows.rows.push_back(
            {"322", "1", "13202", "10", "255", "0", "20", "255", "0", "4294967295", "objeto_piedra.png", "13203"});
        // The sealing's sword, which binds on use (restriction 3), and its seal coins (type 87).
        rows.rows.push_back(
            {"380", "1", "13800", "0", "0", "1", "1", "50", "0", "4294967295", "objeto_espada.png", "13801"});
        rows.rows.push_back(
            {"381", "1", "13802", "87", "255", "0", "20", "255", "0", "4294967295", "objeto_pocion.png", "13803"});
        // The option re-roll road's sword for the main hand and the option kit (type 89) that re-rolls it.
        rows.rows.push_back(
            {"870", "1", "870", "0", "0", "1", "1", "50", "0", "4294967295", "objeto_espada.png", "872"});
        rows.rows.push_back(
            {"871", "1", "871", "89", "255", "0", "20", "255", "0", "4294967295", "objeto_piedra.png", "873"});
        // The renewal road's lantern, hired by the day and renewed for kolda once its time has run out.
        rows.rows.push_back(
            {"54", "1", "54", "10", "255", "0", "1", "255", "0", "4294967295", "objeto_farol.png", "154"});
        // The guild road's uniform (type 44), whose colours are the guild banker's uniform window's to choose:
        // 32, all four rows of the palette.
        rows.rows.push_back(
            {"70", "1", "70", "44", "255", "0", "1", "255", "0", "4294967295", "objeto_bolsa.png", "170"});
        rows.columns.push_back("Dogi_Color_Count");
        for (auto& row : rows.rows)
            row.push_back(row[0] == "70" ? "32" : "0");
        // Its model is the same for every body (model type 0).
        rows.columns.push_back("Model");
        rows.columns.push_back("Model_Type");
        for (auto& row : rows.rows) {
            row.push_back(row[0] == "70" ? kUniformModel : "");
            row.push_back(row[0] == "70" ? "0" : "255");
        }
        rows.columns.push_back("Restrict_Type");
        for (auto& row : rows.rows)
            row.push_back(row[0] == "380" ? "3" : "0");
        // What the shops ask and pay: only the shop road's goods have a price, and the lantern the kolda its
        // day's renewal costs; the others ask and pay nothing.
        rows.columns.push_back("Cost");
        rows.columns.push_back("Sell_Price");
        for (auto& row : rows.rows) {
            const bool te = row[0] == "30", ring = row[0] == "31", lamp = row[0] == "54";
            row.push_back(te ? "40" : ring ? "250" : lamp ? "500" : "0");
            row.push_back(te ? "10" : ring ? "60" : "0");
        }
        // What the point shop asks for its goods.
        rows.columns.push_back("Common_Point");
        for (auto& row : rows.rows)
            row.push_back(row[0] == "210" ? "300" : row[0] == "211" ? "800" : "4294967295");
        // Only the fuel's use, the cash shop's wings, its lent amulet and the hired lantern are timed. The
        // lantern alone is renewed: a day each time, its own duration group the one a renewal looks for.
        rows.columns.push_back("Use_Duration_Max");
        rows.columns.push_back("Duration_Type");
        rows.columns.push_back("Duration_Group");
        rows.columns.push_back("Can_Renewal");
        for (auto& row : rows.rows) {
            const bool fuel = row[0] == "9" || row[0] == "52";
            const bool lent = row[0] == "51", lamp = row[0] == "54";
            row.push_back(fuel ? "36000" : lent ? "3600" : lamp ? "86400" : "4294967295");
            row.push_back(fuel || lent || lamp ? "1" : "255");
            row.push_back(lamp ? "54" : "4294967295");
            row.push_back(lamp ? "1" : "0");
        }
        const std::pair<const char*, const char*> withoutValue[] = {{"Class_Special", "255"},
                                                                {"Race_Special", "255"},
                                                                {"Set_Item_Tblidx", "4294967295"},
                                                                {"Need_Class_Bit_Flag", "4294967295"},
                                                                {"Need_Gender_Bit_Flag", "4294967295"},
                                                                {"Item_Option_Tblidx", "4294967295"},
                                                                {"Physical_Offence", "65535"},
                                                                {"Energy_Offence", "65535"},
                                                                {"Physical_Defence", "65535"},
                                                                {"Energy_Defence", "65535"},
                                                                {"Attack_Speed_Rate", "65535"}};
        for (const auto& [column, value] : withoutValue) {
            rows.columns.push_back(column);
            for (auto& row : rows.rows)
                // The sword's blow, which each grade raises.
                row.push_back(std::string_view(column) == "Physical_Offence" && row[0] == "5" ? "20" : value);
        }
        return rows;
    }
    // The altar road's set: the seven wish balls (items 360-366) of set kind 1 at altar group 1, the
    // creature's words and the keyword said when the set is laid (wish texts 13620 on).
    if (kind == "CWishgemTable") {
        TableData rows{{"Tblidx", "Altar_Group", "Ball_Type", "Ball_1_Tblidx", "Ball_2_Tblidx", "Ball_3_Tblidx",
                         "Ball_4_Tblidx", "Ball_5_Tblidx", "Ball_6_Tblidx", "Ball_7_Tblidx", "Start_Dialog",
                         "End_Dialog", "Default_Summon_Chat", "Hurry_Dialog", "Timeover_Dialog", "No_Repeat_Dialog",
                         "Inventory_Full_Dialog", "Djinn_NPC_Tblidx"},
                        {{"360", "1", "1"}}};
        for (int n = 0; n < 7; ++n)
            rows.rows[0].push_back(std::to_string(360 + n));
        // The creature's lines while the reward is chosen (wish texts 900-903), and the creature (NPC 900).
        for (const char* text : {"13621", "13622", "13620", "900", "901", "902", "903", "900"})
            rows.rows[0].push_back(text);
        return rows;
    }
    // The altar road's rewards for its set (kind 1): the objects (the potion, the ring) and the kolda, one
    // level down each. Names and the creature's words are reward texts 910-919.
    if (kind == "CWishgemRewardTable")
        return {{"Tblidx", "Ball_Type", "Reward_Category_Depth", "Reward_Category_Name", "Reward_Category_Dialog",
                 "Reward_Type", "Reward_Name", "Reward_Link_Tblidx", "Reward_Kolda"},
                {{"100000", "1", "1", "910", "911", "255", "910", "4294967295", "0"},
                 {"110000", "1", "2", "912", "913", "0", "912", "3", "0"},
                 {"120000", "1", "2", "914", "915", "0", "914", "4", "0"},
                 {"200000", "1", "1", "916", "917", "255", "916", "4294967295", "0"},
                 {"210000", "1", "2", "918", "919", "2", "918", "4294967295", "100"}}};
    // The crafting road's two recipes: the tonic (type 0) of two herbs and an ore, the charm (type 3) of three
    // ores. Their names are item texts 64 and 65.
    if (kind == "CItemRecipeTable")
        return {{"Tblidx", "Validity_Able", "Name", "Recipe_Type", "Need_Mix_Level", "Need_Mix_Kolda",
                 "Create_Item_Tblidx_1", "Create_Item_Rate_1", "Create_Item_Tblidx_2", "Create_Item_Tblidx_3",
                 "Material_Tblidx_1", "Material_Quantity_1", "Material_Tblidx_2", "Material_Quantity_2",
                 "Material_Tblidx_3", "Material_Tblidx_4", "Material_Tblidx_5"},
                {{"60", "1", "64", "0", "1", "50", "62", "100", "4294967295", "4294967295", "60", "2", "61", "1",
                  "4294967295", "4294967295", "4294967295"},
                 {"61", "1", "65", "3", "2", "120", "63", "100", "4294967295", "4294967295", "61", "3", "4294967295",
                  "0", "4294967295", "4294967295", "4294967295"}}};
    // The crafting levels, by level.
    if (kind == "CItemMixExpTable")
        return {{"Tblidx"}, {{"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}}};
    // The cash shop's three products on sale: two new ones and the wings among the consumables.
    if (kind == "CQMXItemTable")
        return {{"Tblidx", "Item_Tblidx", "Category", "On_Sale", "Cash", "Item_Stack_Count"},
                {{"50", "50", "0", "1", "300", "5"},
                 {"51", "51", "0", "1", "1200", "1"},
                 {"52", "52", "1", "1", "800", "1"}}};
    // The potion heals 500 LP (system effect 2), at once, on its user; used at once (active type 2), it
    // may go on a quick slot.
    if (kind == "CUseItemTable")
        return {{"Tblidx", "System_Effect_1", "System_Effect_Value_1", "System_Effect_2", "Cool_Time_Bit_Flag",
                 "Cool_Time", "Use_Item_Active_Type"},
                {{"1", "2", "500", "4294967295", "4", "5", "2"}, {"2", "3", "1", "4294967295", "0", "0", "2"}}};
    // Their descriptions are texts of the effect category (8).
    if (kind == "CSystemEffectTable")
        return {{"Tblidx", "Name", "Effect_Info_Text"},
                {{"1", "ACTIVE_DIRECT_DAMAGE", "1"},
                 {"2", "ACTIVE_DIRECT_HEAL", "2"},
                 {"3", "ACTIVE_VEHICLE", "3"},
                 // The option re-roll road's two options, strength and vigour.
                 {"870", "PASSIVE_STR_UP", "870"},
                 {"871", "PASSIVE_CON_UP", "871"},
                 // What each battle attribute does to its opposite, as the status window's chart tells it.
                 {"152", "ACTIVE_CRITICAL_BLOCK_UP", "152"},
                 {"330", "ACTIVE_ENERGY_CRITICAL_DEFENSE_UP", "330"},
                 {"324", "ACTIVE_PHYSICAL_ARMOR_PEN_UP", "324"},
                 {"325", "ACTIVE_ENERGY_ARMOR_PEN_UP", "325"},
                 {"329", "ACTIVE_PHYSICAL_CRITICAL_DEFENSE_UP", "329"}}};
    // The options an item may carry: the option re-roll road's strength and vigour.
    if (kind == "CItemEnchantTable")
        return {{"Tblidx", "System_Effect", "Type"}, {{"870", "870", "0"}, {"871", "871", "0"}}};
    // The camp's zone (its map name code over a thousand), where a vehicle may be called up.
    if (kind == "CWorldZoneTable")
        return {{"Tblidx", "World", "Name", "Forbidden_Vehicle"},
                {{std::to_string(kCodeNameMap / 1000), "1", std::to_string(kCodeNameMap), "0"}}};
    // The vehicle the server grants at the end of the demo: hidden driver, 1.5 of hover.
    if (kind == "CVehicleTable")
        return {{"Tblidx", "Model_Name", "SRP_Type", "Speed", "Vehicle_Type", "Run_Height", "Personnel"},
                {{"1", "demo_bike", "0", "8", "0", "150", "1"}}};
    // The server's direction play 1 runs the script's Demo_Directo.
    if (kind == "CDirectionLinkTable")
        return {{"Tblidx", "Function_Name"}, {{"1", "Demo_Directo"}}};
    // The quest giver: its function flags (hexadecimal) mark it as one that starts triggers and that enters its
    // time-machine quest (0x200, the record its contents index names). Then the avatar's pet, a smith and the
    // portal keeper, whose menu offers the travel map of its portal.
    if (kind == "CNPCTable") {
        // The job whose name the client leaves out without a warning: 255 would be a missing one.
        const char* const kNoJob = "45";
        TableData rows{
            {"Tblidx", "Validity_Able", "Function_Bit_Flag", "Name_Text", "Model", "Scale", "Level", "Contents_Tblidx",
             "Job"},
            {{"1", "1", "220", "Aldo", kNpcModel, "1", "1", "1", kNoJob},
             {"2", "1", "0", "Pipo", kNpcModel, "0.5", "3", "4294967295", kNoJob},
             // The upgrade road's smith: his job (52) offers the upgrade and the attribute change.
             {"3", "1", "80", "Brenno", kNpcModel, "1", "5", "4294967295", "52"},
             {std::to_string(kNpcPortal), "1", "400", "Tobi", kNpcModel, "1", "5", std::to_string(kPortalCamp),
              "33"},
             // The shop road's merchant (his shop, flag 1) and the banker (the warehouse, flag 8; job 12, the banker).
             {"30", "1", "1", "Nilo", kNpcModel, "1", "5", "4294967295", "1"},
             {"31", "1", "8", "Berta", kNpcModel, "1", "5", "4294967295", "12"},
             // The trade road's banker: the warehouse (flag 8).
             {"201", "1", "8", "Dora", kNpcModel, "1", "5", "4294967295", "12"},
             // The dungeons road's keeper: his job (51) and function bit 0x10000000 offer the battle dungeon.
             {"90", "1", "10000000", "Garo", kNpcModel, "1", "20", "4294967295", "51"},
             // The ford's bus line (job 34): the world map shows it where the server says it runs.
             {"9", "1", "0", "Autobus del vado", "N_BUS_A1", "1", "1", "4294967295", "34"},
             // The guild road's banker, the guild's manager too (job 14): the warehouse (flag 8), whose menu
             // offers the guild's to its master, and the guild's menu (flag 0x40) with its uniform.
             {"220", "1", "48", "Gusti", kNpcModel, "1", "5", "4294967295", "14"},
             // The dojo road's manager (job 40, flag 0x800000) of dojo 350.
             {"350", "1", "800000", "Kenzo", kNpcModel, "1", "20", "350", "40"},
             // The exchange road's exchanger: his function bit 0x80000000 offers his exchange shop.
             {"320", "1", "80000000", "Ximena", kNpcModel, "1", "5", "4294967295", kNoJob},
             // The sealer: his job (31) and function bit 0x80 open the sealing dialog.
             {"380", "1", "80", "Selma", kNpcModel, "1", "5", "4294967295", "31"},
             // The dojo scramble road's gamble machine (job 38, flag 0x100000): a draw at its merchant row.
             {"360", "1", "100000", "Ruleta", kNpcModel, "1", "5", "4294967295", "38"},
             // The altar road's wish creature: only its picture shows, in the summoning's narrations.
             {"900", "1", "0", "Genio", kNpcModel, "1", "50", "4294967295", kNoJob}}};
        // Each name in the NPC texts, by the NPC's own index: the head names and the windows read it there.
        rows.columns.push_back("Name");
        for (auto& row : rows.rows)
            row.push_back(row[0]);
        // The merchants' one tab of goods each.
        rows.columns.push_back("Merchant_Tblidx_1");
        for (auto& row : rows.rows)
            row.push_back(row[0] == "30" || row[0] == "320" || row[0] == "360" ? row[0] : "0");
        rows.columns.push_back("ILLust");
        for (auto& row : rows.rows)
            row.push_back(row[0] == "900" ? "Genio" : "");
        // What each NPC says as its menu opens; the bus and the wish creature say nothing.
        rows.columns.push_back("Dialog_Script_Index");
        for (auto& row : rows.rows) {
            const auto talks = std::find_if(std::begin(kTalksNpc), std::end(kTalksNpc),
                                            [&](const TalksNpc& h) { return row[0] == std::to_string(h.npc); });
            row.push_back(talks == std::end(kTalksNpc) ? "4294967295" : std::to_string(talks->text));
        }
        return rows;
    }
    // The avatar's actions: the private shop's stand (its quick slot is the shops road's), and the dice
    // (the dice road's).
    if (kind == "CActionTable")
        return {{"Tblidx", "Validity_Able", "Action_Type", "ETC_Action_Type", "Icon_Name"},
                {{"310", "1", "1", "1", "objeto_bolsa.png"}, {"720", "1", "1", "2", "accion_dados.png"}}};
    // The shop road's merchant, and the point shop's first tab (1001).
    if (kind == "CMerchantTable")
        // The exchanger's tab: the pendant for two shards and 30 kolda, then the shard for nothing but 5 kolda.
        // The gamble machine's draw sells for kolda (sell type 8), 500 a try.
        return {{"Tblidx", "Tab_Name", "Item_Tblidx_1", "Item_Tblidx_2", "Need_Item_Tindex_1", "Need_Item_Stack_1",
                 "Need_Kolda_1", "Need_Item_Tindex_2", "Need_Item_Stack_2", "Need_Kolda_2", "Sell_Type",
                 "Need_Mileage"},
                {{"30", "1", "30", "31", "4294967295", "0", "0", "4294967295", "0", "0", "255", "4294967295"},
                 {"1001", "10020", "210", "211", "4294967295", "0", "0", "4294967295", "0", "0", "255", "4294967295"},
                 {"320", "13204", "320", "322", "322", "2", "30", "4294967295", "0", "5", "255", "4294967295"},
                 {"360", "4294967295", "4294967295", "4294967295", "4294967295", "0", "4294967295", "4294967295",
                  "0", "4294967295", "8", "500"}}};
    // The camp's portal reaches the mill (a town) and the ford's post (a camp), each at its cost.
    if (kind == "CPortalTable") {
        const auto row = [](unsigned int id, unsigned int name, const char* degree, const char* x, const char* z,
                             std::string one, std::string dos, std::string cost1, std::string cost2) {
            return std::vector<std::string>{
                std::to_string(id), std::to_string(name), "1", degree, x, z, one, dos, cost1, cost2};
        };
        return {
            {"Tblidx", "Point_Name", "World", "Grade", "Map_X", "Map_Y", "Point_1", "Point_2", "Kelto_1", "Kelto_2"},
            {row(kPortalCamp, kNamePortalCamp, "0", "256", "256", std::to_string(kPortalMill),
                  std::to_string(kPortalStall), "120", "250"),
             row(kPortalMill, kNamePortalMill, "0", "150", "140", std::to_string(kPortalCamp), "255",
                  "120", "4294967295"),
             row(kPortalStall, kNamePortalStall, "1", "380", "360", std::to_string(kPortalCamp), "255",
                  "250", "4294967295")}};
    }
    // The rank battle's arenas: two for single fighters and one for parties, a stage of 90 seconds each
    // and 8 seconds of result.
    if (kind == "CRankBattleTable")
        return {{"Tblidx", "Rule_Type", "Battle_Mode", "Name", "Min_Level", "Max_Level", "StageRunTime", "Info_Index",
                 "MatchFinishTime"},
                {{"80", "0", "0", "Arena del Valle", "1", "70", "90", "4294967295", "8"},
                 {"81", "0", "0", "Arena del Risco", "10", "70", "90", "4294967295", "8"},
                 {"82", "0", "1", "Arena de los Gremios", "10", "70", "90", "4294967295", "8"},
                 // The tournament's matches: a result stays 8 seconds.
                 {"340", "0", "0", "Arena del Torneo", "1", "70", "90", "4294967295", "8"},
                 // The tournament's party arena.
                 {"1260", "0", "1", "Arena de los Equipos", "1", "70", "90", "4294967295", "15"}}};
    // Aldo's time-machine quest: its normal and hard entries, each asking for potions to enter.
    if (kind == "CTimeQuestTable")
        return {{"Tblidx", "Type", "Difficultyflag", "Name_Normal", "Name_Hard", "QuestStringTblidx_Normal",
                 "QuestStringTblidx_Hard", "MinMemberLevel_Normal", "MinMemberLevel_Hard", "NeedItem_Normal",
                 "NeedItem_Hard", "NeedLimitCount_Normal", "NeedLimitCount_Hard"},
                {{"1", "0", "6", std::to_string(kTitleBoard), std::to_string(kTitleBoard),
                  std::to_string(kTextBoard), std::to_string(kTextBoard), "5", "20", "3", "3", "1", "2"}}};
    // The quests' road's quest item, Aldo's letter.
    if (kind == "CQuestItemTable")
        return {{"Item_Tblidx", "Item_Name", "Icon_Name", "Note"}, {{"270", "270", "mision_carta.png", "4294967295"}}};
    // Two titles: the explorer's, without effects, and the hunter's, which heals 50 LP.
    if (kind == "CCharTitleTable")
        return {{"Tblidx", "Name", "System_Effect_Tblidx1", "System_Effect_Type1", "System_Effect_Value1",
                 "System_Effect_Tblidx2", "System_Effect_Tblidx3"},
                {{"1", "1", "4294967295", "255", "0", "4294967295", "4294967295"},
                 {"2", "2", "2", "0", "50", "4294967295", "4294967295"}}};
    // One word the chat and the names filter, so the filter has something to hold.
    if (kind == "CChattingFilterTable")
        return {{"Chatting_Filter_Tblidx", "Slang_Text", "Filtering_Text_Index"}, {{"1", "tonto", "4294967295"}}};
    if (kind == "CHelpTable")
        return RowsHelp();
    if (kind == "CMobTable")
        return {{"Tblidx", "Validity_Able", "Name_Text", "Model", "Level", "Scale", "Attack_Range", "Walk_Speed_Origin",
                 "Walk_Speed", "Run_Speed_Origin", "Run_Speed", "Name", "Grade", "ILLust", "Mob_Group"},
                // A boss: its fall is announced. Its picture shows when it speaks in a scene. Its group is the
                // timed quest's goal.
                {{"1", "1", "Grul", "adult_model", "1", "1", "1", "3", "3", "6", "6", "1", "4", "Grul",
                  std::to_string(kPartyMonsterDemo)}}};
    // The dojo road's dojo, named by its city, and the one the scramble road's guilds fight for, its charge
    // gauge full at 1000.
    if (kind == "CDojoTable")
        return {{"Tblidx", "Map_Name", "Battle_Point_Goal", "Charge_Point_Goal"},
                {{"350", std::to_string(kNameTownDojo), "4294967295", "4294967295"},
                 {"330", "4294967295", "500", "1000"}}};
    return {{"Tblidx"}, {}};
}

// The bytes of a table's ".rdf" file; the tables with a form of their own
// (texts, settings, the tournament) have their writers.
std::vector<std::uint8_t> BytesDe(std::string_view kind)
{
    if (kind == "CTextAllTable") {
        vyr_tables::TextData textList;
        textList.categories[0] = {{1, "Vyr demo"}, {2, "Conectando..."}};
        textList.categories[3] = {{1, "Bolsa básica"},
                                {2, "Bolsa"},
                                {3, "Poción"},
                                {4, "Anillo"},
                                {101, "Guarda hasta 16 objetos."},
                                {102, "Guarda hasta 8 objetos."},
                                {103, "Una poción roja de la llanura."},
                                {104, "Un anillo sencillo."},
                                {5, "Espada"},
                                {6, "Piedra de mejora"},
                                {105, "Una espada de hierro."},
                                {106, "Sube un grado un arma o una armadura."},
                                {8, "Cápsula de moto"},
                                {9, "Combustible"},
                                {108, "Llama a la moto de la llanura."},
                                {109, "Diez horas de marcha."},
                                {10, "Gaugel de la llanura"},
                                {110, "Lee la fuerza de lo que miras."},
                                {11, "Piedra de viaje"},
                                {111, "Lleva a un lugar guardado."},
                                {870, "Espada rúnica"},
                                {871, "Kit de propiedades"},
                                {872, "Una espada con una propiedad."},
                                {873, "Cambia las propiedades de un equipo."},
                                // The crafting road's items and recipes.
                                {60, "Hierba de la llanura"},
                                {160, "Crece junto al vado."},
                                {61, "Mineral de hierro"},
                                {161, "Se saca de la torre vieja."},
                                {62, "Tónico de hierbas"},
                                {162, "Un tónico hecho a mano."},
                                {63, "Amuleto de hierro"},
                                {163, "Un amuleto forjado a mano."},
                                {64, "Receta: tónico de hierbas"},
                                {65, "Receta: amuleto de hierro"},
                                {40, "Tónico azul"},
                                {140, "Devuelve algo de energía."},
                                {41, "Tónico verde"},
                                {141, "Devuelve algo de vida."},
                                {42, "Anillo de plata"},
                                {142, "Un anillo bien labrado."},
                                {30, "Té verde"},
                                {130, "Templa el ánimo del viajero."},
                                {31, "Anillo de cobre"},
                                {131, "Un anillo de cobre batido."},
                                // The point shop's goods.
                                {10021, "Tónico de puntos"},
                                {10022, "Amuleto de puntos"},
                                {10023, "Un tónico que se paga con puntos."},
                                {10024, "Un amuleto que se paga con puntos."},
                                // The trade road's amulet, which the trader Tarek gives.
                                {12000, "Amuleto de jade"},
                                {12001, "Un amuleto de jade del sur."},
                                // The altar road's wish balls.
                                {13600, "Esfera del deseo 1"},
                                {13601, "Esfera del deseo 2"},
                                {13602, "Esfera del deseo 3"},
                                {13603, "Esfera del deseo 4"},
                                {13604, "Esfera del deseo 5"},
                                {13605, "Esfera del deseo 6"},
                                {13606, "Esfera del deseo 7"},
                                {13610, "Una de las siete esferas del altar."},
                                // The exchange road's pendant and shards.
                                {13200, "Colgante de jade"},
                                {13201, "Se cambia por trozos de jade."},
                                {13202, "Trozo de jade"},
                                {13203, "Un trozo de jade sin pulir."},
                                // The sealing's sword and coins.
                                {13800, "Espada ligada"},
                                {13801, "Se liga a quien la usa."},
                                {13802, "Moneda de sello"},
                                {13803, "Sella un objeto ligado."},
                                // The renewal road's hired lantern.
                                {54, "Farol alquilado"},
                                {154, "Alumbra el camino un día; se renueva por kolda."},
                                // The guild road's uniform.
                                {70, "Uniforme del gremio"},
                                {170, "Se viste con los colores del gremio."}};
        // The merchants' tab names.
        textList.categories[4] = {{1, "Comida"}, {10020, "Puntos"}, {13204, "Jade"}};
        textList.categories[8] = {{1, "Causa %d de daño"}, {2, "Recupera %d PV"}, {3, "Llama al vehículo %d"},
                                {870, "Fuerza +%d"},     {871, "Vigor +%d"},    {87001, "Fuerza"},
                                {87101, "Vigor"},
                                {152, "Bloqueo de golpe crítico +%d%%"},
                                {330, "Defensa crítica de energía +%d%%"},
                                {324, "Penetración física +%d%%"},
                                {325, "Penetración de energía +%d%%"},
                                {329, "Defensa crítica física +%d%%"}};
        textList.categories[5] = {{1, "Grul"}};
        // The NPCs' names, as their sheet's name cells give them.
        for (const auto& row : RowsOf("CNPCTable").rows)
            textList.categories[6].push_back({static_cast<std::uint32_t>(std::stoul(row[0])), row[3]});
        textList.categories[7] = {{1, "Golpe de Vyr"}};
        TextsOfTree(textList);
        textList.categories[10] = {{kCodeNameMap, "Llanura de Vyr;Campamento;"},
                                 {kNameTower, "Llanura de Vyr;Campamento;Torre vieja;"},
                                 {kNameFord, "Llanura de Vyr;Campamento;Vado;"},
                                 {kNamePortalCamp, "Campamento"},
                                 {kNamePortalMill, "Molino del norte"},
                                 {kNamePortalStall, "Puesto del vado"},
                                 {kNameTownDojo, "Villa Roca"}};
        for (const TalksNpc& talks : kTalksNpc)
            textList.categories[22].push_back({talks.text, talks.phrase});
        textList.categories[14] = TextsHelp();
        textList.categories[24] = DemoTips();
        // The altar road's keyword and the wish creature's words.
        textList.categories[17] = {{13620, "¡Sal, genio de los deseos!"},
                                 {13621, "¿Quién me llama? Pide tu deseo."},
                                 {13622, "Tu deseo está cumplido. Adiós."},
                                 {900, "¡Date prisa! Me queda poco tiempo."},
                                 {901, "Se acabó el tiempo. Me marcho."},
                                 {902, "Ya conoces esa habilidad."},
                                 {903, "Tu bolsa está llena."}};
        // The altar road's rewards: their names and what the creature says of each.
        textList.categories[18] = {{910, "Objetos"},        {911, "Un objeto de mi tesoro. ¿Cuál quieres?"},
                                 {912, "Poción"},         {913, "Una poción que cura de golpe."},
                                 {914, "Anillo"},         {915, "Un anillo de cobre."},
                                 {916, "Riqueza"},        {917, "Kolda, tanto como tu nivel merece."},
                                 {918, "Bolsa de kolda"}, {919, "Una bolsa llena de kolda."}};
        textList.categories[27] = {{1, "Explorador de la llanura"}, {2, "Cazador de Grul"}};
        textList.categories[12] = {{270, "Carta de Aldo"}};
        // The battle dungeon's stage aims (the dungeon road's own ids).
        textList.categories[20].push_back({12500, "Vence al guardián del piso"});
        textList.categories[20].push_back({12501, "Sin pasarte del tiempo"});
        // The cash shop's goods and its categories (the shop texts).
        for (const auto& [id, text] :
             std::initializer_list<std::pair<std::uint32_t, const char*>>{{50, "Tónico de cash"},
                                                                          {51, "Amuleto del viajero"},
                                                                          {52, "Alas de prueba"},
                                                                          {150, "Cinco tónicos que curan de golpe."},
                                                                          {151, "Un amuleto para el camino."},
                                                                          {152, "Unas alas que duran un tiempo."}})
            textList.categories[3].push_back({id, text});
        {
            const char* const categoryList[] = {"Novedades", "Consumibles", "Equipo",   "Apariencia", "Mascotas",
                                              "Vehículos", "Servicios",   "Paquetes", "Ofertas"};
            for (std::uint32_t i = 0; i < std::size(categoryList); ++i)
                textList.categories[4].push_back({100001 + i, categoryList[i]});
        }
        return CTableWriter::TextToBinary(textList);
    }
    if (kind == "CCommonConfigTable")
        return CTableWriter::CommonConfigToBinary({});
    if (kind == "CTolvarTable") {
        // The preliminary's points: 100 to start, 50 more for the winner, 5 a kill; no item.
        std::vector<vyr_tables::CommonConfigEntry> rows;
        for (const char* column : {"Junior_Minormatch_Reward_Personal", "Minormatch_Reward_Personal"}) {
            vyr_tables::CommonConfigEntry row;
            row.index = static_cast<std::uint32_t>(340 + rows.size());
            row.texts[0] = column;
            const char* values[] = {"5", "100", "50", "4294967295", "0", "4294967295", "0"};
            for (std::size_t i = 0; i < std::size(values); ++i)
                row.texts[i + 1] = values[i];
            rows.push_back(row);
        }
        // The final's prizes, the winner's, the runner-up's and each semifinalist's: money, then an item and
        // its count (a ring, a sword, five potions); the award screen shows them thirty seconds.
        const std::pair<const char*, std::vector<const char*>> finals[] = {
            {"Junior_Awarding_Reward_Personal", {"5000", "4", "1", "2000", "5", "1", "700", "3", "5"}},
            {"Awarding_Reward_Personal", {"5000", "4", "1", "2000", "5", "1", "700", "3", "5"}},
            {"FinalMatch_AwardingTime", {"30"}}};
        for (const auto& [column, values] : finals) {
            vyr_tables::CommonConfigEntry row;
            row.index = static_cast<std::uint32_t>(990 + rows.size());
            row.texts[0] = column;
            for (std::size_t i = 0; i < values.size(); ++i)
                row.texts[i + 1] = values[i];
            rows.push_back(row);
        }
        // The knock-out's stage rewards, for the last 32 (key 32) and the final (key 2): 300 points to each
        // side, 150 more for the winner; the winner's ring, three potions for the other.
        for (const char* column : {"Junior_Major_Reward_Personal", "Major_Reward_Personal"})
            for (const char* round : {"32", "2"}) {
                vyr_tables::CommonConfigEntry row;
                row.index = static_cast<std::uint32_t>(1210 + rows.size());
                row.texts[0] = column;
                const char* values[] = {round, "300", "150", "4", "1", "3", "3"};
                for (std::size_t i = 0; i < std::size(values); ++i)
                    row.texts[i + 1] = values[i];
                rows.push_back(row);
            }
        // The news board's pages, by name.
        for (const TournamentNewsPage& page : TournamentNewsPages()) {
            vyr_tables::CommonConfigEntry row;
            row.index = static_cast<std::uint32_t>(1400 + rows.size());
            row.texts[0] = page.column;
            row.texts[1] = page.file;
            rows.push_back(row);
        }
        return CTableWriter::TolvarToBinary(rows);
    }
    if (kind == "CQuestTextDataTable")
        return CTableWriter::QuestTextToBinary(
            {{1, "¡Grrr! Esta llanura es mía."},
             {kTextDoor, "¡La puerta se ha abierto!"},
             {kDoorCallText, "La puerta de la casa cruje: alguien te llama desde dentro."},
             {kTextBroadcast, "¡Atención, campamento! Se acerca una tormenta."},
             {kTitleQuestTimed, "Contra el reloj"},
             {kGoalQuestTimed, "Derriba a cinco Grul a tiempo."},
             {kHistoryQuestTimed, "Los Grul rondan la grieta del tiempo. [font color=\"FFC850\"]Date "
                                           "prisa[/font]: la grieta no espera."},
             {kTextQuestTimed, "¡Justo a tiempo! Gracias por venir tan rápido."},
             {kTitleQuestFirstSteps, "Primeros pasos"},
             {kTitleErrand, "Un encargo"},
             {kGoalErrand, "Acepta el encargo y recoge tu pago."},
             {kTextErrand, "El campamento necesita manos. [font color=\"FFC850\"]Elige tu pago[/font] y "
                             "vuelve cuando quieras."},
             {kCategoryErrand, "Campamento"},
             {kTutorialQuestTitle, "La primera lección"},
             {kTutorialQuestGoal, "Habla con Aldo en el campamento."},
             {kTutorialPraise, "¡Bien hecho! Ya sabes pedir ayuda en el campamento."},
             {kTitleBoard, "La grieta del tiempo"},
             {kTextBoard, "Una grieta se abre junto al campamento. Entra con tu grupo antes de que se cierre."}});
    const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema(std::string(kind));
    return schema ? CTableWriter::ToRdf(*schema, RowsOf(kind)) : std::vector<std::uint8_t>{};
}

bool WriteFiles(const std::filesystem::path& folder, const TableDemo& table)
{
    const std::vector<std::uint8_t> bytes = BytesDe(table.kind);
    return !bytes.empty() && CTableWriter::WriteFile((folder / (LowerCase(table.file) + ".rdf")).string(), bytes);
}

} // namespace

std::span<const TableDemo> TablesOfClient()
{
    return kTables;
}

bool WriteTablesDemo(const std::string& folder, std::string_view omitted)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const TableDemo* table : {&kObjectsWorld, &kNpcWorld})
        if (table->file != omitted)
            ok = WriteFiles(folder, *table) && ok;
    for (const TableDemo& table : kTables)
        if (table.file != omitted)
            ok = WriteFiles(folder, table) && ok;
    return ok;
}

} // namespace vyr_demo
