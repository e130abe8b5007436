// The party bar: the avatar's party state makes, stacks and removes the
// member gauges, and the members' LP values reach their own gauges.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/status/CPartyMemberGui.h"
#include "VyrClient/Client/Main/ui/status/CPartyMenu.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "gui/widgets/CButton.h"
#include "shared/tables/TableContainer.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/StatusScriptWriter.h"

namespace {

// Feeds party events from the simulation into a party menu and reads back what it shows, or what
// reaches a recording sender in place of a server. The setup writes the dialog scripts, builds the
// avatar's world, then the menu, and creates the party last, so a test starts with an open, named
// bar without members. Members then join by serial, where 70 is the avatar and 0x501 upwards are
// other players. Packet generators and table containers made inside a test are reached through
// shared pointers, which the test sets back to null at its end.
class PartyMenuTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WritePartyMember("."));
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WritePartyMenu("."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        menu = std::make_unique<CPartyMenu>("PartyMenuGui");
        ASSERT_TRUE(menu->Create());
        menu->SwitchDialog(true);
        // Sent once the menu exists and is open, so that its handling of the event fills the name
        // which the first test reads.
        CQelSLEventGenerator::PartyCreate(L"Vyr");
    }
    void TearDown() override
    {
        // The menu goes before the world, the reverse of the setup. Both resets also work after an
        // assertion has ended the setup early, because resetting an empty unique_ptr does nothing.
        menu.reset();
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    static void Join(std::uint32_t serial, const wchar_t* name, int lp, int maxLp)
    {
        // The pair 1, 1 after 50, 100 is the world's table index and world id, as the lambda in
        // the far-away test names them. Members joined here therefore stand in one and the same
        // world.
        CQelSLEventGenerator::PartyMemberAdd(serial, name, 0, 1, 8, lp, maxLp, 50, 100, 1, 1, 0, 0, 0);
    }
    // The gauge's position is the LP value itself and not a percentage: 120 of 300 reads 120, not
    // 40.
    static int Pos(const CPartyMemberGui* gauge) { return gauge->GetLpGauge()->GetPos(); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CPartyMenu> menu;
};

TEST_F(PartyMenuTest, MembersComeAndGoWithTheirGaugesStacked)
{
    EXPECT_EQ(menu->GetPartyNameBox()->GetText(), L"Vyr");
    EXPECT_TRUE(menu->GetPartyNameBox()->IsVisible());
    Join(70, L"Me", 100, 100); // the avatar itself gets no gauge
    Join(0x501, L"Bea", 300, 300);
    Join(0x502, L"Bo", 120, 300);
    ASSERT_EQ(menu->GetMembers().size(), 2u);
    // Both pointers are used across the LP steps below, which is valid while their members stay.
    // Once Bea has left, hers is not touched again and Bo is looked up anew by serial.
    CPartyMemberGui* bea = menu->FindMember(0x501);
    CPartyMemberGui* bo = menu->FindMember(0x502);
    ASSERT_NE(bea, nullptr);
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->GetNameBox()->GetText(), L"Bo");
    EXPECT_EQ(Pos(bea), 300);
    EXPECT_EQ(Pos(bo), 120);
    // Rows are stacked by the gauge's own height plus the gap, so the check holds for whatever
    // height the script gives.
    const int stride = bea->GetHeight() + CPartyMenu::kRowGap;
    EXPECT_EQ(bo->GetPosition().top - bea->GetPosition().top, stride);

    // The members' LP values reach their own gauges only.
    struct Step {
        std::uint32_t serial;
        std::uint32_t lp;
        int bea, bo;
    };
    // Starting from 300 and 120, the steps run on from one another: Bo drops to 60, Bea to 10,
    // serial 0x503 belongs to no member and changes neither gauge, and Bea's 0 empties her gauge
    // without removing it.
    const Step steps[] = {{0x502, 60, 300, 60}, {0x501, 10, 10, 60}, {0x503, 1, 10, 60}, {0x501, 0, 0, 60}};
    for (const Step& s : steps) {
        CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_LP, s.serial, s.lp, 300);
        EXPECT_EQ(Pos(bea), s.bea) << s.serial << " " << s.lp;
        EXPECT_EQ(Pos(bo), s.bo) << s.serial << " " << s.lp;
    }

    // Bea leaves: Bo moves up to her row.
    const int beaTop = bea->GetPosition().top;
    CQelSLEventGenerator::PartyMemberDel(0x501);
    ASSERT_EQ(menu->GetMembers().size(), 1u);
    EXPECT_EQ(menu->FindMember(0x501), nullptr);
    EXPECT_EQ(menu->FindMember(0x502)->GetPosition().top, beaTop);

    // Closing hides the gauges; leaving the party removes them and the name.
    menu->SwitchDialog(false);
    // The member is still found after closing, so the gauge is hidden and not destroyed, and
    // reopening shows it without a new join.
    EXPECT_FALSE(menu->FindMember(0x502)->IsShow());
    menu->SwitchDialog(true);
    EXPECT_TRUE(menu->FindMember(0x502)->IsShow());
    CQelSLEventGenerator::PartyDisband();
    EXPECT_TRUE(menu->GetMembers().empty());
    EXPECT_FALSE(menu->GetPartyNameBox()->IsVisible());
}

TEST_F(PartyMenuTest, ASixthGaugeIsNeverMade)
{
    // Both ends count, which makes six joins, none of them the avatar's serial 70. The newcomer
    // past the limit gets no gauge and does not push out an older one.
    for (std::uint32_t serial = 0x501; serial <= 0x506; ++serial)
        Join(serial, L"M", 100, 100);
    EXPECT_EQ(menu->GetMembers().size(), static_cast<std::size_t>(CPartyMenu::kMaxMembers));
    EXPECT_EQ(menu->FindMember(0x506), nullptr);
}

// The dungeon entries of the party's popup ask the server as the leader chose; only the leader asks.
TEST_F(PartyMenuTest, TheDungeonEntriesSendTheLeadersChoice)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // The generator writes into the recording sender, so what the popup sends can be compared byte
    // by byte.
    global->SetGamePacketGenerator(&game);
    CQelParty* party = world->avatar->GetParty();
    struct Row {
        const char* what;
        bool leader;
        int work;
        std::vector<std::uint8_t> bytes; // empty: nothing sent
    };
    // The first two bytes are the opcode, low byte first: 0x59, 0x10 is 0x1059. Normal and hard
    // share 0x1058 and differ in the four-byte value behind it, 0 or 1. Entry 44 sends nothing
    // even for the leader.
    const Row rows[] = {
        {"reset the dungeon", true, 41, {0x59, 0x10}}, {"normal", true, 42, {0x58, 0x10, 0, 0, 0, 0}},
        {"hard", true, 43, {0x58, 0x10, 1, 0, 0, 0}},  {"another entry", true, 44, {}},
        {"a member who does not lead", false, 41, {}}, {"a member who does not lead, hard", false, 43, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Leadership is decided by comparing handles, so naming 0x501 is enough to make the avatar
        // a plain member; nobody has to join for it.
        party->SetLeaderHandle(r.leader ? world->avatar->GetSerialID() : 0x501);
        // Emptied per row, so that the count below is this row's alone.
        sender.packets.clear();
        CVyrEventGenerator::IconPopupResult(0xFFFFFFFF, 30, 0, r.work);
        if (r.bytes.empty()) {
            EXPECT_TRUE(sender.packets.empty());
        } else {
            ASSERT_EQ(sender.packets.size(), 1u);
            EXPECT_EQ(sender.packets[0], r.bytes);
        }
    }
    // The generator lives on this test's stack and must not be reached through the pointer once
    // the test has returned.
    global->SetGamePacketGenerator(nullptr);
}

// The invite entry asks the server for the avatar's target, when there is one and the avatar leads.
TEST_F(PartyMenuTest, TheInviteEntryAsksTheServerForTheTarget)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    CQelParty* party = world->avatar->GetParty();
    // The handle 0x0A0B0C0D travels low byte first, as 0D 0C 0B 0A, behind the opcode 0x0FE6,
    // which is 4070. The value 0xFFFFFFFF stands for no target.
    const struct {
        const char* what;
        bool leader;
        std::uint32_t target;
        std::vector<std::uint8_t> bytes; // empty: nothing sent
    } rows[] = {
        {"the leader with a target", true, 0x0A0B0C0D, {0xE6, 0x0F, 0x0D, 0x0C, 0x0B, 0x0A}},
        {"the leader without a target", true, 0xFFFFFFFF, {}},
        {"a member who does not lead", false, 0x0A0B0C0D, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        party->SetLeaderHandle(r.leader ? world->avatar->GetSerialID() : 0x501);
        world->avatar->SetTargetID(r.target);
        sender.packets.clear();
        CVyrEventGenerator::IconPopupResult(0xFFFFFFFF, 26, 0, 13);
        if (r.bytes.empty()) {
            EXPECT_TRUE(sender.packets.empty());
        } else {
            ASSERT_EQ(sender.packets.size(), 1u);
            EXPECT_EQ(sender.Opcode(0), 4070);
            // The size is checked first because the next line copies six bytes from the start. The
            // packet may be longer; what follows the handle is not compared.
            ASSERT_GE(sender.packets[0].size(), r.bytes.size());
            EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin(), sender.packets[0].begin() + 6), r.bytes)
                << "the opcode and the target's handle";
        }
    }
    world->avatar->SetTargetID(0xFFFFFFFF);
    global->SetGamePacketGenerator(nullptr);
}

// A time-machine run locks the member menu and says why on its tooltip; the party dungeon and the
// dojo scramble leave it open, and so does a run not started or over.
TEST_F(PartyMenuTest, ARunningFirstGradeConceptLocksTheMemberMenu)
{
    // The two texts differ, so the tooltip alone tells whether the menu shows its usual name or
    // the reason for the lock.
    LoadTexts({{"DST_PARTYGUI_MEMBER", L"Miembros"}, {"DST_WORLD_CONCEPT_VUR", L"No durante la carrera"}});
    CQelWorldConcept concepts;
    // The cast gives null both for a missing component and for one that is no button, and the
    // assertion below catches either.
    gui::CButton* member = dynamic_cast<gui::CButton*>(menu->GetComponent("btnMainMenu"));
    ASSERT_NE(member, nullptr);
    const std::wstring open = L"Miembros";
    const struct {
        const char* what;
        EWorldPlayConcept playConcept;
        int state;
        bool locked;
    } rows[] = {
        {"a time-machine run", WORLD_PLAY_TIME_MACHINE, 1, true},
        {"a time-machine run not started", WORLD_PLAY_TIME_MACHINE, 0, false},
        {"a time-machine run over", WORLD_PLAY_TIME_MACHINE, 3, false},
        {"the party dungeon", WORLD_PLAY_PARTY_DUNGEON, 1, false},
        {"the dojo scramble", WORLD_PLAY_DOJO_SCRAMBLE, 1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        concepts.AddWorldPlayConcept(r.playConcept);
        ASSERT_NE(concepts.GetWorldConceptController(r.playConcept), nullptr);
        concepts.GetWorldConceptController(r.playConcept)->ChangeState(r.state);
        EXPECT_EQ(member->IsClickEnable() == 0, r.locked);
        EXPECT_EQ(member->GetToolTip(), r.locked ? L"No durante la carrera" : open);
        // In the first row the run is still in state 1 when its concept is deleted, so the
        // deletion itself has to unlock the button and restore the tooltip.
        concepts.DeleteGradeWorldPlayConcept(r.playConcept);
        EXPECT_NE(member->IsClickEnable(), 0) << "the concept gone";
        EXPECT_EQ(member->GetToolTip(), open);
    }
}

// Every ten seconds of the party's frames the gauges of members across a dynamic world are marked far away.
TEST_F(PartyMenuTest, MembersAcrossADynamicWorldAreMarkedFarAwayEveryTenSeconds)
{
    // By their Dynamic_Able column, worlds 2 and 4 are dynamic, 1 and 3 static.
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "Dynamic_Able"},
                                     {{"1", "field", "0"}, {"2", "cave", "1"}, {"3", "town", "0"}, {"4", "arena", "1"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_WORLD, "table_world_data"}}));
    g_pTableContainer = &tables;
    // Unlike Join, this lets the caller place a member in a world of its own.
    const auto join = [](std::uint32_t serial, std::uint32_t worldTbl, std::uint32_t worldId) {
        CQelSLEventGenerator::PartyMemberAdd(serial, L"M", 0, 1, 8, 100, 100, 50, 100, worldTbl, worldId, 0, 0, 0);
    };
    join(70, 1, 1);
    join(0x501, 2, 20); // a dynamic world
    join(0x502, 3, 30); // another static world
    join(0x503, 1, 1);  // beside the avatar
    // With the avatar in static world 1, just 0x501 in dynamic world 2 is far; 0x502 is elsewhere
    // too, but both worlds are static. With the avatar in dynamic world 4, 0x502 becomes far as
    // well. 0x503 stays near although its table index 1 is not 4: just the index is switched here,
    // and its world id is still the one the avatar joined with.
    const struct {
        const char* what;
        std::uint32_t activeWorld;
        bool far[3];
    } rows[] = {
        {"the avatar in a static world", 1, {true, false, false}},
        {"the avatar in a dynamic world", 4, {true, true, false}},
    };
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = r.activeWorld;
        // Marks left by the row before are cleared, so that a mark seen later comes from this
        // row's ten seconds.
        for (const auto& gauge : menu->GetMembers())
            gauge->SetOtherWorld(0);
        // Nine seconds stay short of the interval and one more completes it. The second row passes
        // the same check, so the count has to start again after the first ten seconds.
        guis->Update(9.0f);
        for (const auto& gauge : menu->GetMembers())
            EXPECT_EQ(gauge->GetState() & CPartyMemberGui::STATE_FAR, 0) << "not yet ten seconds";
        guis->Update(1.0f);
        for (std::uint32_t i = 0; i < 3; ++i) {
            CPartyMemberGui* gauge = menu->FindMember(0x501 + i);
            ASSERT_NE(gauge, nullptr);
            EXPECT_EQ((gauge->GetState() & CPartyMemberGui::STATE_FAR) != 0, r.far[i]) << i;
        }
    }
    g_pTableContainer = nullptr;
}

// A low member's warning pulses once per frame of the GUI manager, at the frame's own pace.
TEST_F(PartyMenuTest, AMembersWarningPulsesOncePerFrame)
{
    Join(70, L"Me", 100, 100);
    Join(0x501, L"Bea", 20, 100);
    CPartyMemberGui* bea = menu->FindMember(0x501);
    ASSERT_NE(bea, nullptr);
    ASSERT_TRUE(bea->IsWarning());
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // A frame of no length runs first, so the starting value is taken after the manager has
    // updated the gauge but before time has passed.
    guis->Update(0.0f);
    const float start = bea->GetCurEmergencyPulse();
    // The steps are totals: three frames of 0.1 bring 0.1, 0.2 and 0.3 above the start. A gauge
    // updated twice in a frame would already stand at 0.2 after the first. The tolerance takes up
    // the rounding of the added floats.
    for (const float step : {0.1f, 0.2f, 0.3f}) {
        guis->Update(0.1f);
        EXPECT_NEAR(bea->GetCurEmergencyPulse(), start + step, 1e-4f);
    }
}

} // namespace
