// The touch map: a map loaded from the world's folder and its record, fitted
// and centred on the screen, zoomed in steps up to four times, panned only
// where it is larger than the screen, and the switch to the world overview.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <filesystem>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/options/CMovilMapaGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TableFiles.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"

namespace {

// Each test works on one touch map kept by the touch window layer and on files written below the
// current directory. SetUp writes the world and map tables and one picture, lends the tables out
// through a global pointer, enters the world and then fetches the map. The tests call CargarMapa
// with a world, a zone and a map type, work the zoom, drag and mode controls, and read the
// resulting scale, offsets and subtitle. TearDown takes the layers down from the touch windows
// back to the base fixture.
class MapWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // RenderWare picks an image reader by file extension, so the format is registered before a
        // map asks for its picture. Png below calls the writer directly and does not depend on
        // this.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        LoadTexts({{"DST_WORLDMAP_RECOMMENDED_LEVEL", L"Nivel %d - %d"}});
        ASSERT_TRUE(
            dlgtest::WriteTable("CWorldTable", "table_world_data",
                                {{"Tblidx", "Name", "ResourceFolder"}, {{"1", "a", "mapas\\"}, {"2", "b", "..\\"}}}));
        // Record 1 is the zone map of world 1 with levels 3 to 9, and record 2 is its overview
        // under zone 0 and type 0. Record 3 gives world 2 a complete record, so a refusal there
        // comes from its folder and not from a missing row.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CWorldMapTable", "table_worldmap_data",
            {{"Tblidx", "World_Tblidx", "Zone_Tblidx", "Worldmap_Name", "Map_Type", "Standard_Loc_X", "Standard_Loc_Z",
              "Worldmap_Scale", "Recomm_Min_Level", "Recomm_Max_Level"},
             {{"1", "1", "1", "1001", "1", "100", "100", "1", "3", "9"},
              {"2", "1", "0", "1001", "0", "100", "100", "1", "255", "255"},
              {"3", "2", "1", "1001", "1", "0", "0", "1", "1", "2"}}}));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                                 {CTableContainer::TABLE_WORLD_MAP, "table_worldmap_data"}}));
        // The global only borrows the fixture's member, so TearDown clears it before the member
        // goes.
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        MovilVentanas_EntrarMundo();
        Png("mapas/01.png");
        map = CMovilMapaGui::Instancia();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override
    {
        // Destroying the touch windows also destroys the map, which the next line checks; the map
        // pointer held here is dangling from then on.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilMapaGui::Existing(), nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // An ASSERT that fails in here leaves only this helper, not the test that called it. The 16 by
    // 16 picture has nothing to do with the 802 by 605 map size the tests reckon with.
    static void Png(const std::string& name)
    {
        const std::filesystem::path path = "texture/gui/" + name;
        std::filesystem::create_directories(path.parent_path());
        RwImage* image = RwImageCreate(16, 16, 32);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        ASSERT_EQ(RtPNGImageWrite(image, path.string().c_str()), image);
        RwImageDestroy(image);
    }
    // The release reuses the press position, so the whole shift comes from the one move between
    // them. Huge distances are fine and serve to reach the edges.
    void Drag(int dx, int dy)
    {
        CKey key;
        key.m_fX = 500;
        key.m_fY = 400;
        map->OnMouseDown(key);
        map->OnMouseMove(0, 500 + dx, 400 + dy);
        map->OnMouseUp(key);
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CMovilMapaGui* map = nullptr;
};

TEST_F(MapWindowTest, AZoneMapFitsTheScreenCentredAndZoomsInStepsUpToFourTimes)
{
    ASSERT_TRUE(map->CargarMapa(1, 1, 1));
    EXPECT_EQ(map->GetSubtitulo()->GetText(), L"Nivel 3 - 9") << "a zone map's recommended levels";
    // The width would allow 1024 / 802 = 1.277 and the height 768 / 605 = 1.269, and the smaller
    // one wins. The map is then about 1018 wide, which leaves a margin of about 3 on either side.
    EXPECT_FLOAT_EQ(map->GetFit(), 768.0f / 605.0f) << "the height limits on 1024 x 768";
    const float width = 802.0f * map->GetFit();
    EXPECT_FLOAT_EQ(map->GetDesplX(), (1024.0f - width) / 2.0f) << "narrower than the screen: centred";
    EXPECT_FLOAT_EQ(map->GetDesplY(), 0.0f);
    Drag(100, 50);
    EXPECT_FLOAT_EQ(map->GetDesplX(), (1024.0f - width) / 2.0f) << "a map that fits does not move";
    EXPECT_FLOAT_EQ(map->GetDesplY(), 0.0f);

    map->CambiarZoom(0.6666667f);
    EXPECT_FLOAT_EQ(map->GetZoom(), 1.0f) << "never below 1";
    // Each press multiplies by 1.5, and the last step is cut: 3.375 * 1.5 would be 5.06.
    for (float zoom : {1.5f, 2.25f, 3.375f, 4.0f}) {
        map->OnClickMas(map->GetPlusButton());
        EXPECT_FLOAT_EQ(map->GetZoom(), zoom);
    }
    map->OnClickMas(map->GetPlusButton());
    EXPECT_FLOAT_EQ(map->GetZoom(), 4.0f);
    // Larger than the screen: a drag moves it, but never past an edge.
    const float x = map->GetDesplX(), y = map->GetDesplY();
    Drag(-30, -20);
    EXPECT_FLOAT_EQ(map->GetDesplX(), x - 30);
    EXPECT_FLOAT_EQ(map->GetDesplY(), y - 20);
    Drag(100000, 100000);
    EXPECT_FLOAT_EQ(map->GetDesplX(), 0.0f);
    EXPECT_FLOAT_EQ(map->GetDesplY(), 0.0f);
    Drag(-100000, -100000);
    // At zoom 4 the map is about 4072 by 3072, so the offsets run from -3048 to 0 across and from
    // -2304 to 0 down.
    EXPECT_FLOAT_EQ(map->GetDesplX(), 1024.0f - 4.0f * width);
    EXPECT_FLOAT_EQ(map->GetDesplY(), 768.0f - 4.0f * 605.0f * map->GetFit());
}

TEST_F(MapWindowTest, TheOverviewNeedsItsPictureAndAFailedSwitchKeepsTheZone)
{
    // Each of the three calls changes one argument of the call that loads, 1, 1, 1: the type, then
    // the zone, then the world.
    EXPECT_FALSE(map->CargarMapa(1, 1, 3)) << "no picture for that type";
    EXPECT_FALSE(map->CargarMapa(1, 5, 1)) << "no record";
    EXPECT_FALSE(map->CargarMapa(2, 1, 1)) << "a folder that leaves the GUI textures";
    EXPECT_FALSE(map->IsLoaded());
    ASSERT_TRUE(map->CargarMapa(1, 1, 1));
    map->CambiarZoom(1.5f);

    map->OnClickModo(map->GetModeButton());
    EXPECT_EQ(map->GetType(), 1) << "no overview picture: the zone again";
    EXPECT_TRUE(map->IsLoaded());

    // The same click now succeeds, so the earlier failure must not be remembered.
    Png("mapas/world.png");
    map->OnClickModo(map->GetModeButton());
    EXPECT_EQ(map->GetType(), 0);
    EXPECT_FALSE(map->GetFollow()) << "the overview does not follow the avatar";
    EXPECT_FLOAT_EQ(map->GetZoom(), 1.0f);
    EXPECT_EQ(map->GetSubtitulo()->GetText(), L"") << "no levels on the overview";

    map->Cerrar();
    EXPECT_FALSE(map->IsLoaded()) << "closing lets the picture go";
}

} // namespace

// The recommended levels are put into a language text: one whose conversions do not fit two levels is shown as
// it stands, never handed to printf.
TEST_F(MapWindowTest, TheRecommendedLevelsGoIntoTheirTextOnlyWhenItFitsThem)
{
    // The second text would make printf take a number for a pointer. The third begins with two
    // good conversions, so checking just the first two would let its %n through.
    const struct {
        const wchar_t* text;
        const wchar_t* shown;
    } rows[] = {
        {L"Nivel %d - %d", L"Nivel 3 - 9"},
        {L"Nivel %ls", L"Nivel %ls"},
        {L"Nivel %d - %d%n", L"Nivel %d - %d%n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.text)));
        // SetUp has already loaded a text under this name, so it is cleared before each row brings
        // its own.
        CDisplayStringManager::GetInstance()->Clear();
        CDisplayParser parser = LoadTexts({{"DST_WORLDMAP_RECOMMENDED_LEVEL", row.text}});
        // Loading the map is what fills the subtitle, so it is loaded again after each change of
        // text.
        ASSERT_TRUE(map->CargarMapa(1, 1, 1));
        EXPECT_EQ(map->GetSubtitulo()->GetText(), row.shown);
    }
}
