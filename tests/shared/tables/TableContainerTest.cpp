// The container: selection, load order, failures that empty it, the enciphered
// form's checks and the per-world file names.
#include <cstring>

#include "shared/tables/ModelToolCharDataTable.h"
#include "shared/tables/ModelToolObjDataTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/crypto/QelCipher.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "shared/tables/WorldTable.h"
#include "shared/tables/WorldZoneTable.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using vyr_tables::CommonConfigEntry;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Writes small table files into a temporary folder, selects ids by flag, and has the container
// load them by its own fixed order and chosen form. A test normally calls write, then select, then
// create, and looks at the container through its getters. The selection, the file names and the
// container last for one test, so repeated creates within a test also exercise reloading. The
// table key is static and is set again before every test.
class TableContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One flag per table id, 0 to 80; this has to come before any id is set.
        selection.Create(81);
        names.Create();
        // The key is shared by all containers in the process, and one test below changes it, so
        // each test starts by putting it back.
        CTableContainer::SetTableKey(table_test::kTestKey);
    }

    void write(const char* className, const char* fileName, const TableData& data)
    {
        // A failed assertion leaves only this helper and not the calling test, which then goes on
        // without its files.
        ASSERT_TRUE(CTableWriter::WriteAllForms((folder / fileName).string(), table_test::Schema(className), data,
                                                table_test::kTestKey));
    }
    void select(CTableContainer::eTABLE id, const char* fileName)
    {
        selection.Set(id);
        // A null name selects the table while leaving its file name unset, which some tests do on
        // purpose.
        if (fileName)
            names.SetFileName(id, fileName);
    }
    bool create(CTable::eLOADING_METHOD method)
    {
        // The string is a local so that the pointer passed to Create stays valid for the whole
        // call.
        const std::string path = folder.string();
        return container.Create(selection, path.c_str(), &names, method, 65001, nullptr);
    }
    // Writes raw deciphered bytes as an ".edf".
    void writeEdfPlain(const char* fileName, const std::vector<std::uint8_t>& deciphered)
    {
        CQelCipher cipher;
        cipher.SetKey(1, table_test::kTestKey, static_cast<int>(std::strlen(table_test::kTestKey)));
        // The output gets 16 spare bytes because enciphering may lengthen the data. Only the count
        // that Encrypt returns is written to the file.
        std::vector<char> in(deciphered.begin(), deciphered.end()), out(in.size() + 16);
        const int n = cipher.Encrypt(in.data(), static_cast<int>(in.size()), out.data(), static_cast<int>(out.size()));
        CTableWriter::WriteFile((folder / (std::string(fileName) + ".edf")).string(),
                                std::string(out.data(), static_cast<std::size_t>(n)));
    }

    TempFolder tmp{"vyr_table_tests_", TempFolder::Stay};
    // Refers into tmp, so tmp has to stay declared above it.
    const std::filesystem::path& folder = tmp.Path();
    CQelBitFlagManager selection;
    CTableFileNameList names;
    CTableContainer container;
};

const TableData kZones{{"Tblidx", "World"}, {{"1", "2"}, {"3", "4"}}};
const TableData kNpcs{{"Tblidx", "Validity_Able", "Radius_X", "Radius_Z"}, {{"7", "1", "2", "3"}}};

TEST_F(TableContainerTest, EmptySelectionAndIdsWithoutTable)
{
    // Id 15 has no table behind it, and selecting it must not make the load fail.
    select(static_cast<CTableContainer::eTABLE>(15), "nothing");
    select(CTableContainer::TABLE_OBJECT, nullptr); // without the world table: nothing
    EXPECT_TRUE(create(CTable::LOADING_METHOD_BINARY));
    EXPECT_EQ(container.GetWorldTable(), nullptr);
    EXPECT_EQ(container.BeginObjectTable(), container.EndObjectTable());
}

TEST_F(TableContainerTest, ThirdTableFailingLeavesTheContainerEmpty)
{
    table_test::ReportSink sink;
    write("CWorldZoneTable", "Table_World_Zone_Data", kZones);
    write("CNPCTable", "Table_NPC_Data", kNpcs);
    select(CTableContainer::TABLE_NPC, "Table_NPC_Data");               // loads 6th
    select(CTableContainer::TABLE_WORLD_ZONE, "Table_World_Zone_Data"); // 47th
    select(CTableContainer::TABLE_PORTAL, "Table_Portal_Data");         // 56th: no file
    // The portal table comes last in load order and has no file, so the two tables loaded before
    // it must be taken down again.
    EXPECT_FALSE(create(CTable::LOADING_METHOD_BINARY));
    EXPECT_EQ(container.GetNpcTable(), nullptr);
    EXPECT_EQ(container.GetWorldZoneTable(), nullptr);
    EXPECT_EQ(container.GetPortalTable(), nullptr);
    // Method and code page go back to their unset values together with the tables.
    EXPECT_EQ(container.GetLoadingMethod(), CTable::LOADING_METHOD_INVALID);
    EXPECT_EQ(container.GetCodePage(), 0u);
    EXPECT_TRUE(sink.Contains("InitializeTable() failed.(Table : CPortalTable)"));
}

// A table that fails names its file and what is wrong with it.
TEST_F(TableContainerTest, AFailedTableNamesItsFileAndTheCause)
{
    enum class Damage { None, Cut, Folder };
    const struct {
        Damage damage; // None: no file at all
        const char* said;
    } rows[] = {
        {Damage::None, "Table_NPC_Data.edf: missing.(Table : CNPCTable)"},
        {Damage::Cut, "Table_NPC_Data.edf: damaged.(Table : CNPCTable)"},
        {Damage::Folder, "Table_NPC_Data.edf: not a file.(Table : CNPCTable)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.said);
        const std::filesystem::path file = folder / "Table_NPC_Data.edf";
        // The previous row may have left a file or a directory under this name, and either would
        // distort the next case.
        std::filesystem::remove_all(file);
        // The four length bytes, low byte first, say 0x40 = 64, but just three bytes follow.
        if (r.damage == Damage::Cut) {
            // Its length reaches past what deciphers.
            writeEdfPlain("Table_NPC_Data", {0x40, 0, 0, 0, 1, 2, 3});
        }
        if (r.damage == Damage::Folder)
            std::filesystem::create_directories(file);
        // A sink per row, so a report from an earlier row cannot satisfy this one.
        table_test::ReportSink sink;
        select(CTableContainer::TABLE_NPC, "Table_NPC_Data");
        EXPECT_FALSE(create(CTable::LOADING_METHOD_SECURED_BINARY));
        EXPECT_TRUE(sink.Contains("Table file " + (folder / "Table_NPC_Data.edf").string() + ": "));
        EXPECT_TRUE(sink.Contains(r.said));
    }
}

TEST_F(TableContainerTest, UnsetBaseNameFails)
{
    select(CTableContainer::TABLE_WORLD_ZONE, nullptr);
    // A selected table without a file name is a failure; it is not skipped.
    EXPECT_FALSE(create(CTable::LOADING_METHOD_XML));
}

TEST_F(TableContainerTest, RecreatingReloadsFromScratch)
{
    table_test::ReportSink sink;
    write("CWorldZoneTable", "Table_World_Zone_Data", kZones);
    select(CTableContainer::TABLE_WORLD_ZONE, "Table_World_Zone_Data");
    ASSERT_TRUE(create(CTable::LOADING_METHOD_BINARY));
    // The second create goes over a filled container and in another form. The old table is
    // reported, yet the call succeeds, and the count of 2 shows that records were replaced and not
    // added to.
    ASSERT_TRUE(create(CTable::LOADING_METHOD_SECURED_BINARY));
    EXPECT_TRUE(sink.Contains("The table is already created.(Table : CWorldZoneTable)"));
    EXPECT_EQ(container.GetWorldZoneTable()->GetNumberOfTables(), 2u);
}

TEST_F(TableContainerTest, EnciphersFormChecksItsLength)
{
    select(CTableContainer::TABLE_WORLD_ZONE, "zone");
    const std::vector<std::uint8_t> rdf = CTableWriter::ToRdf(table_test::Schema("CWorldZoneTable"), kZones);
    struct {
        std::int32_t length;
        bool loads;
        std::size_t records;
    } cases[] = {
        {0, true, 0},
        {static_cast<std::int32_t>(rdf.size()), true, 2},
        {static_cast<std::int32_t>(rdf.size()) + 64, false, 0}, // beyond the deciphered bytes
        {-1, false, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> plain(4);
        // Copies the length in the machine's byte order, which has to be little-endian to match
        // the file.
        std::memcpy(plain.data(), &c.length, 4);
        plain.insert(plain.end(), rdf.begin(), rdf.end());
        writeEdfPlain("zone", plain);
        EXPECT_EQ(create(CTable::LOADING_METHOD_SECURED_BINARY), c.loads) << c.length;
        if (c.loads) {
            // Checked only after a successful load, because a failed create leaves no table to
            // ask.
            EXPECT_EQ(container.GetWorldZoneTable()->GetNumberOfTables(), c.records);
        }
    }
}

TEST_F(TableContainerTest, WrongKeyFailsTheLoad)
{
    // Written with the key from SetUp; the key is changed afterwards, so the file and the loader
    // disagree.
    write("CWorldZoneTable", "zone", kZones);
    select(CTableContainer::TABLE_WORLD_ZONE, "zone");
    CTableContainer::SetTableKey("OTRA_CLAVE_QUE_NO_ES_LA");
    EXPECT_FALSE(create(CTable::LOADING_METHOD_SECURED_BINARY));
    CTableContainer::SetTableKey("");
    EXPECT_FALSE(create(CTable::LOADING_METHOD_SECURED_BINARY));
}

TEST_F(TableContainerTest, PerWorldNamesWithSeparatorsAreRefused)
{
    table_test::ReportSink sink;
    // A world record names its own object file, and that name is joined to the folder. Backslash,
    // slash, a bare ".." and a drive colon are each refused, so the name has to be a plain file
    // name.
    for (const char* bad : {"..\\outside", "sub/obj", "..", "c:obj"}) {
        write("CWorldTable", "Table_World_Data", TableData{{"Tblidx", "Object_Spawn_Table_Name"}, {{"1", bad}}});
        select(CTableContainer::TABLE_WORLD, "Table_World_Data");
        // Selecting the object table is what makes the container use the names held in the world
        // records.
        select(CTableContainer::TABLE_OBJECT, nullptr);
        // One refused name fails the whole create, and the world table that was already read is
        // dropped with it.
        EXPECT_FALSE(create(CTable::LOADING_METHOD_BINARY)) << bad;
        EXPECT_EQ(container.GetWorldTable(), nullptr);
    }
    EXPECT_TRUE(sink.Contains("Refused table file name of world 1"));
}

// Index 0 is a record like any other in a few tables; the rest never hand it out.
TEST_F(TableContainerTest, IndexZeroIsFoundOnlyWhereTheTableLooksItUp)
{
    struct {
        CTableContainer::eTABLE id;
        const char* className;
        bool findsZero;
    } cases[] = {
        {CTableContainer::TABLE_DIRECTION_LINK, "CDirectionLinkTable", true},
        {CTableContainer::TABLE_DOJO, "CDojoTable", true},
        {CTableContainer::TABLE_DUNGEON, "CDungeonTable", true},
        {CTableContainer::TABLE_DYNAMIC_OBJECT, "CDynamicObjectTable", true},
        {CTableContainer::TABLE_RANKBATTLE, "CRankBattleTable", true},
        {CTableContainer::TABLE_TIMEQUEST, "CTimeQuestTable", true},
        {CTableContainer::TABLE_GUIDE_HINT, "CGuideHintTable", false},
        {CTableContainer::TABLE_WORLD_ZONE, "CWorldZoneTable", false},
    };
    for (const auto& c : cases) {
        const std::string fileName = std::string("zero_") + c.className;
        // Index 5 is the control: finding it shows that the file was loaded, so a missing 0 is
        // down to the lookup.
        write(c.className, fileName.c_str(), TableData{{"Tblidx"}, {{"0"}, {"5"}}});
        select(c.id, fileName.c_str());
    }
    // This table has its own entry type and writer functions in place of a schema. Just the XML
    // and plain binary forms are written, matching the two methods looped over below.
    std::vector<CommonConfigEntry> tolvar(1);
    tolvar[0].index = 0;
    tolvar[0].texts[0] = "OpenHour";
    tolvar[0].texts[1] = "20";
    ASSERT_TRUE(CTableWriter::WriteFile((folder / "zero_tolvar.xml").string(), CTableWriter::TolvarToXml(tolvar)));
    ASSERT_TRUE(CTableWriter::WriteFile((folder / "zero_tolvar.rdf").string(), CTableWriter::TolvarToBinary(tolvar)));
    select(CTableContainer::TABLE_TOLVAR, "zero_tolvar");
    for (CTable::eLOADING_METHOD method : {CTable::LOADING_METHOD_XML, CTable::LOADING_METHOD_BINARY}) {
        SCOPED_TRACE(static_cast<int>(method));
        // The same container is created again for the second form, so the table pointers are
        // fetched anew inside the loop.
        ASSERT_TRUE(create(method));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.className);
            CTable* table = container.GetTable(c.id);
            ASSERT_NE(table, nullptr);
            EXPECT_NE(table->FindData(5), nullptr);
            // Compares presence with the expected flag, so a table that starts or stops handing
            // out index 0 fails either way.
            EXPECT_EQ(table->FindData(0) != nullptr, c.findsZero);
        }
        CTable* tolvarTable = container.GetTable(CTableContainer::TABLE_TOLVAR);
        ASSERT_NE(tolvarTable, nullptr);
        EXPECT_NE(tolvarTable->FindData(0), nullptr);
    }
}

TEST_F(TableContainerTest, FileNameList)
{
    CTableFileNameList list;
    // Ids end at 80, so 81 gives null when read and false when set.
    EXPECT_EQ(list.GetFileNameW(81), nullptr);
    EXPECT_FALSE(list.SetFileName(81, "x"));
    EXPECT_FALSE(list.SetFileName(3, nullptr));
    // The refused null changed nothing, and a valid id without a name gives an empty string, not
    // null.
    EXPECT_EQ(std::u16string(list.GetFileNameW(3)), u"");
    EXPECT_TRUE(list.SetFileName(3, "Table_MOB_Data"));
    EXPECT_EQ(std::u16string(list.GetFileNameW(3)), u"Table_MOB_Data");
    EXPECT_EQ(std::wstring(list.GetFileNameWchar(3)), L"Table_MOB_Data");
}

} // namespace

namespace {

TEST(TableContainerModelData, SlotsStartEmptyAndDestroyReleasesThem)
{
    CTableContainer container;
    EXPECT_EQ(container.ModelToolCharDataSlot(), nullptr);
    EXPECT_EQ(container.ModelToolObjDataSlot(), nullptr);
    // The slot is returned by reference and owns what is assigned to it.
    container.ModelToolCharDataSlot() = std::make_unique<CModelToolCharDataTable>();
    // Refers to the object owned by the slot, so it must not be used once Destroy has run.
    auto& chars = *container.ModelToolCharDataSlot();
    EXPECT_TRUE(chars.Add("kael", std::make_unique<CModelToolCharDataTable::BLOCK>(4, 1)));
    // A second block under a known name is refused and the first stays, which is why the size
    // below is 4 and not 2.
    EXPECT_FALSE(chars.Add("kael", std::make_unique<CModelToolCharDataTable::BLOCK>(2, 2)));
    ASSERT_NE(chars.Find("kael"), nullptr);
    EXPECT_EQ(chars.Find("kael")->size(), 4u);
    EXPECT_EQ(chars.Find("tarvek"), nullptr);
    container.Destroy();
    EXPECT_EQ(container.ModelToolCharDataSlot(), nullptr);
}

} // namespace
