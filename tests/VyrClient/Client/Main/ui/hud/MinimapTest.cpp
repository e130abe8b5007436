// The minimap: the tile grid around a field, tiles reused across a field
// change, the zoom's window and reach, the style cycle, and the marks of
// monsters by level, check points within reach or as edge arrows, and hidden
// objects, with their hover texts.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "tests/support/BgraPng.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/demo/TriggersDemo.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NpcServerTable.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "shared/rules/VyrCombatRules.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace {

// Runs a real minimap beside an avatar's world. A test places objects or sends messages, calls
// Refresh where the marks are worked out by Update, and reads the mark lists back; check points,
// hidden objects and seals also react to their messages at once. Unless a test zooms, the map
// stands at level 1, where the window is 332.8 units wide and the reach is 152.4.
class MinimapTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteMinimap("."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        // These are the texts the hover checks compare with: the check point's name, the hidden
        // object's name, and the name of a monster the avatar cannot identify.
        LoadTexts({{"DST_MINIMAP_CHECK_POINT", L"Punto de control"},
                   {"DST_MINIMAP_HIDDEN", L"Oculto"},
                   {"DST_STATUS_UNIDENTIFIED_NAME", L"???"}});
        CInfoWndManager::CreateInstance();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The world parameters are a global shared with whatever runs next in the process, so they
        // are copied here and put back in TearDown.
        saved = g_sQelWorldParam;
        // Four fields a row of 512 units, 16 in all.
        g_sQelWorldParam.WorldFieldNum = 4;
        g_sQelWorldParam.WorldTotalFieldNum = 16;
        g_sQelWorldParam.WorldFieldSize = 512;
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_TRUE(map.Create());
        CDialogManager::GetInstance()->RegistDialog(DIALOG_MINIMAP, &map, &CMinimapGui::SwitchDialog);
        map.Show(true);
    }
    void TearDown() override
    {
        // Undoes SetUp backwards: the dialog leaves the manager while both exist, the map goes
        // before the avatar's world, and the parameters return once neither is left.
        CDialogManager::GetInstance()->UnRegistDialog(DIALOG_MINIMAP);
        map.Destroy();
        world.reset();
        g_sQelWorldParam = saved;
        CDialogManager::DestoryInstance();
        CInfoWndManager::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // One update of a tenth of a second. The size of the step counts in the seal test, where a
    // signal's 3 seconds become 2.9 after a single call.
    void Refresh() { map.Update(0.1f); }
    // Makes a monster without a brief or a state, so its level is set afterwards through
    // Logic_SetLevel. The serial is what later lookups, shared targets and map events refer to.
    CQelSob* Monster(std::uint32_t serial, RwV3d at, unsigned char level)
    {
        CQelSob* sob = CQelSLEventGenerator::SobMonsterCreate(4, serial, at, {0, 0, 1}, nullptr, nullptr, 0);
        Logic_SetLevel(sob, level);
        return sob;
    }

    sQelWorldParam saved;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared after the world, so it is also destroyed before it, as members go in reverse order.
    CMinimapGui map{"Minimap"};
};

// Positions run 0 to 8 by rows with the centre at 4, and field numbers fall from left to right and
// from top to bottom, because x grows leftward on the map and z upward. With four fields a row,
// position 0 is the centre plus 5, position 3 plus 1, and position 8 minus 5. For centre 3,
// position 3 would be field 4, but that starts the next row, so the answer is -1.
TEST_F(MinimapTest, TheGridAroundAFieldStopsAtTheWorldsEdgesAndRows)
{
    // Computed by hand from the row rule: a neighbour across a row edge, or outside the world, is none.
    const struct {
        int centre;
        int fields[9];
    } rows[] = {
        {0, {5, 4, -1, 1, 0, -1, -1, -1, -1}},      {3, {-1, 7, 6, -1, 3, 2, -1, -1, -1}},
        {5, {10, 9, 8, 6, 5, 4, 2, 1, 0}},          {12, {-1, -1, -1, 13, 12, -1, 9, 8, -1}},
        {15, {-1, -1, -1, -1, 15, 14, -1, 11, 10}},
    };
    for (const auto& row : rows)
        for (int p = 0; p < 9; ++p)
            EXPECT_EQ(CMapItem::CalcIndex(row.centre, p), row.fields[p]) << row.centre << " at " << p;
    // Nine is one past the last position and gives -1, the same answer as a missing neighbour.
    EXPECT_EQ(CMapItem::CalcIndex(5, 9), -1);
}

TEST_F(MinimapTest, AFieldChangeReadsOnlyTheTilesItHasNotGot)
{
    // Without the PNG reader registered, RenderWare has no way to decode the tiles written below.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui");
    // The pixels themselves do not matter: the test counts reads and compares texture pointers.
    // The buffer holds 128 x 128 pixels of four bytes.
    const std::vector<std::uint8_t> green(128 * 128 * 4, 200);
    for (int field = 0; field < 16; ++field) {
        char name[64];
        // A tile is named by its field in four digits, so field 6 is 0006.png. All 16 are written,
        // which lets every neighbour inside the world be found.
        std::snprintf(name, sizeof name, "texture/gui/%04d.png", field);
        ASSERT_TRUE(writeBgraPng(name, green, 128, 128));
    }
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.worldID = 1;
    CMapItem& item = map.GetMapItem();
    // The counter is static and keeps what earlier moves read, so just the difference from this
    // value means anything.
    const int before = CMapItem::GetTileReads();
    // The vector acts as the low corner of the centre field. The grid starts one field below it,
    // at -256 - 512 = -768, and ends two above it, at -256 + 1024 = 768, which makes three fields
    // of 512.
    item.MoveToField(5, {-256, 0, -256});
    EXPECT_EQ(CMapItem::GetTileReads() - before, 9);
    EXPECT_FLOAT_EQ(item.GetMaxX(), -256 + 1024);
    EXPECT_FLOAT_EQ(item.GetMinZ(), -256 - 512);
    // Position 3 is the one left of the centre. The pointer is kept to recognise the same texture
    // after the move.
    const gui::CTexture* six = item.GetTileSurface(3).GetTexture();
    ASSERT_NE(six, nullptr) << "field 6 left of 5";
    // One field to the left: six tiles move over, three are read.
    item.MoveToField(6, {-768, 0, -256});
    // Around 5 the grid held 10 9 8, 6 5 4, 2 1 0; around 6 it holds 11 10 9, 7 6 5, 3 2 1. Fields
    // 11, 7 and 3 are new, so the count goes from 9 to 12.
    EXPECT_EQ(CMapItem::GetTileReads() - before, 12);
    EXPECT_EQ(item.GetTileSurface(4).GetTexture(), six) << "field 6 is now the centre, not read again";
    // The texture is reused but its surface must take the new place: the centre tile starts one
    // tile width, 128 pixels, from the left.
    EXPECT_EQ(item.GetTileSurface(4).GetRect().left, 128);
    // Another world with the same field: all nine again.
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.worldID = 2;
    // The field numbers are unchanged, so a comparison by field alone would keep the old world's
    // tiles. The world's id has to count too, and the total rises from 12 to 21.
    item.UpdatePotalMapUpdateResource();
    EXPECT_EQ(CMapItem::GetTileReads() - before, 21);
}

// The window is 256 units times the scale of the level, 2.0, 1.3 or 1.0, and the reach is half the
// window less 14: 512 / 2 - 14 = 242, 332.8 / 2 - 14 = 152.4 and 256 / 2 - 14 = 114. The style
// runs normal, minimised, closed and back to normal.
TEST_F(MinimapTest, TheZoomSetsTheWindowAndTheReachAndTheStyleCycleMinimisesClosesAndReopens)
{
    const struct {
        int level;
        float units, reach;
    } zooms[] = {{0, 512.0f, 242.0f}, {1, 332.8f, 152.4f}, {2, 256.0f, 114.0f}};
    // Map event 1 with 0 zooms out one level. The map starts at level 1, so the second event
    // already asks for less than 0 and must be ignored.
    CVyrEventGenerator::MapEvent(1, 0);
    CVyrEventGenerator::MapEvent(1, 0);
    EXPECT_EQ(map.GetZoomLevel(), 0) << "no further out than level 0";
    for (const auto& zoom : zooms) {
        EXPECT_EQ(map.GetZoomLevel(), zoom.level);
        EXPECT_NEAR(256.0f * map.GetMapItem().GetScale(), zoom.units, 1e-3f);
        EXPECT_NEAR(map.Radius(), zoom.reach, 1e-3f);
        // Steps in one level for the next row. After the last row it asks for level 3, and the
        // check below the loop sees the level held at 2.
        map.Zoom(true);
    }
    EXPECT_EQ(map.GetZoomLevel(), 2) << "no further in than level 2";
    // Marks scale with the zoom and the size is cut to whole pixels: 8 x 0.9 = 7.2 gives 7 at
    // level 2.
    EXPECT_EQ(map.GetMark(CMinimapGui::MARK_MOB + 1).GetWidth(), 7) << "8 x 0.9";

    // Replaces the remembered sound, so the click found below must come from NextMapStyle.
    Logic_PlayGUISound("");
    map.NextMapStyle();
    EXPECT_EQ(map.GetMapStyle(), CMinimapGui::MAP_STYLE_MINIMIZE);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_BUTTON_CLICK.wav");
    EXPECT_EQ(map.GetHeight(), 47);
    EXPECT_TRUE(map.GetComponent("btnMapShow")->IsVisible());
    EXPECT_FALSE(map.GetComponent("btnZoomIn")->IsVisible());
    // Needed once more: the click of the first change would otherwise still be the last sound, and
    // the check that closing makes none would fail.
    Logic_PlayGUISound("");
    map.NextMapStyle();
    EXPECT_EQ(map.GetMapStyle(), CMinimapGui::MAP_STYLE_CLOSE);
    EXPECT_NE(Logic_GetLastGUISound(), "System\\SYSTEM_BUTTON_CLICK.wav") << "no click when it closes";
    // The third step closes the circle. The full height of 183 returns and the show button,
    // visible while minimised, hides again.
    map.NextMapStyle();
    EXPECT_EQ(map.GetMapStyle(), CMinimapGui::MAP_STYLE_NORMAL);
    EXPECT_EQ(map.GetHeight(), 183);
    EXPECT_FALSE(map.GetComponent("btnMapShow")->IsVisible());
}

// The mark's type follows the monster's level less the avatar's. With the avatar at 10, level 13
// is normal (1), 14 is strong (0) and 9 is weak (2), so the upper limit is tested on both of its
// sides.
TEST_F(MinimapTest, MonstersAreMarkedByTheirLevelAgainstTheAvatarsAndSharedTargetsOnlyOnce)
{
    Logic_SetLevel(world->avatar, 10);
    Monster(201, {10, 0, 0}, 13);
    Monster(202, {0, 0, 10}, 14);
    Monster(203, {-40, 0, 0}, 9);
    Refresh();
    ASSERT_EQ(map.GetMonsters().size(), 3u);
    std::map<float, int> types;
    // Packs x and z into one key, so the checks need not rely on the order of the list: (10, 0)
    // becomes 10, (0, 10) becomes 1000 and (-40, 0) stays -40.
    for (const auto& mark : map.GetMonsters())
        types[mark.x + 100 * mark.z] = mark.iType;
    EXPECT_EQ(types[10.0f], 1) << "three above: normal";
    EXPECT_EQ(types[1000.0f], 0) << "four above: strong";
    EXPECT_EQ(types[-40.0f], 2) << "one below: weak";
    // Screen positions: the map's centre less the offset, 150 / (256 x 1.3) pixels a unit.
    const auto& first = map.GetMonsters().front();
    // The window's 150 pixels cover 332.8 units, about 0.45 pixels a unit. The map's centre is
    // (96, 109), and both offsets are subtracted as x grows leftward and z upward: x = 10 gives 96
    // - 4.5, cut to 91. The avatar stands at the origin, hence the zeros.
    const float k = 150.0f / (256.0f * 1.3f);
    EXPECT_EQ(first.sx, static_cast<int>(96 - (first.x - 0) * k));
    EXPECT_EQ(first.sy, static_cast<int>(109 - (first.z - 0) * k));
    // Hovering the weak one names it, hidden from an eye without a device.
    map.OnMouseMove(0, static_cast<int>(96 + 40 * k), 109);
    ASSERT_EQ(map.GetHoverList().size(), 1u);
    EXPECT_EQ(map.GetHoverList().front().wstrText, L"???");
    // The hover entry has a numbering of its own: 1 is a monster here, whatever its level type,
    // while a party member gives 3 and a scramble player 0.
    EXPECT_EQ(map.GetHoverList().front().iType, 1);
    // State 19 is the mark list in the info window, and the requester returns to 255 once the list
    // is closed.
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetInfoWndState(), 19);
    map.OnMouseLeave(nullptr);
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), 255);

    // Gives slot 2 of the party the monster 202 as its shared target. Its own mark is then left
    // undrawn, so one monster is not shown by two marks.
    world->avatar->GetParty()->SetShareTargetSerial(2, 202);
    Refresh();
    int drawn = 0;
    for (const auto& mark : map.GetMonsters())
        drawn += mark.bDraw;
    EXPECT_EQ(drawn, 2) << "the shared target shows its slot's mark instead";
    EXPECT_TRUE(map.GetShareTarget(2).bDraw);
    EXPECT_FLOAT_EQ(map.GetShareTarget(2).z, 10.0f);
    EXPECT_EQ(map.GetShareTarget(2).wstrName, Logic_GetName(CQelSobManager::Find(202))) << "named from its object";
}

// The mark list is the minimap's only while both the state and the requester
// say so: leaving the marks leaves the title's tooltip and other dialogs' alone.
TEST_F(MinimapTest, LeavingTheMarksClosesOnlyTheMinimapsOwnMarkList)
{
    Logic_SetLevel(world->avatar, 10);
    Monster(203, {-40, 0, 0}, 9);
    Refresh();
    const float k = 150.0f / (256.0f * 1.3f);
    CInfoWndManager& tips = *CInfoWndManager::GetInstance();
    // The plain case first: both the state and the requester are the minimap's, so leaving does
    // close the list.
    map.OnMouseMove(0, static_cast<int>(96 + 40 * k), 109);
    ASSERT_EQ(tips.GetInfoWndState(), 19);
    EXPECT_EQ(tips.GetRequestGui(), DIALOG_MINIMAP);
    map.OnMouseLeave(nullptr);
    EXPECT_EQ(tips.GetRequestGui(), 255);

    wchar_t text[] = L"Puerto Vyr";
    // The requester matches but the state is 13, not 19, so a check of the requester alone would
    // wrongly close this tooltip.
    tips.ShowInfoWindow(1, 13, 0, 0, text, DIALOG_MINIMAP);
    map.OnMouseLeave(nullptr);
    EXPECT_EQ(tips.GetInfoWndState(), 13) << "the title's tooltip is not the mark list";
    // The other way round: the state is 19 but dialog 53 asked for it, so a check of the state
    // alone would close another dialog's list.
    tips.ShowInfoWindow(1, 19, 0, 0, nullptr, 53);
    map.OnMouseLeave(nullptr);
    EXPECT_EQ(tips.GetRequestGui(), 53) << "another dialog's list";
}

// A check point within 152.4 units is a plain mark (0), and one beyond is an arrow (1) on a circle
// of 59 pixels round the map's centre. Angles count from +z: 0 is up, 90 is toward +x, which is
// left on the map, and 180 is down.
TEST_F(MinimapTest, ACheckPointOutOfReachIsAnEdgeArrowTowardIt)
{
    SQelEventDirectionNfy show{1, {0, 0, 100}};
    // The message holds a pointer to the notice, so changing the notice and sending the same
    // message again delivers the new values.
    RWS::CMsg msg(g_EventDirectionNfy, &show);
    RWS::_SendMsg(msg);
    Refresh();
    ASSERT_EQ(map.GetCheckPoints().size(), 1u);
    EXPECT_EQ(map.GetCheckPoints()[0].iType, 0) << "100 units lies within 152.4";
    // A second notice moves the point: the first entry now describes the new place, 200 units away
    // and out of reach.
    show.vLoc = {200, 0, 0};
    RWS::_SendMsg(msg);
    Refresh();
    const auto& arrow = map.GetCheckPoints()[0];
    EXPECT_EQ(arrow.iType, 1);
    EXPECT_FLOAT_EQ(arrow.fAngle, 90.0f) << "toward +x";
    // Toward +x is leftward, so the arrow stands at 96 - 59 = 37 and stays on the centre's height.
    EXPECT_EQ(arrow.iArrowX, 96 - 59);
    EXPECT_EQ(arrow.iArrowY, 109);
    // An offset of 6 and 6 is about 8.5 pixels away and hits, while 7 and 7 is about 9.9 and
    // misses the limit of 9.
    map.OnMouseMove(0, 96 - 59 + 6, 109 + 6);
    ASSERT_EQ(map.GetHoverList().size(), 1u) << "within 9 pixels of the point";
    EXPECT_EQ(map.GetHoverList().front().wstrText, L"Punto de control");
    EXPECT_EQ(map.GetHoverList().front().uiColor, 0x00FFFFu);
    map.OnMouseMove(0, 96 - 59 + 7, 109 + 7);
    EXPECT_TRUE(map.GetHoverList().empty());
    // Type 0 takes the point away at once, with no Refresh in between.
    show.iType = 0;
    RWS::_SendMsg(msg);
    EXPECT_TRUE(map.GetCheckPoints().empty());
}

// Map event 2 adds the object with the given serial and event 3 removes it, both without a
// Refresh. The serial has to belong to an existing object, so 999 adds nothing.
TEST_F(MinimapTest, HiddenObjectsComeAndGoByTheirMessages)
{
    Monster(301, {20, 0, 20}, 1);
    CVyrEventGenerator::MapEvent(2, 999);
    EXPECT_TRUE(map.GetHiddenObjects().empty()) << "no such object";
    CVyrEventGenerator::MapEvent(2, 301);
    ASSERT_EQ(map.GetHiddenObjects().size(), 1u);
    // The mark carries the general text for hidden things loaded in SetUp, not the name of the
    // monster.
    EXPECT_EQ(map.GetHiddenObjects()[0].wstrName, L"Oculto");
    CVyrEventGenerator::MapEvent(3, 301);
    EXPECT_TRUE(map.GetHiddenObjects().empty());
}

TEST_F(MinimapTest, QuestTargetsOfTheWorldAreMarksWithinReachAndArrowsBeyondIt)
{
    // Quest marks are matched with the world's table index, not with worldID, which other tests
    // set for party members and stones.
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    sQuestMark_Key near{};
    // The three keys differ in tID alone, which is enough to keep them apart as separate marks.
    near.byMarkType = 2;
    near.tID = 7;
    sQuestMark_Key far = near;
    far.tID = 8;
    sQuestMark_Key elsewhere = near;
    elsewhere.tID = 9;
    // The first lies 70.7 units away, within 152.4, and the second 400 away. The third is close by
    // but belongs to world 2, so distance cannot be the reason it is left out.
    CQelSLEventGenerator::RegisterQuestPosMark(near, eQMI_TARGET_TYPE_POSITION, 1, 0xFFFFFFFF, 50, 0, 50, 100);
    CQelSLEventGenerator::RegisterQuestPosMark(far, eQMI_TARGET_TYPE_POSITION, 1, 0xFFFFFFFF, 0, 0, -400, 101);
    CQelSLEventGenerator::RegisterQuestPosMark(elsewhere, eQMI_TARGET_TYPE_POSITION, 2, 0xFFFFFFFF, 10, 0, 10, 102);
    Refresh();
    ASSERT_EQ(map.GetNextQuests().size(), 2u) << "only the active world's";
    // Looks the marks up by z instead of by their order. The pointers lead into the minimap's own
    // list, so they are used before any further Refresh.
    std::map<float, const CMinimapGui::sNEXT_QUEST*> byZ;
    for (const auto& next : map.GetNextQuests())
        byZ[next.z] = &next;
    EXPECT_EQ(byZ[50.0f]->iType, 1) << "a position within reach";
    EXPECT_EQ(byZ[50.0f]->bHover, 0) << "positions tell nothing on hover";
    EXPECT_EQ(byZ[-400.0f]->iType, 3) << "beyond reach: an arrow";
    EXPECT_FLOAT_EQ(byZ[-400.0f]->fAngle, 180.0f) << "straight toward -z";
    // Toward -z is downward on the map, so the arrow stands 59 pixels below the centre, at 168.
    EXPECT_EQ(byZ[-400.0f]->iArrowY, 109 + 59);
}

// An object counts as a stone when bit 0x04 of its function flags is set. One stone has 0x01 as
// well, which shows the bit is tested rather than the whole value, and the door has 0x01 alone.
TEST_F(MinimapTest, RevivalStonesShowWhileTheAvatarIsBoundInThisWorldTheBoundOneApart)
{
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.worldID = 1;
    sOBJECT_TBLDAT stone{}, bound{}, door{};
    stone.tblidx = 10;
    stone.dwFunction = 0x04;
    bound.tblidx = 11;
    bound.dwFunction = 0x04 | 0x01;
    door.tblidx = 12;
    door.dwFunction = 0x01;
    for (const auto& [serial, record] : {std::pair{41u, &stone}, std::pair{42u, &bound}, std::pair{43u, &door}}) {
        // The serials put the objects at x = 205, 210 and 215, past the reach of 152.4; the stone
        // list takes them all the same.
        CQelSob* sob =
            CQelSLEventGenerator::SobTriggerObject(23, serial, record->tblidx, {5.0f * serial, 0, 0}, nullptr);
        ASSERT_NE(sob, nullptr);
        // No object table is loaded, so each attribute is given its record by hand.
        static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = record;
    }
    Refresh();
    EXPECT_TRUE(map.GetStones().empty()) << "not bound to a stone";
    // The second argument is the world of the bind and the third the stone's table index. World 2
    // differs from the avatar's world 1, so no stone is listed yet.
    CQelSLEventGenerator::BindEvent(1, 2, 11);
    Refresh();
    EXPECT_TRUE(map.GetStones().empty()) << "bound in another world";
    CQelSLEventGenerator::BindEvent(1, 1, 11);
    Refresh();
    ASSERT_EQ(map.GetStones().size(), 2u) << "the door is no stone";
    // Both stones are listed, but just the one whose index is 11 carries the bind flag.
    int bounds = 0;
    for (const auto& mark : map.GetStones())
        bounds += mark.bBind;
    EXPECT_EQ(bounds, 1);
}

TEST_F(MinimapTest, ATilesFolderStaysUnderTheGuiTexturesAndWideCharactersMakeNoSeparators)
{
    // U+012E and U+015C narrowed by their low byte would be '.' and a backslash.
    vyr_tables::TableData rows{{"Tblidx", "Name", "ResourceFolder"},
                               {{"1", "a", "mapa\\norte\\"},
                                {"2", "b", "\xC4\xAE\xC4\xAE\xC5\x9Cx\\"},
                                {"3", "c", "..\\fuera\\"},
                                {"4", "d", "C:\\"},
                                {"5", "e", "\\raiz\\"}}};
    // The schema decides how the rows are written, so it has to be found before the file can be
    // made.
    const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema("CWorldTable");
    ASSERT_NE(schema, nullptr);
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_world_data.rdf", vyr_tables::CTableWriter::ToRdf(*schema, rows)));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"}}));
    // TilePath takes the folder from the global container. The local tables are put there for the
    // loop and taken out before they go out of scope.
    g_pTableContainer = &tables;
    const struct {
        unsigned int world;
        const char* path;
    } cases[] = {{1, "mapa\\norte\\0007"}, {2, "___x\\0007"}, {3, ""}, {4, ""}, {5, ""}};
    for (const auto& c : cases) {
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = c.world;
        EXPECT_EQ(CMapItem::TilePath(7), c.path) << c.world;
    }
    g_pTableContainer = nullptr;
}

} // namespace

namespace {

// Aboard a bus the avatar's mark keeps the heading it had, and the bus it rides is drawn as a bus; on foot the
// mark turns with the avatar and the same bus is a plain NPC.
TEST_F(MinimapTest, TheBusTheAvatarRidesShowsAsABusAndTheAvatarMarkStops)
{
    // A state layer of the avatar's own, whose current state the rows set.
    const SQelSobActionLink saved = API_GetSobActions();
    // The layer is linked in by hand so that it is a CQelFSMLayer, whose current state the test
    // can replace directly.
    SQelSobActionLink link;
    link.pfnCreateCharLayer = [](CQelSobActor* actor, unsigned int) -> CQelSobActionLayer* {
        auto* layer = new CQelFSMLayer;
        layer->SetFSMAgent(std::make_unique<CQelFSMCharActAgent>(actor));
        return layer;
    };
    API_LinkSobActions(link);
    // The old world goes first, as a plain assignment would build the second one while the first
    // still stood. The avatar gets its layer while it is created, so the link must be in place
    // before this and can be put back right after it.
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>();
    API_LinkSobActions(saved);
    ASSERT_TRUE(dlgtest::WriteTable("CNpcServerTable", "table_npc_data_server", {{"Tblidx"}, {{"7"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_NPC_SERVER, "table_npc_data_server"}}));
    // Marks NPC 7 for the map in the server's data, as the written table holds nothing but its
    // index.
    static_cast<sNPC_SERVER_TBLDAT*>(tables.GetNpcServerTable()->FindData(7))->abyServerData[0] = 1;
    const sltest::TablesInUse inUse(tables);
    sNPC_TBLDAT bus{};
    bus.tblidx = 7;
    bus.bValidity_Able = 1;
    bus.byJob = 1;
    bus.dwFunc_Bit_Flag = 0x1000;
    // The serial 0x500 is the carrier named in the rows below; without that match the NPC could
    // not be taken for the avatar's ride.
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 0x500, {10, 0, 10}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(npc, nullptr);
    static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&bus);
    auto* layer = dynamic_cast<CQelFSMLayer*>(world->avatar->GetFSMLayer());
    ASSERT_NE(layer, nullptr);
    const auto face = [&](float x) {
        const RwV3d dir{x, 0, 0};
        world->avatar->SetDirection(&dir);
    };
    // Changes both halves of a ride: the state in the avatar's layer and the serial of the carrier
    // in its control data. The minimap needs the two together, as the last row shows.
    const auto enter = [&](std::uint32_t stateId, std::uint32_t carrier) {
        auto state = std::make_unique<CQelFSMStateBase>();
        state->SetStateId(stateId);
        layer->SetCurrState(std::move(state));
        world->avatar->GetBehaviorData()->sCtrlStuff.uExtra.sRide.hTargetSerialId = carrier;
    };
    // The order of the rows matters. The first leaves the mark at 90; the second turns the avatar
    // to -x, yet aboard, in state 49, the mark keeps 90. The third names the same carrier in state
    // 50, so the NPC is no bus and the mark follows the avatar to -90.
    const struct {
        const char* what;
        std::uint32_t state, carrier;
        float facing;
        int bus;
        float heading;
    } rows[] = {
        {"on foot, facing +x", 3, 0xFFFFFFFF, 1.0f, 0, 90.0f},
        {"aboard, turned to -x", 49, 0x500, -1.0f, 1, 90.0f},
        {"in a vehicle, whose serial is no bus", 50, 0x500, -1.0f, 0, -90.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        enter(row.state, row.carrier);
        face(row.facing);
        Refresh();
        ASSERT_EQ(map.GetNpcs().size(), 1u);
        EXPECT_EQ(map.GetNpcs()[0].bBus, row.bus);
        EXPECT_FLOAT_EQ(map.GetMark(0).GetZRot(), row.heading);
    }
}

// Party members of this world: a mark within reach, an edge arrow beyond it, nothing while on a bus or in
// another world; the avatar's own record is never drawn, and the members hover with their names.
TEST_F(MinimapTest, PartyMembersOfThisWorldAreMarksWithinReachAndArrowsBeyond)
{
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.worldID = 1;
    // The avatar's real serial goes into the first record, which is how the minimap can recognise
    // and skip it.
    const std::uint32_t self = world->avatar->GetSerialID();
    CQelSLEventGenerator::PartyCreate(L"Band");
    const struct {
        std::uint32_t serial;
        const wchar_t* name;
        std::uint32_t worldId;
        // Each record tests one rule: the avatar itself, 40 units away, 1000 away, another world,
        // and riding a bus. Bo at (10, 10) is near, so just the world can exclude him.
        float x, z;
    } members[] = {{self, L"Kael", 1, 0, 0},
                   {90, L"Rin", 1, 40, 0},
                   {91, L"Ada", 1, 0, 1000},
                   {92, L"Bo", 2, 10, 10},
                   {93, L"Uli", 1, 20, 20}};
    for (const auto& m : members)
        CQelSLEventGenerator::PartyMemberAdd(m.serial, m.name, 0, 0, 1, 1, 1, 1, 1, 1, m.worldId, m.x, 0.0f, m.z);
    // Tells the minimap that 93 has boarded. Uli keeps his entry in the list but with the draw
    // flag off, while Bo and the avatar get no entry at all.
    SQelEventSobOnBus ride{93, 1, 7000};
    RWS::CMsg onBus(g_EventSobOnBus, &ride);
    RWS::_SendMsg(onBus);
    Refresh();
    const auto& marks = map.GetPartyMembers();
    ASSERT_EQ(marks.size(), 3u) << "Kael is the avatar, Bo is in another world";
    EXPECT_EQ(marks[0].wstrName, L"Rin");
    EXPECT_EQ(marks[0].iType, 0);
    EXPECT_TRUE(marks[0].bDraw);
    const float k = 150.0f / (256.0f * 1.3f);
    // 40 units are 18.03 pixels, so 96 - 18.03 is cut to 77.
    EXPECT_EQ(marks[0].sx, static_cast<int>(96 - 40 * k));
    EXPECT_EQ(marks[1].wstrName, L"Ada");
    EXPECT_EQ(marks[1].iType, 1) << "1000 units away";
    EXPECT_FLOAT_EQ(marks[1].fAngle, 0.0f) << "straight ahead along +z";
    // Along +z is upward, so the arrow stands at 109 - 59 = 50.
    EXPECT_EQ(marks[1].iArrowY, 109 - 59);
    EXPECT_FALSE(marks[2].bDraw) << "Uli rides a bus";

    map.OnMouseMove(0, marks[0].sx, marks[0].sy);
    ASSERT_EQ(map.GetHoverList().size(), 1u);
    EXPECT_EQ(map.GetHoverList().front().wstrText, L"Rin");
    EXPECT_EQ(map.GetHoverList().front().iType, 3);
    // An offset of 5 and 5 is about 7.1 pixels, inside the arrow's limit of 9.
    map.OnMouseMove(0, marks[1].iArrowX + 5, marks[1].iArrowY + 5);
    ASSERT_EQ(map.GetHoverList().size(), 1u) << "the arrow within 9 pixels";
    EXPECT_EQ(map.GetHoverList().front().wstrText, L"Ada");

    // The switch empties the list at the next Refresh rather than clearing the draw flags.
    map.SetPartyMarkHidden(true);
    Refresh();
    EXPECT_TRUE(map.GetPartyMembers().empty());
}

} // namespace

namespace {

// The NPCs the world places within reach show before the server shows any, from the quest
// system's index, where the world's first spawn of each stands; an NPC flagged off the minimap
// and one out of reach do not, and one the server shows is listed once. A quest target the server does not show stands
// where the quest system keeps it.
TEST_F(MinimapTest, NpcsTheWorldPlacesShowBeforeTheServerShowsThemAndQuestTargetsStandAtTheirSpawn)
{
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    // The world's row leads to the NPCs: it names the spawn table, spawn_w1, and gives the bounds
    // of its fields.
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "NPC_Spawn_Table_Name", "Field_Start_Loc_X",
                                      "Field_Start_Loc_Z", "Field_End_Loc_X", "Field_End_Loc_Z"},
                                     {{"1", "w", "spawn_w1", "-2048", "-2048", "2048", "2048"}}}));
    // Seen from the avatar at the origin, NPC 7 first stands 50 units away, 8 stands 28.3, 9
    // stands 2121 and 10 stands 31.6. The reach is 152.4, so distance rules out 9 alone and 8 has
    // to fall by its flag.
    ASSERT_TRUE(dlgtest::WriteTable("CSpawnTable", "spawn_w1",
                                    {{"Tblidx", "Mob_Tblidx", "Spawn_Loc_X", "Spawn_Loc_Y", "Spawn_Loc_Z"},
                                     {{"1", "7", "30", "0", "40"},
                                      {"2", "7", "35", "0", "45"},
                                      {"3", "8", "20", "0", "20"},
                                      {"4", "9", "1500", "0", "1500"},
                                      {"5", "10", "-30", "0", "10"}}}));
    // 0x20 starts triggers; 0x200000 keeps an NPC off the minimap.
    ASSERT_TRUE(dlgtest::WriteTable(
        "CNPCTable", "table_npc_data",
        {{"Tblidx", "Validity_Able", "Job", "Function_Bit_Flag"},
         {{"7", "1", "1", "20"}, {"8", "1", "1", "200020"}, {"9", "1", "1", "20"}, {"10", "1", "1", "20"}}}));
    ASSERT_TRUE(
        dlgtest::WriteTable("CNpcServerTable", "table_npc_data_server", {{"Tblidx"}, {{"7"}, {"8"}, {"9"}, {"10"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_NPC, "table_npc_data"},
                                             {CTableContainer::TABLE_NPC_SERVER, "table_npc_data_server"},
                                             {CTableContainer::TABLE_NPC_SPAWN, "spawn_w1"}}));
    // The server's data the writer has no column for: each NPC marked for the map.
    for (std::uint32_t id : {7u, 8u, 9u, 10u})
        static_cast<sNPC_SERVER_TBLDAT*>(tables.GetNpcServerTable()->FindData(id))->abyServerData[0] = 1;
    const sltest::TablesInUse inUse(tables);
    ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
    // Declared after the tables are put in use, so it is built from them and destroyed before they
    // are released.
    CVyrTSCMain triggers;
    ASSERT_TRUE(triggers.Create());
    // Makes sure the index knows NPC 7 of world 1; without it an empty map would say nothing about
    // the minimap's rules.
    ASSERT_NE(triggers.FindNPCPosition(1, 7), nullptr);

    Refresh();
    std::map<std::uint32_t, const CMinimapGui::sMINIMAP_NPC*> byId;
    for (const auto& npc : map.GetNpcs())
        byId[npc.pTbl->tblidx] = &npc;
    ASSERT_EQ(byId.size(), 2u) << "7 and 10: not 8 (off the map), nor 9 (out of reach)";
    // The lookup by index would swallow a double entry, so the length of the list itself is
    // compared too: NPC 7 spawns twice but is listed once.
    EXPECT_EQ(map.GetNpcs().size(), 2u);
    EXPECT_FLOAT_EQ(byId[7]->x, 30.0f) << "the first spawn";
    EXPECT_FLOAT_EQ(byId[7]->z, 40.0f);
    EXPECT_EQ(byId[7]->bDraw, 1);
    EXPECT_EQ(byId[7]->bBus, 0);

    // Shown by the server, NPC 10 is listed once, where it stands.
    sNPC_BRIEF brief{};
    brief.tblidx = 10;
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    // Creates NPC 10 at x = -25, while its spawn is at -30, so it is now known both from the world
    // and as an object.
    ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, 0x301, {-25, 0, 10}, {0, 0, 1}, &brief, &state, 1, 0), nullptr);
    Refresh();
    // Counts in the list as it is after the Refresh; the pointers in byId belong to the list
    // before it.
    int tens = 0;
    for (const auto& npc : map.GetNpcs())
        tens += npc.pTbl->tblidx == 10 ? 1 : 0;
    EXPECT_EQ(tens, 1);

    // A quest whose target NPC 9 the server does not show: its mark stands at 9's spawn, an arrow this far off.
    sQuestMark_Key key{};
    key.byMarkType = 2;
    key.tID = 21;
    // The target is NPC 9 and the coordinates passed are zero, so the 1500 checked below can come
    // just from the index. At that distance the mark is an arrow, type 3.
    CQelSLEventGenerator::RegisterQuestPosMark(key, eQMI_TARGET_TYPE_NPC, 1, 9, 0, 0, 0, 100);
    Refresh();
    ASSERT_EQ(map.GetNextQuests().size(), 1u);
    EXPECT_FLOAT_EQ(map.GetNextQuests()[0].x, 1500.0f);
    EXPECT_EQ(map.GetNextQuests()[0].iType, 3);
}
} // namespace

namespace {

// One NPC spawned twice in one world: the minimap marks it where its first
// spawn stands, while the quest system keeps the last one, so a quest target
// on that NPC stands there.
TEST_F(MinimapTest, ANpcSpawnedTwiceIsMarkedAtItsFirstSpawnAndTargetedAtItsLast)
{
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "NPC_Spawn_Table_Name", "Field_Start_Loc_X",
                                      "Field_Start_Loc_Z", "Field_End_Loc_X", "Field_End_Loc_Z"},
                                     {{"1", "w", "spawn_w1", "-2048", "-2048", "2048", "2048"}}}));
    // The two spawns differ on all three axes, (30, 0, 40) and (-35, 2, 45), so the place a mark
    // takes shows which spawn it came from. Both are within reach.
    ASSERT_TRUE(dlgtest::WriteTable("CSpawnTable", "spawn_w1",
                                    {{"Tblidx", "Mob_Tblidx", "Spawn_Loc_X", "Spawn_Loc_Y", "Spawn_Loc_Z"},
                                     {{"1", "7", "30", "0", "40"}, {"2", "7", "-35", "2", "45"}}}));
    // The flag column is read as hexadecimal, so 20 is 0x20, which starts triggers and leaves the
    // NPC on the minimap.
    ASSERT_TRUE(
        dlgtest::WriteTable("CNPCTable", "table_npc_data",
                            {{"Tblidx", "Validity_Able", "Job", "Function_Bit_Flag"}, {{"7", "1", "1", "20"}}}));
    ASSERT_TRUE(dlgtest::WriteTable("CNpcServerTable", "table_npc_data_server", {{"Tblidx"}, {{"7"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_NPC, "table_npc_data"},
                                             {CTableContainer::TABLE_NPC_SERVER, "table_npc_data_server"},
                                             {CTableContainer::TABLE_NPC_SPAWN, "spawn_w1"}}));
    static_cast<sNPC_SERVER_TBLDAT*>(tables.GetNpcServerTable()->FindData(7))->abyServerData[0] = 1;
    const sltest::TablesInUse inUse(tables);
    ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
    CVyrTSCMain triggers;
    ASSERT_TRUE(triggers.Create());

    const CVyrTSCMain::sNPC_POS_INFO* kept = triggers.FindNPCPosition(1, 7);
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->x, -35.0f) << "the quest system keeps the last spawn";
    EXPECT_FLOAT_EQ(kept->y, 2.0f);
    EXPECT_FLOAT_EQ(kept->z, 45.0f);

    sQuestMark_Key key{};
    key.byMarkType = 2;
    key.tID = 21;
    // Again the coordinates are zero, so the mark's place must be looked up through NPC 7.
    CQelSLEventGenerator::RegisterQuestPosMark(key, eQMI_TARGET_TYPE_NPC, 1, 7, 0, 0, 0, 100);
    Refresh();
    // Two spawns of one NPC still give one mark.
    ASSERT_EQ(map.GetNpcs().size(), 1u);
    EXPECT_FLOAT_EQ(map.GetNpcs()[0].x, 30.0f) << "the minimap marks the first spawn";
    EXPECT_FLOAT_EQ(map.GetNpcs()[0].z, 40.0f);
    ASSERT_EQ(map.GetNextQuests().size(), 1u);
    EXPECT_FLOAT_EQ(map.GetNextQuests()[0].x, -35.0f) << "the quest target stands at the last";
    EXPECT_FLOAT_EQ(map.GetNextQuests()[0].z, 45.0f);
}
} // namespace

namespace {

// The dojo scramble's players show by the world map's two switches, the enemy guild apart and the avatar's party
// apart from its own side, and none while no scramble runs; the scramble's first state hides the party's marks.
TEST_F(MinimapTest, TheScramblesPlayersShowByTheWorldMapsSwitchesEachSideApart)
{
    world->avatar->GetGuild()->SetGuildName(L"Lobos");
    CQelSLEventGenerator::PartyCreate(L"Band");
    CQelSLEventGenerator::PartyMemberAdd(81, L"Rin", 0, 0, 1, 1, 1, 1, 1, 1, 0, 10.0f, 0.0f, 0.0f);
    // Player 81 is in the avatar's guild and in its party, 82 in the guild alone and 83 in another
    // guild. Player 81 must come out as party, so the party is considered ahead of the guild.
    const struct {
        std::uint32_t serial;
        const wchar_t* guild;
        float x;
    } players[] = {{81, L"Lobos", 10}, {82, L"Lobos", 20}, {83, L"Osos", 30}};
    for (const auto& p : players) {
        auto* sob = dynamic_cast<CQelSobPlayer*>(
            CQelSLEventGenerator::SobPlayerCreate(2, p.serial, {p.x, 0, 0}, {0, 0, 1}, nullptr, nullptr, 0));
        ASSERT_NE(sob, nullptr);
        sob->SetGuildName(p.guild);
    }
    // Maps x to kind, as the three players stand at different x, so a comparison covers who is
    // listed and as what in any order.
    auto kinds = [this] {
        std::map<float, int> byX;
        for (const auto& people : map.GetCampPeople())
            byX[people.x] = people.iKind;
        return byX;
    };
    // Event 5 switches the avatar's own side on and 7 the enemy; 6 and 8 switch them off. Both are
    // on before the scramble, so the empty list is due to the missing concept.
    CVyrEventGenerator::MapEvent(5, 0);
    CVyrEventGenerator::MapEvent(7, 0);
    Refresh();
    EXPECT_TRUE(map.GetCampPeople().empty()) << "no scramble runs";

    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    Refresh();
    EXPECT_EQ(kinds(), (std::map<float, int>{{10.0f, 0}, {20.0f, 1}, {30.0f, 2}})) << "party, own side, enemy";
    // Finds the own-side player by kind, since the order of the list is not promised here.
    const auto own = std::find_if(map.GetCampPeople().begin(), map.GetCampPeople().end(),
                                  [](const auto& people) { return people.iKind == 1; });
    ASSERT_NE(own, map.GetCampPeople().end());
    map.OnMouseMove(0, own->sx, own->sy);
    ASSERT_FALSE(map.GetHoverList().empty());
    EXPECT_EQ(map.GetHoverList().front().iType, 0);

    // One switch governs both friendly kinds: with it off, the party member at 10 goes as well as
    // the guild member at 20.
    CVyrEventGenerator::MapEvent(6, 0);
    Refresh();
    EXPECT_EQ(kinds(), (std::map<float, int>{{30.0f, 2}})) << "own side switched off";
    CVyrEventGenerator::MapEvent(8, 0);
    Refresh();
    EXPECT_TRUE(map.GetCampPeople().empty());

    // State 1 hides the party marks and state 3 shows them again, both at once and without a
    // Refresh.
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_DOJO_SCRAMBLE, 1);
    EXPECT_TRUE(map.IsPartyMarkHidden());
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_DOJO_SCRAMBLE, 3);
    EXPECT_FALSE(map.IsPartyMarkHidden());
}

// Seals come with the dojo's messages while the scramble runs, once per index, named from the object texts and held
// by the avatar's team, the enemy or no one; they show within reach, change hands by the scramble's own record, and
// go when the dojo war ends. An attack's signal shows 3 s and rests 5 s: the same colour meanwhile changes nothing,
// the other restarts it.
TEST_F(MinimapTest, TheScramblesSealsAndSignalsFollowTheDojosMessages)
{
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    // A seal's name is found in steps: the world's row names the object table, object 500 has name
    // 7001, and the object texts hold that text.
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "Object_Spawn_Table_Name"}, {{"1", "w", "obj_w1"}}}));
    ASSERT_TRUE(
        dlgtest::WriteTable("CObjectTable", "obj_w1", {{"Tblidx", "Name"}, {{"500", "7001"}, {"501", "7002"}}}));
    vyr_tables::TextData texts;
    texts.categories[11] = {{7001, "Sello del norte"}};
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"},
                                             {CTableContainer::TABLE_OBJECT, "obj_w1"},
                                             {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
    ASSERT_NE(tables.GetObjectTable(1), nullptr);
    const sltest::TablesInUse inUse(tables);
    // The test writes the avatar's own scramble record, from which the minimap learns its team,
    // the dojo at war and, later, who owns a seal.
    sQelScrambleInfo* scramble = world->avatar->GetDojo()->GetScramble();
    scramble->uiAvatarTeam = 0;
    scramble->uiScrambleDojo = 9;

    std::uint8_t ours = 1, theirs = 2, unknown = 5;
    // A seal's place as the packets carry it: x and z, 8 bytes.
    float near[2] = {20, 0}, far[2] = {2000, 0};
    // Message 8 announces a seal: its index, the state and the place. With no scramble running it
    // is dropped, not kept for later.
    CQelSLEventGenerator::DojoEventNotify(8, 500, &ours, near, nullptr);
    EXPECT_TRUE(map.GetSeals().empty()) << "no scramble runs";

    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    CQelSLEventGenerator::DojoEventNotify(8, 500, &ours, near, nullptr);
    // The second message for 500 differs in state and place and must change neither. Index 502 has
    // no object row, so its name falls back to a text that gives the index.
    CQelSLEventGenerator::DojoEventNotify(8, 500, &theirs, far, nullptr);
    CQelSLEventGenerator::DojoEventNotify(8, 502, &unknown, far, nullptr);
    ASSERT_EQ(map.GetSeals().size(), 2u);
    // Entries are held through pointers, so these references follow later changes until the seals
    // are cleared at the end of the test.
    const auto& north = *map.GetSeals().at(500);
    EXPECT_EQ(north.iTeam, 0) << "the first message of an index holds";
    EXPECT_EQ(north.x, 20.0f);
    EXPECT_EQ(north.wstrName, L"Sello del norte");
    const auto& lost = *map.GetSeals().at(502);
    EXPECT_EQ(lost.iTeam, 1) << "an unknown state is taken as the second side's";
    EXPECT_EQ(lost.wstrName, L"Not exist sOBJECT_TBLDAT of index : 502");

    Refresh();
    EXPECT_TRUE(north.bDraw);
    EXPECT_FALSE(lost.bDraw) << "out of reach";
    map.OnMouseMove(0, north.sx, north.sy);
    ASSERT_EQ(map.GetHoverList().size(), 1u);
    EXPECT_EQ(map.GetHoverList().front().wstrText, L"Sello del norte");

    std::uint32_t index = 500;
    // The owner is written to the record and message 12 carries just the index, so the minimap
    // must read the new owner from there. The record is already changed when dojo 8's message
    // arrives, and the dojo number alone makes it ignored.
    scramble->mapSeal[500].byOwner = 2;
    CQelSLEventGenerator::DojoEventNotify(12, 8, &index, nullptr, nullptr);
    EXPECT_EQ(north.iTeam, 0) << "another dojo's scramble";
    CQelSLEventGenerator::DojoEventNotify(12, 9, &index, nullptr, nullptr);
    EXPECT_EQ(north.iTeam, 1) << "the seal changed hands";

    std::uint8_t red = 1, blue = 0;
    // Message 9 starts a signal with a colour, 1 for red, and message 10 ends it.
    CQelSLEventGenerator::DojoEventNotify(9, 77, &red, near, nullptr);
    ASSERT_EQ(map.GetSealNotifies().count(77), 1u);
    const auto& signal = *map.GetSealNotifies().at(77);
    EXPECT_TRUE(signal.bActive);
    EXPECT_TRUE(signal.bRed);
    Refresh();
    // A tenth of a second is taken from the 3 seconds of showing, while the 5 seconds of rest stay
    // whole until the showing is over.
    EXPECT_FLOAT_EQ(signal.fShowTime, 2.9f);
    EXPECT_FLOAT_EQ(signal.fPauseTime, 5.0f);
    CQelSLEventGenerator::DojoEventNotify(9, 77, &red, near, nullptr);
    EXPECT_FLOAT_EQ(signal.fShowTime, 2.9f) << "the same colour while it shows";
    CQelSLEventGenerator::DojoEventNotify(9, 77, &blue, near, nullptr);
    EXPECT_FALSE(signal.bRed);
    EXPECT_FLOAT_EQ(signal.fShowTime, 3.0f) << "the other colour restarts it";
    // The signal is switched off but keeps its entry, so the reference can still be read.
    CQelSLEventGenerator::DojoEventNotify(10, 77, nullptr, nullptr, nullptr);
    EXPECT_FALSE(signal.bActive);

    // Clears both lists, so north, lost and signal must not be used from here on.
    CQelSLEventGenerator::DojoStateNotify(9, 7, 0);
    EXPECT_TRUE(map.GetSeals().empty());
    EXPECT_TRUE(map.GetSealNotifies().empty());
}

} // namespace

namespace {

// The code of a system effect's name in the table the device's option names.
std::uint32_t SystemEffectCodeNamed(const char* name)
{
    // Tries the codes from 0 to 399 and returns the lowest whose name matches, or 0xFFFFFFFF when
    // none does.
    for (std::uint32_t code = 0; code < 400; ++code)
        if (std::strcmp(QelGetSystemEffectString(code), name) == 0)
            return code;
    return 0xFFFFFFFF;
}

} // namespace

// A monster that carries a wish-collectible item has its own mark only for an avatar whose power-reading
// device finds such items; without that device it is marked as a normal one, whatever its level.
TEST_F(MinimapTest, AWishgemCarrierHasItsOwnMarkOnlyForADeviceThatFindsIt)
{
    // Takes the name from the effect table instead of spelling it out, so the row written below
    // fits whatever code 320 is called.
    const std::string finds = QelGetSystemEffectString(320);
    ASSERT_NE(SystemEffectCodeNamed(finds.c_str()), 0xFFFFFFFFu);
    // The device is judged along a chain: item 4000 has option 700, which has effect 50, the
    // finding one; item 4001 leads through option 701 to effect 51, a heal.
    ASSERT_TRUE(dlgtest::WriteTable("CSystemEffectTable", "table_system_effect_data",
                                    {{"Tblidx", "Name"}, {{"50", finds}, {"51", "ACTIVE_DIRECT_HEAL"}}}));
    ASSERT_TRUE(dlgtest::WriteTable(
        "CItemTable", "table_item_data",
        {{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Durability", "Item_Option_Tblidx"},
         {{"4000", "1", "24", "5", "1", "30", "700"}, {"4001", "1", "24", "5", "1", "30", "701"}}}));
    ASSERT_TRUE(dlgtest::WriteTable("CItemOptionTable", "table_item_option_data",
                                    {{"Tblidx", "Validity_Able", "System_Effect_1"}, {{"700", "1", "50"}, {"701", "1", "51"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_SYSTEM_EFFECT, "table_system_effect_data"},
                                             {CTableContainer::TABLE_ITEM, "table_item_data"},
                                             {CTableContainer::TABLE_ITEM_OPTION, "table_item_option_data"}}));
    // Keeps the container that was in use, to put it back when the cases are done.
    CTableContainer* before = g_pTableContainer;
    g_pTableContainer = &tables;
    const struct {
        const char* what;
        std::uint32_t device;
        int type;
    } cases[] = {
        {"a device that finds them", 4000, 3},
        {"a device with another effect", 4001, 1},
        {"no device", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The items come with the avatar's creation data, so each case needs a new world. The map
        // is destroyed before the world it draws, then created again once the new one stands.
        map.Destroy();
        world.reset();
        world = std::make_unique<dlgtest::AvatarWorld>([&c](_SAvatarInfo& info) {
            // Drops any items the data came with, so the device below is the only one that can
            // count.
            info.wItemCount = 0;
            if (c.device == 0)
                return;
            sITEM_PROFILE device{};
            device.handle = 0x700;
            device.tblidx = c.device;
            device.byPlace = CONTAINER_TYPE_EQUIP;
            device.byPos = 5;
            device.byStackcount = 1;
            device.byCurDur = 30;
            std::memset(device.abyOptionSet, 0xFF, sizeof device.abyOptionSet);
            const auto bytes = QelItemProfileBytes(device);
            // Writes the profile as raw bytes into the first slot; the increment then makes the
            // count 1.
            std::copy(bytes.begin(), bytes.end(), info.abyItemPf[info.wItemCount++]);
        });
        ASSERT_TRUE(map.Create());
        map.Show(true);
        Logic_SetLevel(world->avatar, 10);
        sMOB_BRIEF brief{};
        // The brief names no table record; the carrier is known by its wishgem flag alone.
        brief.tblidx = 0xFFFFFFFF;
        brief.bHaveWishgem = 1;
        ASSERT_NE(CQelSLEventGenerator::SobMonsterCreate(4, 201, {10, 0, 0}, {0, 0, 1}, &brief, nullptr, 0), nullptr);
        // Ten levels above the avatar would make an ordinary monster strong, type 0. The cases
        // expect 3 or 1, which shows that the level has no say for a carrier.
        Logic_SetLevel(CQelSobManager::Find(201), 20);
        Refresh();
        ASSERT_EQ(map.GetMonsters().size(), 1u);
        EXPECT_EQ(map.GetMonsters().front().iType, c.type);
    }
    g_pTableContainer = before;
}
