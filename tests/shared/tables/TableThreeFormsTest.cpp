// One data set per table, written in the three forms by the schema writer,
// loads through the container to the same records in every form; binary
// load then save is stable.
#include <map>
#include <set>

#include "shared/tables/CommonConfigTable.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableKinds.h"
#include "shared/tables/TableFileNameList.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/TolvarTable.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using vyr_tables::CellKind;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;
using vyr_tables::TableSchema;

// Cells the binary form places but the XML form of the table leaves unread;
// each is tested on its own, so here they stay out of the data set.
const std::map<std::string, std::set<std::string>>& binaryOnlyColumns()
{
    // Keyed by class name. If generate filled these columns, the binary forms would carry values
    // that the XML load never sets, and the byte comparison between the forms would fail for that
    // table.
    static const std::map<std::string, std::set<std::string>> columns{{"CWorldTable", {"Can_Fly"}},
                                                                      {"CItemTable", {"Dogi_Color_Count"}},
                                                                      {"CItemEnchantTable", {"System_Effect", "Type"}},
                                                                      {"CQMXItemTable", {"Category"}}};
    return columns;
}

// Distinct, in-range values for every column; a few "@" cells.
TableData generate(const TableSchema& schema, int rows, const std::map<std::string, std::vector<std::string>>& fixed,
                   const char* className = "")
{
    // Columns come from the schema in field order, and each row gets one cell per column. A cell
    // is chosen by the first rule that applies: the fixed list, the record index, the "@" pattern,
    // and last the kind of the field. Nothing is random, so the three forms and repeated runs see
    // the same data.
    TableData data;
    std::set<std::string> seen;
    const auto skipped = binaryOnlyColumns().find(className);
    for (const auto& f : schema.fields) {
        if (skipped != binaryOnlyColumns().end() && skipped->second.count(f.column))
            continue;
        // Several fields may share a column name; the column is written once, at the place of its
        // first field.
        if (seen.insert(f.column).second)
            data.columns.push_back(f.column);
    }
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        for (std::size_t k = 0; k < data.columns.size(); ++k) {
            const std::string& column = data.columns[k];
            auto fixedIt = fixed.find(column);
            if (fixedIt != fixed.end()) {
                // Fixed cells repeat when there are fewer than rows: {"1", "2"} over three rows
                // gives 1, 2, 1. They come before the other rules, so a pinned column gets an "@"
                // only if its own list holds one.
                row.push_back(fixedIt->second[static_cast<std::size_t>(r) % fixedIt->second.size()]);
                continue;
            }
            // The lookup cannot miss, because the column names were taken from this same schema.
            const auto& field = schema.fields[schema.byColumn.find(column)->second];
            const int n = static_cast<int>(k);
            // The Tblidx at offset 0 is the record's own index and must be unique per row: 100,
            // 103, 106. The test of the per-world tables relies on these numbers as world indexes.
            if (field.offset == 0 && field.kind == CellKind::Tblidx) {
                row.push_back(std::to_string(100 + r * 3));
                continue;
            }
            // Row 1 leaves every fifth column missing, so the default of a field is compared
            // across the forms too. Rows 0 and 2 keep real values in the same columns.
            if (r == 1 && n % 5 == 0) {
                row.push_back("@");
                continue;
            }
            // Each kind must push exactly one cell. A kind without a case would add none, and the
            // later cells of the row would slide under the wrong columns.
            switch (field.kind) {
            // The step of 10 per column keeps references distinct as long as there are at most ten
            // rows: column 4, row 2 gives 1042.
            case CellKind::Tblidx: row.push_back(std::to_string(1000 + n * 10 + r)); break;
            case CellKind::Byte:
            // The result stays within 1 to 200, so it fits a byte and meets neither 0 nor 255.
            // Column 70, row 1 gives 211 % 200 + 1 = 12.
            case CellKind::ByteWide: row.push_back(std::to_string((n * 3 + r) % 200 + 1)); break;
            case CellKind::Word:
            case CellKind::WordWide: row.push_back(std::to_string(1000 + n + r)); break;
            case CellKind::Float: row.push_back(std::to_string(n) + "." + std::to_string(25 + r)); break;
            case CellKind::Bool:
            case CellKind::NoFlight: row.push_back((n + r) % 2 ? "1" : "0"); break;
            case CellKind::Hex32:
            case CellKind::Hex16:
            case CellKind::Hex8:
            case CellKind::SpeechType:
            case CellKind::RuleType: row.push_back("1A" + std::to_string(r)); break;
            case CellKind::Str: row.push_back("s" + std::to_string(n) + "_" + std::to_string(r)); break;
            // The two escaped bytes are one accented letter in UTF-8, so wide texts also exercise
            // the conversion of non-ASCII characters.
            case CellKind::StrW: row.push_back("w\xC3\xA9" + std::to_string(n) + "_" + std::to_string(r)); break;
            case CellKind::Millis: row.push_back(std::to_string(30 + r)); break;
            case CellKind::StateRow: row.push_back("1;2;300;" + std::to_string(r)); break;
            case CellKind::Path: row.push_back("77"); break;
            case CellKind::Ignore: row.push_back("x"); break;
            case CellKind::Double: row.push_back(std::to_string(n) + ".5" + std::to_string(r)); break;
            // Runs from -6 to 2, which brings in negative values: column 6, row 0 gives -6.
            case CellKind::Char: row.push_back(std::to_string(r - n % 7)); break;
            case CellKind::FloatMillis:
            case CellKind::WordMillis:
            case CellKind::ByteFloat:
            case CellKind::ByteDouble: row.push_back("3"); break;
            }
        }
        data.rows.push_back(std::move(row));
    }
    return data;
}

// One table of the data set: className finds the schema, id is the table's place in the container,
// and fileName is the base name to which the writer and the loader add the extension of each form.
struct TableCase {
    const char* className;
    CTableContainer::eTABLE id;
    const char* fileName;
    // Cells by column name for columns whose generated value would not do, such as enumerations,
    // flags and file names. Row r takes element r modulo the list's size.
    std::map<std::string, std::vector<std::string>> fixed;
};

// The setup writes one set of files per row, load selects and names the same rows, and the tests
// walk them, so a table added here is covered by all three. Where Validity_Able is pinned to 1,
// the alternating values for booleans would otherwise mark rows as not valid, and the tests count
// three records per table.
const std::vector<TableCase>& cases()
{
    // The name lists of the world table decide which per-world files are needed. Worlds 100 and
    // 106 name object tables, 100 and 103 name NPC spawn tables, and no world names a mob spawn
    // table.
    static const std::vector<TableCase> all = {
        {"CWorldTable",
         CTableContainer::TABLE_WORLD,
         "Table_World_Data",
         {{"Object_Spawn_Table_Name", {"obj_w1", "", "obj_w3"}},
          {"NPC_Spawn_Table_Name", {"npc_w1", "npc_w2", ""}},
          {"Mob_Spawn_Table_Name", {""}},
          // Axis directions stay bit-exact when normalised again on every load.
          {"Default_Dir_X", {"0"}},
          {"Default_Dri_Y", {"0"}},
          {"Default_Dir_Z", {"2"}},
          {"Start1_Point_Dir_X", {"0"}},
          {"Start1_Point_Dir_Z", {"-3"}},
          {"Start2_Point_Dir_X", {"5"}},
          {"Start2_Point_Dir_Z", {"0"}},
          {"Out_Field_Dir_X", {"0"}},
          {"Out_Field_Dir_Z", {"1"}}}},
        {"CWorldZoneTable", CTableContainer::TABLE_WORLD_ZONE, "Table_World_Zone_Data", {}},
        {"CWorldMapTable", CTableContainer::TABLE_WORLD_MAP, "Table_Worldmap_Data", {}},
        {"CPortalTable", CTableContainer::TABLE_PORTAL, "Table_Portal_Data", {}},
        {"CDynamicObjectTable", CTableContainer::TABLE_DYNAMIC_OBJECT, "Table_Dynamic_Object_Data", {}},
        {"CLandMarkTable", CTableContainer::TABLE_LAND_MARK, "Table_Landmark_Data", {}},
        {"CPCTable",
         CTableContainer::TABLE_PC,
         "Table_PC_Data",
         {{"Race", {"0", "1", "2"}}, {"Class", {"4", "5", "6"}}, {"Gender", {"0", "1", "2"}}}},
        {"CNewbieTable",
         CTableContainer::TABLE_NEWBIE,
         "Table_Newbie_Data",
         {{"Race", {"0", "1", "2"}}, {"Class", {"4", "5", "6"}}}},
        {"CNPCTable", CTableContainer::TABLE_NPC, "Table_NPC_Data", {{"Validity_Able", {"1"}}}},
        {"CNpcServerTable", CTableContainer::TABLE_NPC_SERVER, "table_npc_data_server", {}},
        {"CMobTable", CTableContainer::TABLE_MOB, "Table_MOB_Data", {{"Validity_Able", {"1"}}}},
        {"CMobMovePatternTable", CTableContainer::TABLE_MOB_MOVE_PATTERN, "Table_Mob_Move_Pattern_Data", {}},
        {"CItemTable", CTableContainer::TABLE_ITEM, "Table_Item_Data", {{"Validity_Able", {"1"}}}},
        {"CSkillTable",
         CTableContainer::TABLE_SKILL,
         "Table_Skill_Data",
         {{"Validity_Able", {"1"}},
          {"Skill_Class", {"0", "1", "2"}},
          {"Skill_Type", {"3", "@", "0"}},
          {"Casting_Time", {"1.5", "@", "0.004"}}}},
        {"CSystemEffectTable",
         CTableContainer::TABLE_SYSTEM_EFFECT,
         "Table_System_Effect_Data",
         {{"Name", {"PASSIVE_MAX_LP_UP", "ACTIVE_DIRECT_DAMAGE", "ACTIVE_ENERGY_CRITICAL_DEFENSE_UP"}}}},
        {"CQZBSetTable", CTableContainer::TABLE_QZB_SET, "Table_QZB_Set_Data", {{"Validity_Able", {"1"}}}},
        {"CExpTable", CTableContainer::TABLE_EXP, "table_exp_data", {}},
        {"CFormulaTable", CTableContainer::TABLE_FORMULA, "TD_Formula", {}},
        {"CStatusTransformTable",
         CTableContainer::TABLE_STATUS_TRANSFORM,
         "Table_Status_Transform_Data",
         {{"Duration", {"5", "@", "4294968"}}}},
        {"CActionTable",
         CTableContainer::TABLE_ACTION,
         "Table_Action_Data",
         {{"Validity_Able", {"1"}}, {"Action_Type", {"1", "2"}}}},
        {"CChatCommandTable",
         CTableContainer::TABLE_CHAT_COMMAND,
         "Table_Chat_Command_Data",
         {{"Validity_Able", {"1"}}}},
        {"CChattingFilterTable", CTableContainer::TABLE_CHATTING_FILTER, "Table_Chatting_Filter_Data", {}},
        {"CQuestItemTable", CTableContainer::TABLE_QUEST_ITEM, "Table_Quest_Item_Data", {}},
        {"CQuestRewardTable", CTableContainer::TABLE_QUEST_REWARD, "Table_Quest_Reward_Data", {}},
        {"CQuestRewardSelectTable", CTableContainer::TABLE_QUEST_REWARD_SELECT, "Table_Quest_Reward_Select_Data", {}},
        {"CQuestNarrationTable", CTableContainer::TABLE_QUEST_NARRATION, "Table_Quest_Narration_Data", {}},
        {"CQuestProbabilityTable", CTableContainer::TABLE_QUEST_PROBABILITY, "Table_Quest_Probability_Data", {}},
        {"CItemOptionTable", CTableContainer::TABLE_ITEM_OPTION, "Table_Item_Option_Data", {{"Validity_Able", {"1"}}}},
        {"CItemEnchantTable", CTableContainer::TABLE_ITEM_ENCHANT, "table_item_enchant_data", {}},
        {"CItemUpgradeRateNewTable",
         CTableContainer::TABLE_ITEM_UPGRADE_RATE_NEW,
         "Table_Item_Upgrade_Rate_New_Data",
         {}},
        {"CItemDisassembleTable", CTableContainer::TABLE_ITEM_DISASSEMBLE, "table_item_disassemble_data", {}},
        {"CDirectionLinkTable",
         CTableContainer::TABLE_DIRECTION_LINK,
         "Table_Direction_Link_Data",
         {{"Direction_Func_Flag", {"2", "4", "@"}}}},
        {"CScriptLinkTable", CTableContainer::TABLE_SCRIPT_LINK, "Table_Script_Link_Data", {}},
        {"CItemRecipeTable", CTableContainer::TABLE_ITEM_RECIPE, "Table_Item_Recipe_Data", {}},
        {"CItemMixMachineTable", CTableContainer::TABLE_ITEM_MIX_MACHINE, "Table_Item_Mix_Machine_Data", {}},
        {"CItemMixExpTable", CTableContainer::TABLE_ITEM_MIX_EXP, "Table_Item_Mix_Exp_Data", {}},
        {"CSetItemTable", CTableContainer::TABLE_SET_ITEM, "Table_Set_Item_Data", {{"Validity_Able", {"1"}}}},
        {"CItemGroupListTable", CTableContainer::TABLE_ITEM_GROUP_LIST, "Table_Item_Group_List_Data", {}},
        {"CItemBagListTable", CTableContainer::TABLE_ITEM_BAG_LIST, "Table_Item_Bag_List_Data", {}},
        {"CUseItemTable",
         CTableContainer::TABLE_USE_ITEM,
         "Table_Use_Item_Data",
         {{"Casting_Time", {"2", "@", "0.0015"}}, {"Keep_Time", {"30", "@", "4294968"}}}},
        {"CQMXItemTable", CTableContainer::TABLE_QMX_ITEM, "table_qmx_item_data", {}},
        {"CMerchantTable", CTableContainer::TABLE_MERCHANT, "Table_Merchant_Data", {}},
        {"CCharTitleTable",
         CTableContainer::TABLE_CHAR_TITLE,
         "Table_CharTitle_Data",
         {{"System_Effect_Value2", {"40", "300", "@"}}}},
        {"CCharmTable", CTableContainer::TABLE_CHARM, "Table_Charm_Data", {}},
        {"CAirCostumeTable", CTableContainer::TABLE_AIR_COSTUME, "Table_Aircostume_Data", {}},
        {"CVehicleTable", CTableContainer::TABLE_VEHICLE, "Table_Vehicle_Data", {}},
        {"CMascotTable", CTableContainer::TABLE_MASCOT, "Table_Mascot_Data", {}},
        {"CMascotGradeTable", CTableContainer::TABLE_MASCOT_GRADE, "Table_Mascot_Grade_Data", {}},
        {"CMascotStatusTable", CTableContainer::TABLE_MASCOT_STATUS, "Table_Mascot_Status_Data", {}},
        {"CDungeonTable", CTableContainer::TABLE_DUNGEON, "Table_Dungeon_Data", {}},
        {"CHelpTable", CTableContainer::TABLE_HELP, "Table_Help_Data", {}},
        {"CGuideHintTable", CTableContainer::TABLE_GUIDE_HINT, "Table_Guide_Hint_Data", {}},
        {"CWishgemTable", CTableContainer::TABLE_WISHGEM, "Table_Wish_Gem_Data", {{"Ball_Type", {"1", "2", "0"}}}},
        {"CWishgemRewardTable", CTableContainer::TABLE_WISHGEM_REWARD, "Table_WGM_Reward_Data", {}},
        {"CDojoTable", CTableContainer::TABLE_DOJO, "Table_Dojo_Data", {}},
        {"CJxqTable", CTableContainer::TABLE_JXQ, "table_jxq_data", {}},
        {"CJxqMissionTable", CTableContainer::TABLE_JXQ_MISSION, "Table_Jxq_Mission_Data", {}},
        {"CSlotMachineTable", CTableContainer::TABLE_SLOT_MACHINE, "Table_Slot_Machine_Data", {}},
        {"CTimeQuestTable", CTableContainer::TABLE_TIMEQUEST, "Table_VUR_Data", {}},
        {"CRankBattleTable",
         CTableContainer::TABLE_RANKBATTLE,
         "Table_RankBattle_Data",
         {{"Rule_Type", {"1", "100", "102"}}}},
        {"CNpcSpeechTable",
         CTableContainer::TABLE_NPC_SPEECH,
         "Table_NPC_Speech_Data",
         {{"Dialog_Type", {"Idle", "fighting!", "Other"}}, {"Rate", {"30"}}, {"Dialog_Group", {"5"}}}},
    };
    return all;
}

// Each text covers a reading rule checked later: "VYR global edition" has its brand rewritten, "@"
// reads as a single space, the map name is split at its semicolons, and the last starts with a
// character outside ASCII.
vyr_tables::TextData textData()
{
    vyr_tables::TextData t;
    t.categories[3] = {{5, "Espada"}, {2, "VYR global edition"}, {9, "@"}};
    t.categories[10] = {{7, "North;Harbour;Pier;"}, {8, "Solo"}};
    t.categories[27] = {{1, "\xE2\x82\xAC fin"}};
    return t;
}

// The files are written once for the whole suite and only read afterwards. Each test calls load
// for a container of its own, so a test that changes its tables, as the save test does, leaves the
// others alone.
class TableThreeForms : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_tmp = std::make_unique<TempFolder>("vyr_table_tests_threeforms_", TempFolder::Stay);
        s_folder = s_tmp->Path();
        for (const auto& c : cases()) {
            const auto& schema = table_test::Schema(c.className);
            // All three forms come from one generated data set, so a difference found after
            // loading lies in the writing or reading of a form and not in the data. A failed
            // assertion leaves the setup at once, with the remaining files unwritten.
            ASSERT_TRUE(CTableWriter::WriteAllForms((s_folder / c.fileName).string(), schema,
                                                    generate(schema, 3, c.fixed, c.className), table_test::kTestKey));
        }
        const auto& object = table_test::Schema("CObjectTable");
        const auto& spawn = table_test::Schema("CSpawnTable");
        // These names must match the Object_Spawn_Table_Name cells of the world rows in cases().
        // There is no obj_w2 because the second world's cell is empty.
        for (const char* name : {"obj_w1", "obj_w3"})
            CTableWriter::WriteAllForms((s_folder / name).string(), object, generate(object, 3, {}),
                                        table_test::kTestKey);
        // The same link runs through NPC_Spawn_Table_Name. Spawn_Move_Type is pinned to 2 in each
        // row, in place of the value its kind would get.
        for (const char* name : {"npc_w1", "npc_w2"})
            CTableWriter::WriteAllForms((s_folder / name).string(), spawn,
                                        generate(spawn, 3, {{"Spawn_Move_Type", {"2"}}}), table_test::kTestKey);
        CTableWriter::WriteAllTextForms((s_folder / "Table_Text_All_Data").string(), textData(), table_test::kTestKey);
        // The quest texts, the common configuration and the tolvar settings have writers of their
        // own instead of a schema, so the helper stores their ready-made forms.
        writeOwnForms("Table_Quest_Text_Data", CTableWriter::QuestTextToXml(questTexts()),
                      CTableWriter::QuestTextToBinary(questTexts()));
        writeOwnForms("table_common_config_data", CTableWriter::CommonConfigToXml(commonConfig()),
                      CTableWriter::CommonConfigToBinary(commonConfig()));
        writeOwnForms("Table_Oskarutolvar_Data", CTableWriter::TolvarToXml(tolvarRows()),
                      CTableWriter::TolvarToBinary(tolvarRows()));
    }

    // Index 3 has an empty text on purpose: it must remain a record in every form, unlike an empty
    // cell in the XML of the text tables, which drops its row. The indexes are also out of order.
    static std::vector<std::pair<std::uint32_t, std::string>> questTexts()
    {
        return {{7, "Find the \xE2\x82\xAC"}, {3, ""}, {9, "Bring 3 stones"}};
    }
    // The XML form of this table holds the indexes alone, so its value texts stay empty here.
    static std::vector<vyr_tables::CommonConfigEntry> commonConfig()
    {
        // Name and values stay empty in both entries, so each number is expected to read as
        // 0xFFFFFFFF whatever the form.
        std::vector<vyr_tables::CommonConfigEntry> entries(2);
        entries[0].index = 4;
        entries[1].index = 2;
        return entries;
    }
    // The entry type of the common configuration is reused here: text 0 names the setting and the
    // texts after it carry its values, one for a number or a notice and six for a location.
    static std::vector<vyr_tables::CommonConfigEntry> tolvarRows()
    {
        std::vector<vyr_tables::CommonConfigEntry> rows(3);
        rows[0].index = 1;
        rows[0].texts[0] = "OpenHour";
        rows[0].texts[1] = "20";
        rows[1].index = 2;
        rows[1].texts[0] = "Open_Notice";
        rows[1].texts[1] = "Tournament opens";
        rows[2].index = 3;
        rows[2].texts[0] = "Major_Location";
        // The six values are 3 to 8; the last one comes back as the fDirZ of 8 that the test
        // checks.
        for (int k = 1; k <= 6; ++k)
            rows[2].texts[k] = std::to_string(k + 2);
        return rows;
    }
    // The enciphered file is made from the very bytes of the plain binary one, under the key that
    // load later hands to the container. An assertion failing here returns from this helper only,
    // so the setup goes on with its next table.
    static void writeOwnForms(const char* name, const std::string& xml, const std::vector<std::uint8_t>& binary)
    {
        const std::string base = (s_folder / name).string();
        ASSERT_TRUE(CTableWriter::WriteFile(base + ".xml", xml));
        ASSERT_TRUE(CTableWriter::WriteFile(base + ".rdf", binary));
        ASSERT_TRUE(CTableWriter::WriteFile(base + ".edf", CTableWriter::ToEdf(binary, table_test::kTestKey)));
    }

    // The folder object is static, so without this reset it would live until the program ends
    // instead of until the last test of the suite.
    static void TearDownTestSuite() { s_tmp.reset(); }

    // Builds the selection and the file names from cases(), adds the tables with their own
    // writers, and lets the container read everything in one form. EXPECT is used because ASSERT
    // needs a function returning void; after a failed Create the caller still receives the
    // container.
    static std::unique_ptr<CTableContainer> load(CTable::eLOADING_METHOD method)
    {
        CQelBitFlagManager selection;
        selection.Create(81);
        CTableFileNameList names;
        names.Create();
        for (const auto& c : cases()) {
            selection.Set(c.id);
            names.SetFileName(c.id, c.fileName);
        }
        // The object and NPC spawn tables are selected without a file name, since theirs come from
        // the rows of the world table, one file per world.
        selection.Set(CTableContainer::TABLE_OBJECT);
        selection.Set(CTableContainer::TABLE_NPC_SPAWN);
        selection.Set(CTableContainer::TABLE_TEXT_ALL);
        selection.Set(CTableContainer::TABLE_QUEST_TEXT_DATA);
        names.SetFileName(CTableContainer::TABLE_QUEST_TEXT_DATA, "Table_Quest_Text_Data");
        selection.Set(CTableContainer::TABLE_COMMON_CONFIG);
        selection.Set(CTableContainer::TABLE_TOLVAR);
        names.SetFileName(CTableContainer::TABLE_TOLVAR, "Table_Oskarutolvar_Data");
        names.SetFileName(CTableContainer::TABLE_COMMON_CONFIG, "table_common_config_data");
        names.SetFileName(CTableContainer::TABLE_TEXT_ALL, "Table_Text_All_Data");
        // The key has to be set before Create, which reads the enciphered files, and must equal
        // the one the setup wrote them with. It is set for every method, though only the secured
        // form needs it.
        CTableContainer::SetTableKey(table_test::kTestKey);
        auto container = std::make_unique<CTableContainer>();
        const std::string folder = s_folder.string();
        EXPECT_TRUE(container->Create(selection, folder.c_str(), &names, method, 65001, nullptr)) << int(method);
        return container;
    }

    // Static because the suite's setup and load are static and share one folder. The object owns
    // the folder, while s_folder is just a copy of its path.
    static std::unique_ptr<TempFolder> s_tmp;
    static std::filesystem::path s_folder;
};

std::unique_ptr<TempFolder> TableThreeForms::s_tmp;
std::filesystem::path TableThreeForms::s_folder;

// The XML load serves as the reference and the two binary forms are compared with it, record by
// record and byte by byte. Equality alone would also hold if every form lost the same data, so
// fixed expectations follow for counts, texts and missing tables.
TEST_F(TableThreeForms, EveryFormLoadsTheSameRecords)
{
    table_test::ReportSink sink;
    auto xml = load(CTable::LOADING_METHOD_XML);
    auto rdf = load(CTable::LOADING_METHOD_BINARY);
    auto edf = load(CTable::LOADING_METHOD_SECURED_BINARY);
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.className);
        ASSERT_NE(xml->GetTable(c.id), nullptr);
        const auto records = table_test::Dump(*xml->GetTable(c.id));
        // Three is the number of rows the setup generates; the count catches a row refused by all
        // forms alike, for example as not valid or as a duplicate.
        EXPECT_EQ(records.size(), 3u);
        EXPECT_EQ(records, table_test::Dump(*rdf->GetTable(c.id)));
        EXPECT_EQ(records, table_test::Dump(*edf->GetTable(c.id)));
    }
    // The indexes that generate gives to the three world rows, 100 + 3 * r.
    for (TBLIDX world : {100u, 103u, 106u}) {
        for (CTableContainer* other : {rdf.get(), edf.get()}) {
            // Both sides must agree on whether the table exists. The assertion stops the test
            // otherwise, so the dump below never follows a null pointer on one side.
            ASSERT_EQ(xml->GetObjectTable(world) == nullptr, other->GetObjectTable(world) == nullptr) << world;
            if (xml->GetObjectTable(world)) {
                EXPECT_EQ(table_test::Dump(*xml->GetObjectTable(world)),
                          table_test::Dump(*other->GetObjectTable(world)));
            }
            ASSERT_EQ(xml->GetNpcSpawnTable(world) == nullptr, other->GetNpcSpawnTable(world) == nullptr) << world;
            if (xml->GetNpcSpawnTable(world)) {
                EXPECT_EQ(table_test::Dump(*xml->GetNpcSpawnTable(world)),
                          table_test::Dump(*other->GetNpcSpawnTable(world)));
            }
        }
    }
    // World 100 names obj_w1, world 106 has an empty NPC cell, and 4242 is no world at all. These
    // checks fix the outcome that the loop above only compares between the forms.
    EXPECT_NE(xml->GetObjectTable(100), nullptr);
    EXPECT_EQ(xml->GetObjectTable(103), nullptr); // empty name: no table
    EXPECT_EQ(xml->GetNpcSpawnTable(106), nullptr);
    EXPECT_EQ(xml->GetObjectTable(4242), nullptr);
    for (CTableContainer* c : {xml.get(), rdf.get(), edf.get()}) {
        CTextAllTable* texts = c->GetTextAllTable();
        ASSERT_NE(texts, nullptr);
        EXPECT_EQ(texts->GetTextTable(3)->GetText(5), L"Espada");
        EXPECT_EQ(texts->GetTextTable(3)->GetText(2), L"VYR Aurelon edition");
        // The "@" text is found but counts as empty, so GetText answers with its single space.
        EXPECT_EQ(texts->GetTextTable(3)->GetText(9), L" ");
        EXPECT_EQ(texts->GetTextTable(27)->GetText(1), std::wstring(1, static_cast<wchar_t>(0x20AC)) + L" fin");
        EXPECT_EQ(texts->GetMapNameTbl()->GetSectorName(7), L"Harbour");
    }
    for (CTableContainer* c : {xml.get(), rdf.get(), edf.get()}) {
        auto* quests = static_cast<CQuestTextDataTable*>(c->GetTable(CTableContainer::TABLE_QUEST_TEXT_DATA));
        ASSERT_NE(quests, nullptr);
        // The count shows that the record with the empty text was kept, which the next comparisons
        // alone would not state for the XML form.
        ASSERT_EQ(quests->GetNumberOfTables(), 3u);
        EXPECT_EQ(static_cast<sQUEST_TEXT_DATA_TBLDAT*>(quests->FindData(9))->wstrText, L"Bring 3 stones");
        EXPECT_EQ(static_cast<sQUEST_TEXT_DATA_TBLDAT*>(quests->FindData(3))->wstrText, L"");
        EXPECT_EQ(static_cast<sQUEST_TEXT_DATA_TBLDAT*>(quests->FindData(7))->wstrText,
                  L"Find the " + std::wstring(1, static_cast<wchar_t>(0x20AC)));
        auto* config = static_cast<CCommonConfigTable*>(c->GetTable(CTableContainer::TABLE_COMMON_CONFIG));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->GetNumberOfTables(), 2u);
        ASSERT_NE(config->FindCommonConfig(4), nullptr);
        // The last of the ten values is looked at because it shows that the whole array is filled
        // with the default.
        EXPECT_EQ(config->FindCommonConfig(4)->adwValue[9], 0xFFFFFFFFu);
        auto* tolvar = static_cast<CTolvarTable*>(c->GetTable(CTableContainer::TABLE_TOLVAR));
        ASSERT_NE(tolvar, nullptr);
        EXPECT_EQ(tolvar->GetNumberOfTables(), 3u);
        EXPECT_EQ(tolvar->GetSettings()->byOpenHour, 20);
        EXPECT_EQ(std::u16string(tolvar->GetSettings()->wszOpenNotice), u"Tournament opens");
        EXPECT_EQ(tolvar->GetSettings()->asMajorLocation[3].fDirZ, 8.0f);
    }
    int sequence = 0;
    // The iteration covers one object table per world that names one: worlds 100 and 106, so two.
    for (auto it = xml->BeginObjectTable(); it != xml->EndObjectTable(); ++it)
        ++sequence;
    EXPECT_EQ(sequence, 2);
}

TEST_F(TableThreeForms, EveryTableKindIsInTheDataSet)
{
    // Every id the container makes a table for is loaded by the data set above.
    auto rdf = load(CTable::LOADING_METHOD_BINARY);
    // MakeTable is asked for each id, so a table kind newly added to the container fails here
    // until cases() or load includes it. Ids for which nothing is made are passed over.
    for (unsigned id = 0; id < CTableContainer::TABLE_COUNT; ++id) {
        const auto table = static_cast<CTableContainer::eTABLE>(id);
        // An id may have no kind entry, hence the null test before its form is read.
        const STableKind* kind = FindTableKind(id);
        if (kind && kind->eForm == STableKind::FORM_PER_WORLD)
            continue; // filed per world, not under the id
        if (CTableContainer::MakeTable(table, 65001) != nullptr) {
            EXPECT_NE(rdf->GetTable(table), nullptr) << id;
        }
    }
}

// Two saves are compared with each other, not with the file, because loading may adjust values:
// the world direction 0, 0, 2 is normalised, for instance. What is required is that saving,
// loading and saving again changes nothing more. Only the tables of cases() take part.
TEST_F(TableThreeForms, BinaryLoadThenSaveIsStable)
{
    auto rdf = load(CTable::LOADING_METHOD_BINARY);
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.className);
        CTable* table = rdf->GetTable(c.id);
        ASSERT_NE(table, nullptr);
        CQelSerializer first;
        table->SaveToBinary(first);
        // The buffer must have its full size before Out copies the data into it.
        std::vector<std::uint8_t> saved(static_cast<std::size_t>(first.GetDataSize()));
        first.Out(saved.data(), static_cast<int>(saved.size()));
        // The saved bytes go back into the same table object, so the second save reflects the
        // reader's handling of the table's own output.
        ASSERT_TRUE(table_test::LoadBytes(*table, saved));
        CQelSerializer second;
        table->SaveToBinary(second);
        std::vector<std::uint8_t> again(static_cast<std::size_t>(second.GetDataSize()));
        second.Out(again.data(), static_cast<int>(again.size()));
        EXPECT_EQ(again, saved);
    }
}

} // namespace
