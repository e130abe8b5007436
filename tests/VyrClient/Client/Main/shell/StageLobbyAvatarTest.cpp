// The lobby's display avatars over real tables: the creation avatar with its
// newbie items, a character's avatar with its summary equipment and uniform
// colours, and the background made once with the lobby's field of view.
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "VyrClient/Client/Main/shell/stage/CLobbyStage.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "presentation/character/LinkItemTrasformList.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/RecordingCamera.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using vyr_tables::CTableWriter;
using vyr_tables::FindTableSchema;
using vyr_tables::TableData;

constexpr const char* kTableKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Race 0, class 0 starts with items 100 (slot 5), 101 (no slot), 999 (no
// record), 102 (no type) and 103 (slot 6).
void WriteLobbyTables(const std::filesystem::path& data)
{
    // The demo set goes in first because it brings its own newbie table; written last, it would
    // replace the record below.
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    // The five item and position pairs leave two worn items. 100 goes to position 5 and 103 to
    // position 6; 101 has position 255, 999 has no item record and 102 has item type 255.
    const TableData newbies{{"Tblidx", "Race", "Class", "Item_Tblidx_1", "Position_1", "Item_Tblidx_2", "Position_2",
                             "Item_Tblidx_3", "Position_3", "Item_Tblidx_4", "Position_4", "Item_Tblidx_5",
                             "Position_5"},
                            {{"1", "0", "0", "100", "5", "101", "255", "999", "7", "102", "8", "103", "6"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_newbie_data").string(), *FindTableSchema("CNewbieTable"),
                                            newbies, kTableKey));
    // Rank and Durability show up again in the worn items of the creation avatar, so 103 is
    // expected with 4 and 60. Item 104, of type 7, is there for the summary test.
    const TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Rank", "Durability"},
                          {{"100", "1", "1", "2", "50"},
                           {"101", "1", "1", "2", "50"},
                           {"102", "1", "255", "1", "1"},
                           {"103", "1", "3", "4", "60"},
                           {"104", "1", "7", "1", "1"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_item_data").string(), *FindTableSchema("CItemTable"), items,
                                            kTableKey));
}

// Copies the bytes out instead of casting the pointer, so the offset need not be aligned for T. T
// must be trivially copyable, and the caller keeps offset plus sizeof(T) inside the object.
template <typename T>
T At(const void* base, std::size_t offset)
{
    T value{};
    std::memcpy(&value, static_cast<const std::uint8_t*>(base) + offset, sizeof value);
    return value;
}

// A value of the profile's first kept block, which starts at profile byte 179.
template <typename T>
T ProfileAt(const sPC_PROFILE& profile, std::size_t offset)
{
    // Offsets count from the start of the profile, so 334 reads byte 155 of the block. An offset
    // below 179 would wrap around, as the subtraction is unsigned.
    return At<T>(profile.abyKept179, offset - 179);
}

// Stands for the application's camera: keeps the fields of view it is given.
RecordingCamera g_camera;

// Hands out the recorder's own list by reference, which lets SetUp empty it as well as tests read
// it.
std::vector<float>& Fovs()
{
    return g_camera.fovs;
}

// The expected values of one worn item, in the order the brace lists use: {2, 100, 5, 2, 50, 0} is
// serial 2, item 100, position 5, rank 2, durability 50, grade 0.
struct SItem {
    std::uint32_t serial, id;
    std::uint8_t position, rank, durability, grade;
};

// Starts the character stage over tables written to a temporary folder. The order in SetUp
// matters: tables on disk, root folder, table container, recording camera, and the stage last,
// since its start already makes the background.
class LobbyAvatar : public stagetest::StageFixture
{
protected:
    // The tables the stage reads: the demo's, with a newbie record and items of this test's own.
    virtual void WriteTables(const std::filesystem::path& data) { WriteLobbyTables(data); }
    void SetUp() override
    {
        std::filesystem::create_directories(tables.Path() / "data");
        // Called from SetUp and not from a constructor, so a derived fixture's override is the one
        // that runs.
        WriteTables(tables.Path() / "data");
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tables.Path().string());
        StageFixture::SetUp();
        ASSERT_EQ(CreateTableContainer(1), 1);
        // The camera is a global that outlives each test, so fields of view left by an earlier one
        // are dropped before the stage starts.
        Fovs().clear();
        CQelGameCameraManager::GetInstance()->SetActiveCamera(&g_camera);
        // 255 means the account has no last farm; the stage then starts without a chosen one and
        // still makes its background.
        global.m_byLastServerFarm = 255;
        StartStage("Character");
        lobby = dynamic_cast<CLobbyStage*>(Active());
        ASSERT_NE(lobby, nullptr);
    }
    void TearDown() override
    {
        StageFixture::TearDown();
        // The pack manager is a singleton, so without this it would keep pointing at this test's
        // folder.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    static _SAvatarInfo& Info() { return *CQelSLGlobal::GetInstance()->GetAvatarInfo(); }
    static void ExpectItems(const std::vector<SItem>& want)
    {
        // The plus sign passes the count as a plain integer value. A wrong count ends the check
        // here, before the loop reads entries that were not filled.
        ASSERT_EQ(+Info().wItemCount, want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const std::uint8_t* item = Info().abyItemPf[i];
            EXPECT_EQ(At<std::uint32_t>(item, 0), want[i].serial) << i;
            EXPECT_EQ(At<std::uint32_t>(item, 4), want[i].id) << i;
            // Bytes 8, 10, 51 and 106 are the same for each worn item, whichever avatar it belongs
            // to; the others checked here vary with the item.
            EXPECT_EQ(item[8], 6) << i;
            EXPECT_EQ(item[9], want[i].position) << i;
            EXPECT_EQ(item[10], 1) << i;
            EXPECT_EQ(item[11], want[i].rank) << i;
            EXPECT_EQ(item[12], want[i].durability) << i;
            EXPECT_EQ(item[14], want[i].grade) << i;
            EXPECT_EQ(item[51], 0xFF) << i;
            EXPECT_EQ(item[106], 0xFF) << i;
        }
    }
    static void ExpectDisplayProfile(std::uint8_t face, std::uint8_t hair, std::uint8_t hairColor, std::uint8_t skin)
    {
        const sPC_PROFILE& pf = Info().sCharPf;
        EXPECT_EQ(pf.tblidx, 1u); // the PC record of race 0, class 0, gender 0
        // Comparing the four as one list makes a failure print them together, which shows swapped
        // values at once.
        EXPECT_EQ((std::vector<int>{pf.byFace, pf.byHair, pf.byHairColor, pf.bySkinColor}),
                  (std::vector<int>{face, hair, hairColor, skin}));
        EXPECT_EQ(ProfileAt<std::uint32_t>(pf, 334), 100u);
        EXPECT_EQ(ProfileAt<std::uint16_t>(pf, 338), 100u);
        EXPECT_EQ(ProfileAt<std::uint16_t>(pf, 340), 100u);
        EXPECT_EQ(ProfileAt<std::uint8_t>(pf, 347), 1u);
        EXPECT_EQ(ProfileAt<std::uint32_t>(pf, 348), 1u);
        EXPECT_EQ(Info().sCharState.sCharStateBase.byStateID, 2);
        // Offset 46 is not a multiple of four, so this float can only be read through the copying
        // helper.
        EXPECT_FLOAT_EQ(At<float>(&Info().sCharState, 46), 1.0f);
    }

    TempFolder tables{"vyr_lobby_tables_", TempFolder::Stay};
    CLobbyStage* lobby = nullptr;
};

} // namespace

TEST_F(LobbyAvatar, TheCreationAvatarWearsItsNewbieItemsThatHaveRecordsSlotsAndTypes)
{
    rwstest::ReportCapture reports;
    // The last two arguments are skin colour 4 and then hair colour 5, while ExpectDisplayProfile
    // takes hair colour before skin.
    lobby->CreateDummyAvatar(0, 0, 0, 2, 3, 4, 5);
    EXPECT_NE(reports.Text().find("CLobbyStage::CreateDummyAvatar, item tblidx : 999 does not exist"),
              std::string::npos);
    EXPECT_EQ(Info().uiSerialID, 1u);
    ExpectDisplayProfile(2, 3, 5, 4);
    EXPECT_EQ(Info().sCharPf.bIsAdult, 0);
    EXPECT_EQ(ProfileAt<std::uint32_t>(Info().sCharPf, 343), 450000u);
    // Serials follow on from the avatar's 1, and skipped items use none up: 100 gets 2 and 103,
    // though fifth in the record, gets 3.
    ExpectItems({{2, 100, 5, 2, 50, 0}, {3, 103, 6, 4, 60, 0}});
    ASSERT_NE(lobby->GetAvatar(), nullptr);
    EXPECT_EQ(lobby->GetAvatar()->GetSerialID(), 1u);
    EXPECT_TRUE(CCharStageState::GetInstance()->IsAvatarReady());

    // Without a newbie record nothing is equipped.
    rwstest::ReportCapture noNewbie;
    // The only newbie record is for race 0, class 0. The count must drop from 2 to 0, so nothing
    // of the previous avatar's equipment stays behind.
    lobby->CreateDummyAvatar(1, 0, 0, 1, 1, 1, 1);
    EXPECT_NE(noNewbie.Text().find("Not exist Newbie table data of race : 1 and class : 0"), std::string::npos);
    EXPECT_EQ(+Info().wItemCount, 0);
}

// The demo's own tables, as the demo's creation screen reads them.
class DemoLobbyAvatar : public LobbyAvatar
{
protected:
    void WriteTables(const std::filesystem::path& data) override
    {
        ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    }
};

TEST_F(DemoLobbyAvatar, EveryRaceAndClassTheCreationScreenOffersHasItsNewbieRecord)
{
    // The class buttons each race shows.
    const struct {
        std::uint8_t race, cls;
    } offered[] = {{0, 0}, {0, 1}, {1, 3}, {1, 4}, {2, 5}, {2, 6}};
    for (const auto& o : offered) {
        // A fresh capture for each pair, so a failure is reported against the race and class that
        // caused it.
        rwstest::ReportCapture reports;
        lobby->CreateDummyAvatar(o.race, o.cls, 0, 1, 1, 1, 1);
        EXPECT_EQ(reports.Text().find("Not exist Newbie table data"), std::string::npos)
            << "race " << int(o.race) << " class " << int(o.cls) << ": " << reports.Text();
    }
}

TEST_F(LobbyAvatar, AShownCharacterWearsItsSummaryEquipmentAndItsOwnUniformWithoutAGuild)
{
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 0;
    // The farm has to be known and selected before its lobby can be given the character below.
    CLobbyManager::GetInstance()->SetServerInfo(&farm);
    CLobbyManager::GetInstance()->SetSelectedServerHandle(0);
    sPC_SUMMARY summary;
    summary.charId = 40;
    summary.bIsAdult = 1;
    summary.byFace = 6;
    summary.byHair = 7;
    summary.byHairColor = 8;
    summary.bySkinColor = 9;
    // The array index becomes the position. Rank 7 and grade 3 come from the summary, not from the
    // item table's rank 2, and durability is 100 instead of the table's 50.
    summary.sItem[0] = {100, 7, 3, 0};
    summary.sItem[2] = {104, 1, 1, 0}; // type 7: not equipment
    summary.sItem[5] = {999, 1, 1, 0}; // no record
    summary.sItem[9] = {103, 2, 1, 0};
    summary.byDogiColor = 4;
    summary.byGuildDogiColor = 255;
    CLobbyManager::GetInstance()->GetLobby(0)->SetCharacterInfo(1, &summary);
    // The farm-less start made the background with the lobby's field of view.
    EXPECT_EQ(Fovs(), std::vector<float>{60.0f});

    // The message is handled within this call; no frame has to run before the checks. The avatar
    // takes the character's id 40 as its serial, so its items get 41 and 42.
    CVyrEventGenerator::LobbyEvent(6, 0.0f);
    EXPECT_EQ(Info().uiSerialID, 40u);
    ExpectDisplayProfile(6, 7, 8, 9);
    EXPECT_EQ(Info().sCharPf.bIsAdult, 1);
    ExpectItems({{41, 100, 0, 7, 100, 3}, {42, 103, 9, 2, 100, 1}});
    auto* player = dynamic_cast<CQelSobPlayer*>(lobby->GetAvatar());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetDogiColorIndex(), 4);
    EXPECT_EQ(player->GetGuildDogiColorIndex(), 255);
    EXPECT_TRUE(lobby->HasBackGround());
    // The avatar stands at race 0's spot.
    EXPECT_FLOAT_EQ(player->GetPosition().x, -350.37f);
    EXPECT_FLOAT_EQ(player->GetPosition().z, 328.73f);

    // The same background serves the character; a removed one is made again.
    EXPECT_EQ(Fovs().size(), 1u);
    // Message 8 drops the background. The next message 6 therefore records a second 60, whereas
    // the first message 6 found one standing and recorded nothing.
    CVyrEventGenerator::LobbyEvent(8);
    EXPECT_FALSE(lobby->HasBackGround());
    CVyrEventGenerator::LobbyEvent(6, 0.0f);
    EXPECT_TRUE(lobby->HasBackGround());
    EXPECT_EQ(Fovs(), (std::vector<float>{60.0f, 60.0f}));
}

namespace {

// F5 (first press only) reads the linked-item transform file again.
TEST(LobbyStageKeys, F5ReloadsTheLinkedItemTransforms)
{
    TempFolder here{"vyr_lobby_f5_"};
    std::filesystem::create_directories("script");
    // Opening the stream replaces the old file, and the temporary closes at the end of the
    // statement, so the text is complete before anything reads it.
    const auto write = [](const char* prefix) {
        std::ofstream("script/LinkItemTrasformList.xml")
            << "<ITEM_TRANSFORM><LINK_MESH_PREFIX TYPE=\"" << prefix
            << "\"><DATA TYPE=\"x\" CHAR_TYPE=\"HUMAN_ADULT_MALE_FIGHTER\" SCL_X=\"1\" SCL_Y=\"1\" SCL_Z=\"1\" "
               "ROT_X=\"0\" POS_X=\"0\" POS_Y=\"2\" POS_Z=\"0\"/></LINK_MESH_PREFIX></ITEM_TRANSFORM>";
    };
    write("A_OLD");
    CLinkItemTrasformList* list = CLinkItemTrasformList::GetInstance();
    list->Refresh();
    // The list still holds A_OLD at this point; only a reload can make A_NEW known.
    write("A_NEW");
    CLobbyStage stage("CharSelect");
    std::string name = "A_NEW";
    // The second number is the press count: {116, 2} is F5 held down, {115, 1} is another key, and
    // only {116, 1} reloads.
    SKeyData repeat{116, 2}, other{115, 1}, f5{116, 1};
    EXPECT_EQ(stage.KeyboardDownHandler(reinterpret_cast<unsigned long>(&repeat)), 1);
    EXPECT_EQ(stage.KeyboardDownHandler(reinterpret_cast<unsigned long>(&other)), 1);
    // The handler returns 1 for all three keys, so the list itself has to show that the first two
    // did not reload it.
    EXPECT_EQ(list->Get(name, RACE_GENDER_CLASS_TYPE_FIRST), nullptr);
    EXPECT_EQ(stage.KeyboardDownHandler(reinterpret_cast<unsigned long>(&f5)), 1);
    ASSERT_NE(list->Get(name, RACE_GENDER_CLASS_TYPE_FIRST), nullptr);
    EXPECT_FLOAT_EQ(list->Get(name, RACE_GENDER_CLASS_TYPE_FIRST)->POS_Y, 2.0f);
}

} // namespace
