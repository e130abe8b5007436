// The portal dialog: which registered points a portal reaches and at what
// cost on each land, the registered list, and the registration replies.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "gui/core/CKey.h"
#include "shared/tables/NPCTable.h"

#include "VyrClient/Client/Main/ui/options/CPortalGui.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "shared/tables/PortalTable.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "tools/netpeer/TravelPackets.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

#include <algorithm>
#include <memory>

namespace {

// Builds a portal record by hand, with destinations and costs at matching positions. Unused
// positions hold 0xFF, the mark for "no destination"; left at zero they would look like entries
// for a portal 0. The list must not be longer than the record's arrays, as nothing checks it here.
sPORTAL_TBLDAT Portal(std::uint32_t index, std::uint32_t world, std::vector<std::pair<std::uint8_t, std::uint32_t>> to)
{
    sPORTAL_TBLDAT p{};
    p.tblidx = index;
    p.worldId = world;
    std::fill(std::begin(p.aPoint), std::end(p.aPoint), std::uint8_t{0xFF});
    for (std::size_t i = 0; i < to.size(); ++i) {
        p.aPoint[i] = to[i].first;
        p.adwPointKolda[i] = to[i].second;
    }
    return p;
}

TEST(PortalPoints, DestinationsByPosition)
{
    // Point 4 is listed twice, at positions 0 and 2 with different costs; the first one must win,
    // so the answer is 0. Portal 1 is the record's own index and not one of its destinations,
    // hence -1, the same answer as for a null record.
    const sPORTAL_TBLDAT from = Portal(1, 1, {{4, 100}, {7, 250}, {4, 999}});
    const struct {
        std::uint32_t point;
        int at;
    } rows[] = {{4, 0}, {7, 1}, {9, -1}, {1, -1}};
    for (const auto& row : rows)
        EXPECT_EQ(Vyr_PortalPointIndex(&from, row.point), row.at) << row.point;
    EXPECT_EQ(Vyr_PortalPointIndex(nullptr, 4), -1);
}

TEST(PortalPoints, StatesAndCostsByLand)
{
    // Portal 1 (main world) reaches 2 (a camp), 3 (a town, unregistered) and 5 (a town of the other land);
    // 6 is registered but not reached.
    const sPORTAL_TBLDAT from = Portal(1, 1, {{2, 300}, {3, 50}, {5, 1200}});
    const struct {
        std::uint32_t index, world;
        bool camp, registered;
    } points[] = {
        {1, 1, false, true}, {2, 1, true, true}, {3, 1, false, false}, {5, 14, false, true}, {6, 1, false, true}};
    // The map is ordered by index, so the loop further down meets the points as 1, 2, 3, 5, 6, the
    // order of the expected lists. It holds plain pointers; the vector beside it owns the records,
    // and their addresses stay valid while it grows.
    std::map<std::uint32_t, SPortalInfo*> map;
    std::vector<std::unique_ptr<SPortalInfo>> owned;
    for (const auto& p : points) {
        owned.push_back(std::make_unique<SPortalInfo>());
        SPortalInfo& info = *owned.back();
        info.uiPortalIndex = p.index;
        info.uiWorld = p.world;
        info.bCamp = p.camp;
        info.bRegistered = p.registered;
        map[p.index] = &info;
    }
    // Cost and visibility are worked out separately. Point 5 has its cost of 1200 even on map 0,
    // where it is hidden because it lies in world 14. Point 3 is listed for 50 but not registered,
    // so its cost is 0; point 6 is registered but not listed, so it is 0 too.
    const struct {
        int shownMap;
        std::vector<std::pair<std::int32_t, std::uint32_t>> expected; // state and cost of 1, 2, 3, 5, 6
    } rows[] = {
        {0,
         {{PORTAL_ICON_START, 0},
          {PORTAL_ICON_CAMP, 300},
          {PORTAL_ICON_HIDDEN, 0},
          {PORTAL_ICON_HIDDEN, 1200},
          {PORTAL_ICON_HIDDEN, 0}}},
        {1,
         {{PORTAL_ICON_HIDDEN, 0},
          {PORTAL_ICON_HIDDEN, 300},
          {PORTAL_ICON_HIDDEN, 0},
          {PORTAL_ICON_TOWN, 1200},
          {PORTAL_ICON_HIDDEN, 0}}},
    };
    for (const auto& row : rows) {
        // Both rows run over the same records, so the second call must overwrite every state the
        // first one set: the start and the camp shown on map 0 have to be hidden again on map 1.
        Vyr_PortalIconStates(map, &from, 1, row.shownMap);
        std::vector<std::pair<std::int32_t, std::uint32_t>> got;
        for (const auto& [index, info] : map)
            got.emplace_back(info->iIconState, info->uiCost);
        EXPECT_EQ(got, row.expected) << "map " << row.shownMap;
    }
    // Without the current portal's record only nothing but the start could show.
    Vyr_PortalIconStates(map, nullptr, 1, 0);
    EXPECT_EQ(map[1]->iIconState, PORTAL_ICON_START);
    EXPECT_EQ(map[2]->iIconState, PORTAL_ICON_HIDDEN);
}

TEST(PortalPoints, TheRegisteredList)
{
    std::uint8_t list[5];
    std::fill(std::begin(list), std::end(list), std::uint8_t{0xFF});
    // The second 3 is a duplicate and takes no place. That leaves 3, 7, 9, 11 and 12 for the five
    // places, so 13 meets a full list and is dropped instead of replacing an entry or being
    // written past the end.
    for (std::uint8_t portal : {3, 7, 3, 9, 11, 12, 13})
        Vyr_AddRegisteredPortal(list, 5, portal);
    const std::uint8_t expected[5] = {3, 7, 9, 11, 12};
    EXPECT_TRUE(std::equal(std::begin(list), std::end(list), std::begin(expected))) << "a full list stays";
    EXPECT_TRUE(Vyr_PortalRegistered(list, 5, 11));
    EXPECT_FALSE(Vyr_PortalRegistered(list, 5, 13));
    const std::uint8_t ended[4] = {4, 0xFF, 6, 0xFF};
    EXPECT_FALSE(Vyr_PortalRegistered(ended, 4, 6)) << "the list ends at its first 0xFF";
}

// The dialog on its own: no portal table, no avatar and no NPC are set up here. It covers what the
// dialog must withstand before the game data is there.
class PortalDialogTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        portal = new CPortalGui("PortalGui");
        ASSERT_EQ(portal->Create(), 1);
        // The dialog is handed to the GUI manager. The fixture keeps a plain pointer for the
        // checks and deletes nothing itself.
        CQelPLGuiManager::GetInstance()->AddGui(portal);
    }
    CPortalGui* portal = nullptr;
};

TEST_F(PortalDialogTest, ItStartsHiddenWithNoPointsWithoutItsTable)
{
    ASSERT_EQ(portal->GetRoot(), portal->GetComponent("dlgMain"));
    EXPECT_FALSE(portal->IsShow());
    EXPECT_TRUE(portal->Points().empty());
    EXPECT_EQ(portal->FindPointIndex(1, 2), -1);
    // A registration result for a portal the table does not hold changes nothing.
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    // Raises the result event directly, as if the server had agreed. With no points loaded, portal
    // 6 cannot be found, and the handler must leave without a message box.
    CQelSLEventGenerator::PortalAddRes(6);
    EXPECT_EQ(boxes.Count(g_EventMsgBoxShow), 0);
    // The server's portal reply closes it and leaves the facing to the move.
    EXPECT_EQ(portal->SwitchDialog(true), 1);
    EXPECT_TRUE(portal->IsShow());
    EXPECT_EQ(portal->SwitchDialog(false), 1);
    EXPECT_FALSE(portal->IsShow());
}

// Portal 1 of the main world reaches the camp 2 for 300 and the town 5 of the other land for 1200; portal 3
// is not registered yet. The NPC 0x90 stands for portal 1, the NPC 0x91 for portal 3.
class PortalFlowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The question has two text places, the first for the cost and the second for the name.
        // The message box definition is loaded with the parser that holds this text, so the texts
        // come first.
        const CDisplayParser parser = LoadTexts({{"DST_PORTAL_CONFIRM", L"%s por %s"}});
        LoadAlarms(parser, {{"DST_PORTAL_CONFIRM", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}}});
        // Grade 1 marks portal 2 as the camp, the others are towns. World 14 puts portal 5 on the
        // other land. Portal 1 lists 2 and 5 but not 3, so 3 is hidden from it on two counts: it
        // is neither reached nor registered. Map_X and Map_Y are the places at which the tests put
        // the pointer.
        ASSERT_TRUE(testtables::WriteTable(
            "CPortalTable", "table_portal_data",
            {{"Tblidx", "World", "Grade", "Map_X", "Map_Y", "Point_1", "Kelto_1", "Point_2", "Kelto_2"},
             {{"1", "1", "0", "100", "120", "2", "300", "5", "1200"},
              {"2", "1", "1", "200", "150", "1", "300", "@", "@"},
              {"3", "1", "0", "300", "300", "1", "10", "@", "@"},
              {"5", "14", "0", "250", "260", "1", "1200", "@", "@"}}}));
        ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_PORTAL, "table_portal_data"}}));
        // The tables are put in use before the avatar, the NPCs and the dialog are made: the
        // dialog has its points from this table once Create has run, and without it the list stays
        // empty, as the test above shows.
        inUse = std::make_unique<sltest::TablesInUse>(tables);
        // The avatar knows portals 1, 2 and 5, and 0xFF ends the list behind them. Index 3 is
        // therefore the first free place, where a newly registered portal has to land.
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
            std::fill(std::begin(info.abyRegisteredPortal), std::end(info.abyRegisteredPortal), std::uint8_t{0xFF});
            info.abyRegisteredPortal[0] = 1;
            info.abyRegisteredPortal[1] = 2;
            info.abyRegisteredPortal[2] = 5;
        });
        global->SetGamePacketGenerator(&game);
        // The NPC's record names its portal through contentsTblidx. The records are members of the
        // fixture, since their addresses are given to NPCs that exist for the whole test.
        here.contentsTblidx = 1;
        unregistered.contentsTblidx = 3;
        for (auto [serial, record] : {std::pair{0x90u, &here}, std::pair{0x91u, &unregistered}}) {
            CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, serial, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
            static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(record);
        }
        portal = new CPortalGui("PortalGui");
        ASSERT_EQ(portal->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(portal);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the avatar's world goes while the tables are still
        // in use, and both go before the base class takes the GUI down.
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        inUse.reset();
        GuiFixture::TearDown();
    }
    std::vector<std::int32_t> States() const
    {
        // The states come in the order in which the dialog keeps its points; the expected lists in
        // the tests count on 1, 2, 3, 5.
        std::vector<std::int32_t> states;
        for (const auto& [index, info] : portal->Points())
            states.push_back(info->iIconState);
        return states;
    }
    // Declared ahead of the object that puts them in use, so the tables are destroyed after it.
    CTableContainer tables;
    std::unique_ptr<sltest::TablesInUse> inUse;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    sNPC_TBLDAT here{}, unregistered{};
    CPortalGui* portal = nullptr;
};

TEST_F(PortalFlowTest, TheNpcsPortalShowsItsReachablePointsOnEachLand)
{
    // Opening the NPC's dialog comes before showing the window: it tells the portal dialog which
    // NPC was addressed, and from that NPC's record follows the current portal, the start of every
    // route and cost.
    CVyrEventGenerator::NPCDialogOpen(0x90, CPortalGui::kDialogId);
    EXPECT_EQ(portal->CurrentPortal(), 1u);
    ASSERT_EQ(portal->SwitchDialog(true), 1);
    // 1 the start, 2 a camp, 3 unregistered, 5 on the other land.
    const std::vector<std::int32_t> mainWorld{PORTAL_ICON_START, PORTAL_ICON_CAMP, PORTAL_ICON_HIDDEN,
                                              PORTAL_ICON_HIDDEN};
    EXPECT_EQ(States(), mainWorld);
    EXPECT_EQ(portal->Points().at(5)->uiCost, 1200u) << "computed while hidden";
    // The argument is the land to show, 0 for the main world and 1 for the other one. Changing it
    // works out all states again; going back to 0 has to give exactly the first picture.
    portal->OnSearchWorldSelect(1);
    const std::vector<std::int32_t> otherLand{PORTAL_ICON_HIDDEN, PORTAL_ICON_HIDDEN, PORTAL_ICON_HIDDEN,
                                              PORTAL_ICON_TOWN};
    EXPECT_EQ(States(), otherLand);
    portal->OnSearchWorldSelect(0);
    EXPECT_EQ(States(), mainWorld);
}

TEST_F(PortalFlowTest, AChosenPointAsksWithItsCostAndTheNpcAndPlace)
{
    CVyrEventGenerator::NPCDialogOpen(0x90, CPortalGui::kDialogId);
    ASSERT_EQ(portal->SwitchDialog(true), 1);
    std::vector<std::pair<std::string, std::wstring>> shown;
    std::vector<std::vector<std::uint8_t>> data;
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    // Key, text and key data are copied while the message is being delivered, so the checks do not
    // depend on how long the sender keeps its buffers.
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* show = static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
        shown.emplace_back(show->pcKey, show->pwcText);
        data.emplace_back(show->pData->acKeyData, show->pData->acKeyData + 5);
    };
    // The start point focuses but cannot be chosen.
    portal->OnMouseMove(0, 100, 120);
    EXPECT_EQ(portal->HoveredPoint(), 1u);
    EXPECT_EQ(portal->Points().at(1)->iIconState, PORTAL_ICON_START_FOCUS);
    // Releasing the button chooses the hovered point. Here that is the portal the avatar stands
    // at, so no question may appear although the icon has its focus look.
    portal->OnMouseUp(CKey());
    EXPECT_TRUE(shown.empty());
    // Straight onto the camp: it focuses, the start goes back to its plain look.
    portal->OnMouseMove(0, 200, 150);
    EXPECT_EQ(portal->HoveredPoint(), 2u);
    EXPECT_EQ(portal->Points().at(2)->iIconState, PORTAL_ICON_CAMP_FOCUS);
    EXPECT_EQ(portal->Points().at(1)->iIconState, PORTAL_ICON_START);
    portal->OnMouseUp(CKey());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "DST_PORTAL_CONFIRM");
    // A search from the end limited to position 0 is a "starts with" test: the text must begin
    // with the cost. The name behind it is not checked, only printed on a failure.
    EXPECT_EQ(shown[0].second.rfind(L"300", 0), 0u)
        << "the cost first: " << std::string(shown[0].second.begin(), shown[0].second.end());
    // Four bytes of the NPC's serial, lowest first, so 0x90 gives 0x90, 0, 0, 0. Then one byte for
    // the destination: portal 2 is the first of portal 1's destinations 2 and 5, so it is position
    // 0 and not the portal's number.
    const std::vector<std::uint8_t> npcAndPlace{0x90, 0, 0, 0, 0};
    EXPECT_EQ(data[0], npcAndPlace) << "the NPC, then the camp's place among the destinations";
    // Off every icon nothing is hovered.
    portal->OnMouseMove(0, 10, 10);
    EXPECT_EQ(portal->HoveredPoint(), 0u);
    EXPECT_EQ(portal->Points().at(2)->iIconState, PORTAL_ICON_CAMP);
}

TEST_F(PortalFlowTest, ANewPortalIsRegisteredOnceTheServerAgrees)
{
    const struct {
        std::uint32_t npc;
        std::size_t sent;
    } rows[] = {{0x90, 0}, {0x91, 1}, {0x99, 0}};
    // NPC 0x90 stands for portal 1, which is already known, and 0x99 does not exist: neither may
    // send anything. Only 0x91 with the unregistered portal 3 leads to a packet. The recorder is
    // emptied for each row so the counts do not add up.
    for (const auto& row : rows) {
        sender.packets.clear();
        CQelSLEventGenerator::PortalAddReq(row.npc);
        EXPECT_EQ(sender.packets.size(), row.sent) << std::hex << row.npc;
    }
    // The request alone registers nothing; the result has to update two places together, the flag
    // on the dialog's point and the avatar's own list. The 0xFF behind the new entry shows that it
    // was added just once.
    CQelSLEventGenerator::PortalAddRes(3);
    EXPECT_TRUE(portal->Points().at(3)->bRegistered);
    const std::uint8_t* list = CQelSLGlobal::GetInstance()->GetAvatarInfo()->abyRegisteredPortal;
    EXPECT_EQ(list[3], 3) << "appended after the three known";
    EXPECT_EQ(list[4], 0xFF);
}

// The scene the NPC's effects go to: it keeps the name and place of each effect asked for and makes none.
class EffectScene : public CQelPLVisualManager
{
public:
    // Makes itself the active scene for as long as it lives, and the destructor withdraws it, so
    // no pointer to a dead scene stays behind. One object per case also gives every case an empty
    // list of effects.
    EffectScene() { CQelPLSceneManagerFactory::ActiveSceneManager(this); }
    ~EffectScene() override { CQelPLSceneManagerFactory::Forget(this); }
    CQelPLEntity* CreateEntity(EQelPLEntityType type, const char* name, const _SPLEntityCreateParam* param) override
    {
        // Coordinates are cut to whole numbers and the height is left out, so an NPC at {40, 0,
        // 70} gives "40,70"; a request without a position gives "?". The result is null, so the
        // code that asks for an effect has to cope with getting none.
        if (type == PLENTITY_EFFECT)
            effects.push_back(std::string(name ? name : "") + " at " +
                              (param && param->pPos ? std::to_string(static_cast<int>(param->pPos->x)) + "," +
                                                          std::to_string(static_cast<int>(param->pPos->z))
                                                    : std::string("?")));
        return nullptr;
    }
    std::vector<std::string> effects;
};

// The object packet raises the request for a portal NPC that comes near; the server's agreement plays the
// registration effect on that NPC, where it stands, while it is still there.
TEST_F(PortalFlowTest, TheServersAgreementPlaysTheEffectOnTheRegisteringNpc)
{
    struct Case {
        const char* what;
        std::uint16_t result;
        bool npcLeft;
        std::vector<std::string> effects;
    };
    // 500 is the result that means agreement. The third case separates the two outcomes: the
    // portal is registered even though the NPC has gone, but no effect may be asked for.
    const Case cases[] = {
        {"agreed", 500, false, {"GME_PORTAL_NPC_001 at 40,70"}},
        {"refused", 501, false, {}},
        {"agreed after the NPC left", 500, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectScene scene;
        // The serial is still taken by the NPC from SetUp or from the previous case. It is freed
        // first, and the new NPC gets a known place that the effect's text can be checked against.
        CQelSLEventGenerator::SobDelete(0x91);
        CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 0x91, {40, 0, 70}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        ASSERT_NE(npc, nullptr);
        static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&unregistered);
        // A case that was agreed leaves portal 3 registered, in the dialog and in the avatar's
        // list. Both are put back, because for a known portal no request is sent and the check for
        // one packet would fail.
        portal->Points().at(3)->bRegistered = false;
        std::fill(CQelSLGlobal::GetInstance()->GetAvatarInfo()->abyRegisteredPortal + 3,
                  std::end(CQelSLGlobal::GetInstance()->GetAvatarInfo()->abyRegisteredPortal), std::uint8_t{0xFF});
        sender.packets.clear();
        CQelSLEventGenerator::PortalAddReq(0x91);
        ASSERT_EQ(sender.packets.size(), 1u);
        // The NPC leaves between the request and the reply. The reply is built from a result and a
        // portal number and names no NPC, so the client has to find the NPC again when the answer
        // arrives and accept that it is gone.
        if (c.npcLeft)
            CQelSLEventGenerator::SobDelete(0x91);
        vyr::netpeer::Bytes reply = vyr::netpeer::PortalAddRes(c.result, 3);
        // Goes through the packet handler and not straight to the result event as the test above
        // does, so the result code takes part: with 501 the portal must stay unregistered.
        PacketHandler_GUPortalAddRes(reply.data(), static_cast<int>(reply.size()));
        EXPECT_EQ(scene.effects, c.effects);
        EXPECT_EQ(portal->Points().at(3)->bRegistered, c.result == 500);
    }
}

} // namespace

// The pointer on an icon shows the point's information window, the dialog its owner; off the icons, or
// once a destination is chosen, it goes.
TEST_F(PortalFlowTest, AnIconUnderThePointerShowsItsInformation)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    CVyrEventGenerator::NPCDialogOpen(0x90, CPortalGui::kDialogId);
    ASSERT_EQ(portal->SwitchDialog(true), 1);
    struct Case {
        int x, y;
        int owner, state;
        const char* what;
    };
    // The order matters: the last case leaves the camp's icon while its information is shown, so
    // it tests that the window is taken away and not merely that it was never there.
    const Case cases[] = {{100, 120, CPortalGui::kDialogId, CInfoWndManager::INFOWND_STATE_PORTAL, "the start"},
                          {200, 150, CPortalGui::kDialogId, CInfoWndManager::INFOWND_STATE_PORTAL, "the camp"},
                          {10, 10, CInfoWndManager::INFOWND_REQUEST_NONE, CInfoWndManager::INFOWND_STATE_NONE, "off"}};
    for (const Case& c : cases) {
        portal->OnMouseMove(0, c.x, c.y);
        EXPECT_EQ(info->GetRequestGui(), c.owner) << c.what;
        EXPECT_EQ(info->GetInfoWndState(), c.state) << c.what;
    }
    portal->OnMouseMove(0, 200, 150);
    portal->OnMouseUp(CKey());
    EXPECT_EQ(info->GetRequestGui(), CInfoWndManager::INFOWND_REQUEST_NONE) << "gone with the choice";
    // The pointer returns to the point that was just chosen. The window must appear again, so the
    // choice may not leave the dialog believing that this point is still being shown. This also
    // sets up the close that follows.
    portal->OnMouseMove(0, 200, 150);
    ASSERT_EQ(info->GetRequestGui(), CPortalGui::kDialogId);
    EXPECT_EQ(portal->SwitchDialog(false), 1);
    EXPECT_EQ(info->GetRequestGui(), CInfoWndManager::INFOWND_REQUEST_NONE) << "gone with the dialog";
    CInfoWndManager::DeleteInstance();
}

// Leaving the icons ends the hover only while the tooltip is the portal's own: another dialog's tooltip
// keeps the hovered point, so a press still chooses it.
TEST_F(PortalFlowTest, LeavingTheIconsKeepsTheHoverWhileAnotherDialogOwnsTheTooltip)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    CVyrEventGenerator::NPCDialogOpen(0x90, CPortalGui::kDialogId);
    ASSERT_EQ(portal->SwitchDialog(true), 1);
    struct Case {
        int owner;
        std::uint32_t hovered;
        const char* what;
    };
    // The value 96 serves as the id of some other dialog. In both cases the pointer goes to the
    // camp, point 2, and then off the icons; what differs is who owns the information window at
    // that moment.
    const Case cases[] = {{CPortalGui::kDialogId, 0u, "the portal's tooltip"}, {96, 2u, "another dialog's tooltip"}};
    for (const Case& c : cases) {
        portal->OnMouseMove(0, 200, 150);
        ASSERT_EQ(portal->HoveredPoint(), 2u) << c.what;
        // The takeover comes after the hover, since moving onto the icon makes the portal the
        // owner. The window's state stays the portal's, so the dialog has to decide by the owner
        // and not by the state.
        if (c.owner != CPortalGui::kDialogId)
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_PORTAL, 0, 0, nullptr, c.owner);
        portal->OnMouseMove(0, 10, 10);
        EXPECT_EQ(portal->HoveredPoint(), c.hovered) << c.what;
        // The portal may clear the request when it is its own; another dialog's must come through
        // the move untouched.
        EXPECT_EQ(info->GetRequestGui(), c.owner == CPortalGui::kDialogId ? CInfoWndManager::INFOWND_REQUEST_NONE
                                                                          : c.owner)
            << c.what;
        // Takes the information window down and clears its owner, so one case leaves nothing
        // behind for the next.
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
    }
    CInfoWndManager::DeleteInstance();
}
