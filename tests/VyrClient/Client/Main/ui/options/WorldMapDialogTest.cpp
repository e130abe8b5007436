// The world map dialog as the game set makes it: built from its page over the
// whole screen, its panel centred, a refused opening without a world, its
// transparency, a dojo's map only inside its play, a carried icon put down
// as the map opens, an uncovered war fog sign and the marks' tenth-of-a-second
// refresh.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "shared/tables/ObjectTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWorldFieldManager.h"

#include <filesystem>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "presentation/core/QelFieldProp.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

// The world table and a map of the given type for zone 12 of world 1.
void WriteZoneMap(const char* mapType)
{
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "ResourceFolder"}, {{"1", "w", "mapas\\"}}}));
    ASSERT_TRUE(
        dlgtest::WriteTable("CWorldMapTable", "table_worldmap_data",
                            {{"Tblidx", "World_Tblidx", "Zone_Tblidx", "Worldmap_Name", "Map_Type", "Standard_Loc_X",
                              "Standard_Loc_Z", "Worldmap_Scale", "Recomm_Min_Level", "Recomm_Max_Level"},
                             {{"1", "1", "12", "1001", mapType, "100", "100", "1", "255", "255"}}}));
}

// Zone 12's 16 x 16 map picture.
void WritePictureOfZone12()
{
    std::filesystem::create_directories("texture/gui/mapas");
    RwImage* image = RwImageCreate(16, 16, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    ASSERT_EQ(RtPNGImageWrite(image, "texture/gui/mapas/12.png"), image);
    RwImageDestroy(image);
}

// One field whose place is named as zone 12 of world 1, its files in `folder`.
void WriteFieldOfZone12(const TempFolder& folder)
{
    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(1, 8, 4);
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", folder.Path().string().c_str());
    const int side = 2 * g_sQelWorldParam.WorldSectorTileNum;
    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(side * side, true);
    std::strcpy(prop.m_acName, "200112345");
    ASSERT_TRUE(vyr::tools::FieldPropertyWriter::Write(vyr::tools::FieldPropertyWriter::PathOf(folder.Path(), 0), prop,
                                                       side * side));
}

class WorldMapDialogTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        map = new CWorldMapGui("CWorldMapGui");
        ASSERT_EQ(map->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(map);
    }
    CWorldMapGui* map = nullptr;
};

TEST_F(WorldMapDialogTest, ItsPanelIsCentredAndItStaysHiddenUntilOpened)
{
    ASSERT_EQ(map->GetRoot(), map->GetComponent("dlgMain"));
    EXPECT_FALSE(map->IsShow());
    EXPECT_FALSE(map->GetRoot()->IsVisible());
    EXPECT_EQ(map->Origin(), (vyr_worldmap::SPoint{109, 81}));
    EXPECT_NE(map->GetComponent("ExitButton"), nullptr);
    EXPECT_EQ(map->GetComponent("dlgMain")->GetScreenRect().GetWidth(), 1024);
}

// A new size moves the panel and with it the landmarks' names; a move of the
// dialog puts away the map's own tooltip and leaves another dialog's.
TEST_F(WorldMapDialogTest, TheLandmarkNamesFollowThePanelAndAMovePutsAwayTheMapsTooltip)
{
    auto* label = const_cast<gui::CStaticBox*>(map->LandMarkLabel(0));
    ASSERT_NE(label, nullptr);
    label->SetPosition(300, 200);
    const vyr_worldmap::SPoint before = map->Origin();
    const CRectangle root = map->GetRoot()->GetPosition();
    map->GetRoot()->SetPosition(CRectangle(root.left, root.top, root.right + 200, root.bottom + 100));
    ASSERT_EQ(map->Origin().x, before.x + 100);
    ASSERT_EQ(map->Origin().y, before.y + 50);
    EXPECT_EQ(label->GetPosition().left, 400);
    EXPECT_EQ(label->GetPosition().top, 250);

    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    wchar_t text[] = L"Valle";
    int x = root.left;
    for (const int owner : {CWorldMapGui::kDialogId, 104}) {
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, 10, 10, text, owner);
        map->GetRoot()->SetPosition(++x, root.top);
        EXPECT_EQ(info->GetRequestGui(), owner == CWorldMapGui::kDialogId ? CInfoWndManager::INFOWND_REQUEST_NONE : owner)
            << owner;
    }
    CInfoWndManager::DeleteInstance();
}

TEST_F(WorldMapDialogTest, WithoutAWorldTheOpeningIsRefused)
{
    dlgtest::AvatarWorld world;
    EXPECT_EQ(map->SwitchDialog(true), -1);
    EXPECT_FALSE(map->IsShow());
    EXPECT_EQ(map->SwitchDialog(false), 1);
}

TEST_F(WorldMapDialogTest, TheSliderFadesTheTitleFromSeventyUp)
{
    const struct {
        int slider;
        unsigned char alpha;
    } rows[] = {{0, 70}, {255, 255}, {128, 162}};
    for (const auto& row : rows) {
        map->SetAlpha(static_cast<unsigned char>(row.slider));
        EXPECT_EQ(map->GetComponent("stbRegionName")->GetAlpha(), row.alpha) << row.slider;
    }
}

// A dojo scramble's seals come with the dojo's messages while it runs, once
// per index, at the place the packet's two floats give and named from the
// object texts; a seal changes hands by the scramble's own record, and the
// scramble's end takes them all. The guild switches wait hidden for it.
TEST_F(WorldMapDialogTest, AScramblesSealsFollowTheDojosMessagesUntilItEnds)
{
    dlgtest::AvatarWorld world;
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "Object_Spawn_Table_Name"}, {{"1", "w", "obj_w1"}}}));
    ASSERT_TRUE(dlgtest::WriteTable("CObjectTable", "obj_w1", {{"Tblidx", "Name"}, {{"500", "7001"}}}));
    vyr_tables::TextData texts;
    texts.categories[11] = {{7001, "Sello del norte"}};
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_OBJECT, "obj_w1"},
                                             {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
    const sltest::TablesInUse inUse(tables);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(map->GuildToggle(i)->IsVisible()) << i;

    std::uint8_t ours = 1;
    float at[2] = {20.0f, 30.0f};
    CQelSLEventGenerator::DojoEventNotify(8, 500, &ours, at, nullptr);
    EXPECT_TRUE(map->Seals().empty()) << "no scramble runs";
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_DOJO_SCRAMBLE, 1);
    EXPECT_TRUE(map->Scramble());
    CQelSLEventGenerator::DojoEventNotify(8, 500, &ours, at, nullptr);
    std::uint8_t theirs = 2;
    float elsewhere[2] = {90.0f, 90.0f};
    CQelSLEventGenerator::DojoEventNotify(8, 500, &theirs, elsewhere, nullptr);
    ASSERT_EQ(map->Seals().size(), 1u);
    const auto& seal = *map->Seals().at(500);
    EXPECT_EQ(seal.kind, Logic_GetScrambleTeam(1)) << "the first message of an index holds";
    EXPECT_FLOAT_EQ(seal.fX, 20.0f);
    EXPECT_FLOAT_EQ(seal.fZ, 30.0f);
    EXPECT_EQ(seal.name, L"Sello del norte");

    sQelScrambleInfo* scramble = world.avatar->GetDojo()->GetScramble();
    scramble->uiScrambleDojo = 9;
    scramble->mapSeal[500].byOwner = 2;
    std::uint32_t index = 500;
    CQelSLEventGenerator::DojoEventNotify(12, 8, &index, nullptr, nullptr);
    EXPECT_EQ(seal.kind, Logic_GetScrambleTeam(1)) << "another dojo's scramble";
    CQelSLEventGenerator::DojoEventNotify(12, 9, &index, nullptr, nullptr);
    EXPECT_EQ(seal.kind, Logic_GetScrambleTeam(2)) << "the seal changed hands";

    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_DOJO_SCRAMBLE, 3);
    EXPECT_FALSE(map->Scramble());
    EXPECT_TRUE(map->Seals().empty());
}

// The revival point the avatar entered bound to is read when the map is
// made, from the bound object's place; an object its world does not list
// leaves no point.
TEST_F(WorldMapDialogTest, TheBindTheAvatarEnteredWithGivesTheRevivalPoint)
{
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "Object_Spawn_Table_Name"}, {{"1", "w", "obj_w1"}}}));
    ASSERT_TRUE(dlgtest::WriteTable(
        "CObjectTable", "obj_w1", {{"Tblidx", "Name", "Loc_X", "Loc_Y", "Loc_Z"}, {{"500", "7001", "30", "2", "40"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(
        tables, {{CTableContainer::TABLE_WORLD, "table_world_data"}, {CTableContainer::TABLE_OBJECT, "obj_w1"}}));
    const sltest::TablesInUse inUse(tables);
    for (const std::uint32_t object : {500u, 501u}) {
        SCOPED_TRACE(object);
        dlgtest::AvatarWorld world([object](_SAvatarInfo& info) {
            info.sCharPf.byBindType = 1;
            info.sCharPf.bindWorldId = 1;
            info.sCharPf.bindObjectTblidx = object;
        });
        CWorldMapGui bound("CWorldMapGui");
        ASSERT_EQ(bound.Create(), 1);
        if (object == 500) {
            EXPECT_EQ(bound.RevivalPoint().world, 1u);
            EXPECT_FLOAT_EQ(bound.RevivalPoint().fX, 30.0f);
            EXPECT_FLOAT_EQ(bound.RevivalPoint().fZ, 40.0f);
            EXPECT_EQ(bound.RevivalPoint().byType, 1);
        } else {
            EXPECT_EQ(bound.RevivalPoint().world, vyr_worldmap::kNone);
        }
        bound.Destroy();
    }
}

// A war fog sign the avatar uncovers: its object must be a sign of the fog;
// its fog piece is marked uncovered and its removal counts from zero to six
// and a half seconds; while the map cannot open, the count stops at the
// opening's moment.
TEST_F(WorldMapDialogTest, AnUncoveredSignMarksItsFogAndStartsItsRemoval)
{
    dlgtest::AvatarWorld avatar;
    sOBJECT_TBLDAT sign{}, door{};
    sign.tblidx = 30;
    sign.dwFunction = 0x200 | 0x01;
    sign.contentsTblidx = 7;
    door.tblidx = 31;
    door.dwFunction = 0x01;
    door.contentsTblidx = 8;
    for (const auto& [serial, record] : {std::pair{51u, &sign}, std::pair{52u, &door}}) {
        CQelSob* sob = CQelSLEventGenerator::SobTriggerObject(23, serial, record->tblidx, {1, 0, 1}, nullptr);
        ASSERT_NE(sob, nullptr);
        static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = record;
    }
    CQelOtherParam* param = avatar.avatar->GetOtherParam();
    ASSERT_NE(param, nullptr);
    ASSERT_TRUE(param->IsExistWarFog_of_Index(7));
    ASSERT_TRUE(param->IsExistWarFog_of_Index(8));
    const auto uncover = [](std::uint32_t serial) {
        SVyrEventMap sign{4, serial};
        RWS::CMsg msg(g_EventMap, &sign);
        RWS::_SendMsg(msg);
    };
    const struct {
        std::uint32_t serial;
        const char* report;
    } refused[] = {{77, "Not exist trigger object of handle : 77"},
                   {52, "Not vurevoan sign flag of obejct table index : 31"}};
    for (const auto& r : refused) {
        rwstest::ReportCapture reports;
        uncover(r.serial);
        EXPECT_NE(reports.Text().find(r.report), std::string::npos) << reports.Text();
        EXPECT_EQ(map->WarFogRemoval().uiIndex, 0xFFFFFFFFu) << r.serial;
    }
    EXPECT_TRUE(param->IsExistWarFog_of_Index(8)) << "a door uncovers nothing";

    uncover(51);
    EXPECT_FALSE(param->IsExistWarFog_of_Index(7)) << "the sign's piece is uncovered";
    EXPECT_EQ(map->WarFogRemoval().uiIndex, 7u);
    EXPECT_FLOAT_EQ(map->WarFogRemoval().fEnd, 6.5f);
    EXPECT_FLOAT_EQ(map->WarFogRemoval().fElapsed, 0.0f);
    EXPECT_EQ(map->WarFogRemoval().bRunning, 0);
    EXPECT_EQ(map->Navigation().mode, 1);
    // Closed and unable to open (no world is shown): the count runs to the
    // opening's moment and waits there.
    const struct {
        float step, elapsed;
    } steps[] = {{1.0f, 1.0f}, {1.0f, 2.0f}, {1.5f, 3.5f}, {1.0f, 3.5f}, {2.0f, 3.5f}};
    for (const auto& st : steps) {
        map->Update(st.step);
        EXPECT_FLOAT_EQ(map->WarFogRemoval().fElapsed, st.elapsed);
    }
    EXPECT_FALSE(map->IsShow());
    EXPECT_EQ(map->WarFogRemoval().uiIndex, 7u) << "the removal waits for the map";
}

} // namespace

// The play concepts that have no world map refuse the opening with the alarm before the world is asked;
// the others reach the world (none here, which refuses without a word).
TEST_F(WorldMapDialogTest, PlayConceptsWithoutAWorldMapRefuseTheOpeningWithTheAlarm)
{
    dlgtest::AvatarWorld world;
    const CDisplayParser parser = LoadTexts({{"DST_WORLDMAP_CAN_OPEN_AREA", L"Aqui no hay mapa"}});
    ASSERT_TRUE(LoadAlarms(parser, {{"DST_WORLDMAP_CAN_OPEN_AREA", 1}}));
    struct Case {
        EWorldPlayConcept play;
        int alarms;
    };
    const Case cases[] = {
        {WORLD_PLAY_TIME_MACHINE, 1}, {WORLD_PLAY_RANK_BATTLE, 1}, {WORLD_PLAY_PARTY_DUNGEON, 1}, {WORLD_PLAY_ZQH, 1},
        {WORLD_PLAY_QWXJ, 1},         {WORLD_PLAY_TOLVAR, 0},      {WORLD_PLAY_DOJO_SCRAMBLE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.play));
        CQelWorldConcept concepts;
        concepts.AddWorldPlayConcept(c.play);
        ASSERT_TRUE(concepts.IsActivePlayConcept(c.play));
        sltest::Recorder boxes({&g_EventMsgBoxShow});
        EXPECT_EQ(map->SwitchDialog(true), -1);
        EXPECT_FALSE(map->IsShow());
        EXPECT_EQ(boxes.Count(g_EventMsgBoxShow), c.alarms);
    }
}

// The title box over the panel's corner says what the window is and fades with the rest; the slider's own
// value fades the overview's regions, so at its foot they vanish while the window stays at seventy.
TEST_F(WorldMapDialogTest, TheTitleBoxFadesWithTheWindowAndTheRegionsWithTheSliderItself)
{
    LoadTexts({{"DST_WORLDMAP_TITLE", L"Mapa del mundo"}});
    CWorldMapGui own("CWorldMapGui");
    ASSERT_EQ(own.Create(), 1);
    const gui::CStaticBox* title = own.TitleBox();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), L"Mapa del mundo");
    EXPECT_FALSE(title->IsEnabled());
    const CRectangle at = title->GetScreenRect();
    const CRectangle dialog = own.GetRoot()->GetScreenRect();
    const vyr_worldmap::SPoint origin = own.Origin();
    EXPECT_EQ(at.left - dialog.left, origin.x + 30);
    EXPECT_EQ(at.top - dialog.top, origin.y + 2);
    EXPECT_EQ(at.GetWidth(), 145);
    auto* slider = dynamic_cast<gui::CScrollBar*>(own.GetComponent("scbAlphaScroll"));
    ASSERT_NE(slider, nullptr);
    const struct {
        int slider;
        unsigned char window, regions;
    } rows[] = {{0, 70, 0}, {255, 255, 255}, {128, 162, 128}};
    for (const auto& row : rows) {
        slider->SetValue(row.slider, 1);
        EXPECT_EQ(title->GetAlpha(), row.window) << row.slider;
        for (int i = 0; i < CWorldMapGui::kFocusRegions; ++i)
            EXPECT_EQ(own.FocusRegionSurface(i).GetAlpha(), row.regions) << row.slider << " region " << i;
    }
    own.Destroy();
}

// The map opens on the overview where the avatar's place names no map, and
// an icon the player was carrying is put down as it opens.
TEST_F(WorldMapDialogTest, OpeningPutsDownACarriedIcon)
{
    dlgtest::AvatarWorld avatar;
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "ResourceFolder"}, {{"1", "w", "mapas\\"}}}));
    ASSERT_TRUE(
        dlgtest::WriteTable("CWorldMapTable", "table_worldmap_data",
                            {{"Tblidx", "World_Tblidx", "Zone_Tblidx", "Worldmap_Name", "Map_Type", "Standard_Loc_X",
                              "Standard_Loc_Z", "Worldmap_Scale", "Recomm_Min_Level", "Recomm_Max_Level"},
                             {{"1", "1", "0", "1001", "0", "100", "100", "1", "255", "255"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_WORLD_MAP, "table_worldmap_data"}}));
    const sltest::TablesInUse inUse(tables);
    std::filesystem::create_directories("texture/gui/mapas");
    RwImage* image = RwImageCreate(16, 16, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    ASSERT_EQ(RtPNGImageWrite(image, "texture/gui/mapas/world.png"), image);
    RwImageDestroy(image);
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLWorldEntity place;
    scene.AddPLEntity(&place);
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    ASSERT_EQ(icons->IconMovePickUp(0x4410, 2, 3, 1, nullptr), 1);
    ASSERT_TRUE(icons->IsPickedUp());

    EXPECT_EQ(map->SwitchDialog(true), 1);
    EXPECT_TRUE(map->IsShow());
    EXPECT_FALSE(icons->IsPickedUp()) << "the carried icon was put down";
    EXPECT_EQ(map->SwitchDialog(false), 1);

    CIconMoveManager::DeleteInstance();
    scene.RemovePLEntity(&place);
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
}

// A dojo's map (type 3) opens only inside the play that runs there: outside
// it the opening is refused with the alarm and the map stays shut.
TEST_F(WorldMapDialogTest, ADojosMapOpensOnlyInsideItsPlay)
{
    dlgtest::AvatarWorld avatar;
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    const CDisplayParser parser =
        LoadTexts({{"DST_WORLDMAP_CAN_OPEN_AREA", L"Aqui no hay mapa"}, {"DST_DOJO", L"Dojo"}});
    ASSERT_TRUE(LoadAlarms(parser, {{"DST_WORLDMAP_CAN_OPEN_AREA", 1}}));
    // The dojo's defenders, whose name titles its map.
    sVYR_DOJO_BRIEF brief{7, 3, 2, {}};
    CQelSLEventGenerator::DojoEvent(0, 0xFFFFFFFF, &brief, nullptr, nullptr);
    CQelSLEventGenerator::ScrambleDefaultInfo(3, 7, 8, L"Los Pinos", L"Los Robles", nullptr, nullptr);
    ASSERT_NE(avatar.avatar->GetDojo()->GetTeam(1), nullptr);
    WriteZoneMap("3");
    ASSERT_FALSE(HasFatalFailure());
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_WORLD_MAP, "table_worldmap_data"}}));
    const sltest::TablesInUse inUse(tables);
    WritePictureOfZone12();
    ASSERT_FALSE(HasFatalFailure());

    TempFolder folder{"vyr_dojo_map_", TempFolder::Stay};
    WriteFieldOfZone12(folder);
    ASSERT_FALSE(HasFatalFailure());
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLWorldEntity place;
    ASSERT_TRUE(place.CreateWorld(RwV3d{0, 0, 0}));
    ASSERT_NE(place.GetFieldManager(), nullptr);
    place.GetFieldManager()->Update(avatar.avatar->GetPosition(), 0.1f);
    scene.AddPLEntity(&place);
    ASSERT_EQ(place.GetMapNameCode(avatar.avatar->GetPosition()), 200112345) << "the field names the dojo's zone";

    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    for (const bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "inside the dojo's play" : "outside it");
        CQelWorldConcept concepts;
        if (inPlay)
            concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
        sltest::Recorder boxes({&g_EventMsgBoxShow});
        EXPECT_EQ(map->SwitchDialog(true), inPlay ? 1 : -1);
        EXPECT_EQ(map->IsShow(), inPlay);
        EXPECT_EQ(boxes.Count(g_EventMsgBoxShow), inPlay ? 0 : 1);
        if (inPlay) {
            EXPECT_EQ(map->Navigation().mode, 3) << "the dojo's map";
            EXPECT_EQ(dynamic_cast<gui::CStaticBox*>(map->GetComponent("stbRegionName"))->GetText(),
                      L"Los Pinos Dojo");
            EXPECT_EQ(map->SwitchDialog(false), 1);
        }
    }
    CDialogManager::DestoryInstance();
    scene.RemovePLEntity(&place);
    place.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    g_sQelWorldParam = sQelWorldParam{};
}

// The moving marks follow the avatar a tenth of a second at a time: a frame
// that finds the count below a tenth only adds to it, so a count of 0.09 and
// a frame of 0.05 refresh nothing; the next frame refreshes and starts over.
TEST_F(WorldMapDialogTest, TheMarksFollowTheAvatarATenthOfASecondAtATime)
{
    dlgtest::AvatarWorld avatar;
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    WriteZoneMap("1");
    ASSERT_FALSE(HasFatalFailure());
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_WORLD_MAP, "table_worldmap_data"}}));
    const sltest::TablesInUse inUse(tables);
    WritePictureOfZone12();
    ASSERT_FALSE(HasFatalFailure());

    TempFolder folder{"vyr_marks_map_", TempFolder::Stay};
    WriteFieldOfZone12(folder);
    ASSERT_FALSE(HasFatalFailure());
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLWorldEntity place;
    ASSERT_TRUE(place.CreateWorld(RwV3d{0, 0, 0}));
    place.GetFieldManager()->Update(avatar.avatar->GetPosition(), 0.1f);
    scene.AddPLEntity(&place);

    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    ASSERT_EQ(map->SwitchDialog(true), 1);
    ASSERT_EQ(map->Navigation().mode, 1) << "the zone's map";
    // The one field is too small to walk in: the avatar moves with no scene to refuse the place.
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    const vyr_worldmap::SPoint first = map->AvatarMark();
    RwV3d moved = avatar.avatar->GetPosition();
    moved.x += 10.0f;
    avatar.avatar->SetPosition(&moved);
    const struct {
        float frame;
        bool refreshed;
    } frames[] = {{0.05f, false}, {0.04f, false}, {0.05f, false}, {0.01f, true}};
    for (const auto& f : frames) {
        const vyr_worldmap::SPoint before = map->AvatarMark();
        map->Update(f.frame);
        EXPECT_EQ(map->AvatarMark().x != before.x, f.refreshed) << f.frame;
    }
    EXPECT_NE(map->AvatarMark().x, first.x) << "the mark moved with the avatar";
    // The refresh started the count over: the next frames wait again.
    moved.x += 10.0f;
    avatar.avatar->SetPosition(&moved);
    const vyr_worldmap::SPoint settled = map->AvatarMark();
    map->Update(0.05f);
    EXPECT_EQ(map->AvatarMark().x, settled.x);
    map->Update(0.06f);
    EXPECT_EQ(map->AvatarMark().x, settled.x) << "0.11 gathered, refreshed only at the next frame";
    map->Update(0.0f);
    EXPECT_NE(map->AvatarMark().x, settled.x);
    EXPECT_EQ(map->SwitchDialog(false), 1);
    CDialogManager::DestoryInstance();
    // The world gives its light and plants back to the scene that made them.
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    scene.RemovePLEntity(&place);
    place.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    g_sQelWorldParam = sQelWorldParam{};
}
