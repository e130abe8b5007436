// The target panel: what it shows of each kind of target, with and without a
// power-reading device, and how a target comes and goes.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/SquareSideIcon.h"

#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/status/CTargetHpGui.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "gui/core/CGUIManager.h"
#include "shared/tables/ObjectTable.h"
#include "tests/VyrClient/Client/Main/ui/pvp/TournamentTeamsPayload.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/StatusScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Each test gets a new world and a new panel, drives them through the simulation's event
// generators, and then reads the result from the panel's own components. The tests call the panel
// directly only to show, hide or switch it.
class TargetPanelTest : public dlgtest::GuiFixture
{
protected:
    // The panel is created last, after the dialog files are written, the shared surface page is
    // added, and the texts and world are in place. A failed assertion leaves this method early,
    // but the framework still runs TearDown, so world may be null there.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WriteStatusSet("."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        LoadTexts({{"DST_STATUS_UNIDENTIFIED_NAME", L"Sin identificar"}, {"DST_STATUS_UNIDENTIFIED_LPEP", L"???"}});
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_TRUE(panel.Create());
    }
    // Reverses SetUp: the panel goes while the world and the base fixture's GUI still exist.
    // Resetting an empty world does nothing.
    void TearDown() override
    {
        panel.Destroy();
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // The cast is unchecked and the pointer is used at once, so name must be a component of the
    // panel that really is a static box.
    std::wstring Text(const char* name) { return static_cast<gui::CStaticBox*>(panel.GetComponent(name))->GetText(); }
    bool Visible(const char* name) { return panel.GetComponent(name)->IsVisible(); }
    gui::CProgressBar* Gauge() { return static_cast<gui::CProgressBar*>(panel.GetComponent("pgbTargetLpGauge")); }

    // Held by pointer because it can only be built after the base SetUp has run, whereas the panel
    // is a plain member that stays uncreated until Create.
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CTargetHpGui panel{"TargetHp"};
};

// Without a device a monster is unidentified but its gauge is true; the avatar shows its numbers, a
// maximum of 0 a percentage of 0.
TEST_F(TargetPanelTest, EachKindOfTargetShowsWhatTheAvatarMayKnow)
{
    struct Case {
        const char* what;
        bool monster;
        unsigned int lp, maxLp;
        const wchar_t* name; // null: the object's own
        const wchar_t* lpText;
        bool level;
        const wchar_t* levelText;
        bool grade;
    };
    // The percentage is points over maximum, so 40 of 100 reads 40%. The 0 of 0 row covers the
    // division that has no answer and must read 0%.
    const Case cases[] = {
        {"a monster without a device", true, 40, 100, L"Sin identificar", L"???", true, L"??", false},
        {"the avatar", false, 40, 100, nullptr, L"40 / 100  (40%)", false, L"", false},
        {"the avatar without a maximum", false, 0, 0, nullptr, L"0 / 0  (0%)", false, L"", false},
    };
    std::uint32_t serial = 0x300;
    for (const Case& c : cases) {
        // Rows that are not monsters target the avatar itself. A monster row creates its own
        // object under the next serial, so serials never collide within the loop.
        CQelSob* target = world->avatar;
        if (c.monster) {
            target = CQelSLEventGenerator::SobMonsterCreate(4, serial++, {0, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0);
            ASSERT_NE(target, nullptr) << c.what;
        }
        // Life is set before the object becomes the target, so the panel has to pick up the values
        // already there, with no later life update to help it.
        Logic_SetLp(target, c.lp, c.maxLp);
        CQelSLEventGenerator::SobTargetUpdate(target->GetSerialID(), 1);
        EXPECT_EQ(panel.GetTargetSerial(), target->GetSerialID()) << c.what;
        EXPECT_EQ(Text("sttNickName"), c.name ? std::wstring(c.name) : std::wstring(Logic_GetName(target))) << c.what;
        EXPECT_EQ(Text("sttTargetLp"), c.lpText) << c.what;
        // The gauge holds the true points even in the monster row, where the text beside it shows
        // only question marks.
        EXPECT_EQ(Gauge()->GetPos(), static_cast<int>(c.lp)) << c.what;
        EXPECT_EQ(Visible("pnlPlayerLevel"), c.level) << c.what;
        if (c.level) {
            EXPECT_EQ(Text("stPlayerLevel"), c.levelText) << c.what;
        }
        EXPECT_EQ(Visible("pnlMobGrade"), c.grade) << c.what;
        EXPECT_FALSE(Visible("btnMenuButton")) << c.what;
        // Going away clears the target.
        CQelSLEventGenerator::SobTargetUpdate(target->GetSerialID(), 0);
        // All bits set is the panel's value for no target. Checking it in each row also shows that
        // the next row starts from an empty panel.
        EXPECT_EQ(panel.GetTargetSerial(), 0xFFFFFFFFu) << c.what;
    }
}

// The gauge follows the target's life as its updates come; another object's update leaves it.
TEST_F(TargetPanelTest, TheGaugeFollowsTheTargetsLifeOnly)
{
    CQelSob* monster = CQelSLEventGenerator::SobMonsterCreate(4, 0x310, {0, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(monster, nullptr);
    Logic_SetLp(monster, 100, 100);
    CQelSLEventGenerator::SobTargetUpdate(monster->GetSerialID(), 1);
    ASSERT_EQ(Gauge()->GetPos(), 100);
    struct Step {
        bool own;
        unsigned int lp;
        int shown;
    };
    // The middle step gives the avatar 10 points and announces it, yet the gauge must stay at the
    // monster's 65. The last step then shows 30, so the panel still listens after ignoring a
    // stranger.
    for (const Step& s : {Step{true, 65, 65}, Step{false, 10, 65}, Step{true, 30, 30}}) {
        // The cast gives both branches of the conditional the same pointer type.
        CQelSob* who = s.own ? monster : static_cast<CQelSob*>(world->avatar);
        // Setting the life only changes the object; the update event that follows is what tells
        // the panel to look again.
        Logic_SetLp(who, s.lp, 100);
        CQelSLEventGenerator::SobInfoUpdate(who->GetSerialID(), 0x1, 0);
        EXPECT_EQ(Gauge()->GetPos(), s.shown) << s.lp;
    }
}

// The menu's invitation asks the server for a player who is not in the party yet, by its handle.
TEST_F(TargetPanelTest, TheMenusInvitationAsksForAPlayerOutsideTheParty)
{
    // The sender keeps each packet in memory, so the test can count and read what would have gone
    // to the server.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 0x320, {0, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0);
    CQelSob* monster = CQelSLEventGenerator::SobMonsterCreate(4, 0x321, {0, 0, 4}, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(monster, nullptr);
    struct Row {
        std::uint32_t serial;
        int work;
        bool asked;
    };
    // Only the first row may send. The others each change one thing: the object is a monster, the
    // serial belongs to no created object, or the menu entry is a different one.
    const Row rows[] = {{0x320, 13, true}, {0x321, 13, false}, {0x999, 13, false}, {0x320, 12, false}};
    for (const Row& r : rows) {
        sender.packets.clear();
        CVyrEventGenerator::IconPopupResult(r.serial, 25, 0, r.work);
        // This must stop the test on a mismatch, because the lines below index the first packet.
        ASSERT_EQ(sender.packets.size(), r.asked ? 1u : 0u) << r.serial << " " << r.work;
        if (r.asked) {
            EXPECT_EQ(sender.Opcode(0), 4070);
            ASSERT_EQ(sender.packets[0].size(), 24u);
            std::uint32_t asked = 0;
            // The handle starts two bytes into the packet, after the opcode. Copying it out avoids
            // reading a four-byte integer through a pointer that may not be aligned for it.
            std::memcpy(&asked, sender.packets[0].data() + 2, 4);
            EXPECT_EQ(asked, r.serial);
        }
    }
    // The generator is a local object, so the global pointer is cleared before it goes out of
    // scope.
    global->SetGamePacketGenerator(nullptr);
}

// The menu's duel and trade entries challenge or ask the panel's player by its handle while the
// world allows it; a running duel allows neither. A trade asked tells the player whom it asked.
TEST_F(TargetPanelTest, TheMenusDuelAndTradeEntriesAskTheServerForThePanelsPlayer)
{
    const CDisplayParser parser = LoadTexts({{"DST_TRADE_REQUEST_START", L"Pides comerciar a %s"}});
    // The notice needs an alarm entry under the same key as its text, since it is expected to
    // arrive as a message box event.
    ASSERT_TRUE(LoadAlarms(parser, {{"DST_TRADE_REQUEST_START", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}}}));
    std::vector<std::wstring> shown;
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    // The handler copies the text into a string of its own, so the record doesn't depend on the
    // event's data after the call. A null text is recorded as an empty string.
    boxes.onMessage = [&shown](RWS::CMsg& msg) {
        const auto& box = *static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
        shown.push_back(std::wstring(box.pwcText ? box.pwcText : L""));
    };
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    CQelWorldConcept concepts;
    // The serial has four different bytes, so the packet comparison also fixes their order:
    // 0x01020330 must appear as 30 03 02 01.
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 0x01020330, {0, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(player, nullptr);
    // The player has to be the panel's target before any menu result arrives, because these
    // entries take their handle from the panel.
    CQelSLEventGenerator::SobTargetUpdate(player->GetSerialID(), 1);
    ASSERT_EQ(panel.GetTargetSerial(), player->GetSerialID());
    const std::wstring name = Logic_GetName(player) ? Logic_GetName(player) : L"";

    struct Row {
        const char* what;
        int work;
        bool duel;
        std::vector<std::uint8_t> bytes; // empty: nothing sent
        bool told;
    };
    // The duel rows come last because the duel concept, once added, stays active for the rest of
    // the loop. The two requests differ only in their first byte, and only the trade request
    // produces a message.
    const Row rows[] = {
        {"the duel entry", 17, false, {0x02, 0x10, 0x30, 0x03, 0x02, 0x01}, false},
        {"the trade entry", 18, false, {0x07, 0x10, 0x30, 0x03, 0x02, 0x01}, true},
        {"the duel entry during a duel", 17, true, {}, false},
        {"the trade entry during a duel", 18, true, {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.duel && !concepts.IsActivePlayConcept(WORLD_PLAY_FREEBATTLE))
            concepts.AddWorldPlayConcept(WORLD_PLAY_FREEBATTLE);
        sender.packets.clear();
        shown.clear();
        // The result's own serial is not the one asked: the panel asks for its target.
        CVyrEventGenerator::IconPopupResult(0x999, 25, 0, r.work);
        if (r.bytes.empty()) {
            EXPECT_TRUE(sender.packets.empty());
        } else {
            ASSERT_EQ(sender.packets.size(), 1u);
            EXPECT_EQ(sender.packets[0], r.bytes);
        }
        // Comparing the whole list catches a missing message, an extra one and a wrong name alike.
        EXPECT_EQ(shown,
                  r.told ? std::vector<std::wstring>{L"Pides comerciar a " + name} : std::vector<std::wstring>{});
    }
    global->SetGamePacketGenerator(nullptr);
}

} // namespace

namespace {

// The panel is drawn at 1.7 times its layout: it stays centred at that size on the GUI manager's
// frames, and the target's own target stands past its drawn right edge.
TEST_F(TargetPanelTest, ThePanelIsDrawnLargerAndCentredAtItsDrawnSize)
{
    gui::CComponent* root = panel.GetRoot();
    EXPECT_FLOAT_EQ(root->m_fEscala, 1.7f);
    panel.Show(true);
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // An update has to run before the rectangle is read, since the panel is placed during the
    // manager's frames.
    guis->Update(0.1f);
    const CRectangle rect = root->GetScreenRect();
    // The screen rectangle keeps the unscaled width, so the drawn width is worked out here and cut
    // to a whole number. A layout 200 wide would be drawn 340 wide, and on a 1280 screen its left
    // edge would be at 470.
    const int drawn = static_cast<int>(1.7f * static_cast<float>(rect.GetWidth()));
    EXPECT_EQ(rect.left, (guis->GetGuiManager()->GetScreenRect().GetWidth() - drawn) / 2);
    const gui::CComponent* second = panel.GetComponent("pnlTargetIcon");
    EXPECT_EQ(second->GetScreenRect().left, rect.left + drawn + 10);
}

// A seal's owner text follows the dojo's notice for that seal while the scramble runs.
TEST_F(TargetPanelTest, ASealsOwnerTextFollowsTheDojosNotice)
{
    LoadTexts({{"DST_DOJO_SCRAMBLE_OUR_GUILD_SEAL", L"Nuestro"},
               {"DST_DOJO_SCRAMBLE_OTHER_GUILD_SEAL", L"Suyo"},
               {"DST_DOJO_SCRAMBLE_NO_OWNER_SEAL", L"De nadie"}});
    // This points into the avatar's dojo, so writing to it changes the very state the panel reads.
    sQelScrambleInfo* scramble = world->avatar->GetDojo()->GetScramble();
    scramble->uiAvatarTeam = 0;
    scramble->mapSeal[500].byOwner = 0;
    sOBJECT_TBLDAT record{};
    // The table index links the object to its entry in the seal map, which is also 500.
    record.tblidx = 500;
    record.dwFunction = 0x4000;
    CQelSobTriggerObjectAttr attr;
    attr.m_pTriggerObjTbl = &record;
    CQelSob seal;
    seal.SetClassID(23);
    seal.SetSerialID(0x320);
    seal.SetSobAttr(&attr);
    // The seal, its attribute and its record are all locals. The manager must know the seal for
    // its serial to be found, and must let go of it before the test returns.
    CQelSobManager::GetInstance()->AddObject(23, &seal);
    CQelSLEventGenerator::SobTargetUpdate(0x320, 1);
    ASSERT_EQ(panel.GetTargetSerial(), 0x320u);
    ASSERT_EQ(Text("sttJobName"), L"De nadie");

    CQelWorldConcept concepts;
    const struct {
        const char* what;
        bool scramble;
        std::uint8_t kind;
        std::uint32_t index;
        std::uint8_t owner;
        const wchar_t* text;
    } rows[] = {
        {"no scramble runs", false, 12, 500, 1, L"De nadie"},
        {"another seal", true, 12, 501, 1, L"De nadie"},
        {"another notice", true, 11, 500, 1, L"De nadie"},
        {"the seal taken by the avatar's side", true, 12, 500, 1, L"Nuestro"},
        {"the seal taken by the other side", true, 12, 500, 2, L"Suyo"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.scramble && !concepts.IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
            concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
        // The owner is stored before the notice is sent, because the notice carries only the
        // seal's index and the text has to come from the map.
        scramble->mapSeal[500].byOwner = r.owner;
        std::uint32_t index = r.index;
        CQelSLEventGenerator::DojoEventNotify(r.kind, 9, &index, nullptr, nullptr);
        EXPECT_EQ(Text("sttJobName"), r.text);
        scramble->mapSeal[500].byOwner = 0;
    }
    CQelSLEventGenerator::SobTargetUpdate(0x320, 0);
    CQelSobManager::GetInstance()->RemoveObject(23, &seal);
    seal.SetSobAttr(nullptr);
}

// A spectator of a running tournament match gets no target panel; a fighter of it does, and so does
// anyone once the match is over.
TEST_F(TargetPanelTest, ASpectatorOfARunningMatchIsRefusedThePanel)
{
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
    // The cast yields null if the controller is of another type, which the next assertion catches.
    auto* match = dynamic_cast<CQelWorldConceptQVT*>(concepts.GetWorldConceptController(WORLD_PLAY_TOLVAR));
    ASSERT_NE(match, nullptr);
    tourneytest::TeamsPayload payloads;
    const struct {
        const char* what;
        int state;
        std::uint32_t fighter;
        int answer;
    } rows[] = {
        {"a spectator, the match entered", 1, 0x901, -1},
        {"a spectator, the match running", 2, 0x901, -1},
        {"a spectator, the match over", 3, 0x901, 1},
        {"a fighter, the match running", 2, 70, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        match->ChangeQVTType(CQelWorldConceptQVT::MATCH_MINOR);
        auto info = payloads.Minor({{0, u"Azul", {{r.fighter, 0, u"Ana"}}}});
        match->EventHandler_MinorMatchTeamInfo(&info);
        match->ChangeState(r.state);
        // Hiding the panel first means its visibility afterwards comes from this row's switch, not
        // from an earlier row.
        panel.Show(false);
        EXPECT_EQ(panel.SwitchDialog(true), r.answer);
        EXPECT_EQ(panel.IsShow(), r.answer == 1);
    }
}

// The side icons stand at their fixed place, right to left from 345 short of the screen's right edge; a
// target the avatar takes opens the panel there only where the row leaves it room, and elsewhere the
// row stands right of it until the target goes.
TEST_F(TargetPanelTest, TheSideIconsMakeWayForTheOpenPanel)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/SideIcon.frm", 32, 32));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // Registering the panel lets the target event open and close it through the dialog manager, as
    // the checks on IsShow below require.
    CDialogManager::GetInstance()->RegistDialog(16, &panel, &CTargetHpGui::SwitchDialog);
    CQelSob* monster = CQelSLEventGenerator::SobMonsterCreate(4, 0x330, {0, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(monster, nullptr);
    const struct {
        const char* what;
        int width, height;
        int icons;
        bool moved;
    } rows[] = {
        {"two icons on a screen 1280 wide", 1280, 720, 2, false},
        {"three icons on a screen 1280 wide", 1280, 720, 3, true},
        {"two icons on a screen 1024 wide", 1024, 768, 2, true},
        {"one icon on a screen 1024 wide", 1024, 768, 1, true},
    };
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The client width and the GUI manager's size are set together so that both describe the
        // same screen.
        global->m_iClientWidth = r.width;
        guis->GetGuiManager()->SetSize(r.width, r.height);
        CSideIconGui column{"SideIconGui"};
        ASSERT_EQ(column.Create(), 1);
        std::vector<std::unique_ptr<dlgtest::SquareSideIcon>> icons;
        for (int i = 0; i < r.icons; ++i) {
            icons.push_back(std::make_unique<dlgtest::SquareSideIcon>(("Icon" + std::to_string(i)).c_str()));
            ASSERT_EQ(icons.back()->Create(), 1);
            // The column is given a raw pointer while the vector keeps ownership, so each icon
            // must be unregistered before it is destroyed.
            column.RegSideIcon(static_cast<eSideIconType>(i), icons.back().get());
        }
        column.RocateSideIcon();
        // Each icon takes 37 of width. The row fills from right to left, so the last icon
        // registered is the leftmost and its position stands for the whole row.
        const int leftmost = r.width - 345 - r.icons * 37;
        ASSERT_EQ(icons.back()->GetPosition().left, leftmost) << "the row's own place without a target";

        CQelSLEventGenerator::SobTargetUpdate(monster->GetSerialID(), 1);
        ASSERT_TRUE(panel.IsShow());
        guis->Update(0.1f);
        const CRectangle rect = panel.GetRoot()->GetScreenRect();
        // As the rectangle is unscaled, the right edge on screen is its left plus 1.7 times its
        // width.
        const int right = rect.left + static_cast<int>(1.7f * static_cast<float>(rect.GetWidth()));
        if (r.moved)
            EXPECT_EQ(icons.back()->GetPosition().left, right + 5) << "the row starts right of the panel";
        else
            EXPECT_EQ(icons.back()->GetPosition().left, leftmost) << "the row keeps its place";
        for (const auto& icon : icons) {
            EXPECT_GE(icon->GetPosition().left, right) << "no icon over the panel";
            EXPECT_LE(icon->GetPosition().right, r.width);
        }

        CQelSLEventGenerator::SobTargetUpdate(monster->GetSerialID(), 0);
        EXPECT_FALSE(panel.IsShow());
        EXPECT_EQ(icons.back()->GetPosition().left, leftmost) << "back in its place once the target went";
        for (int i = 0; i < r.icons; ++i)
            column.UnRegSideIcon(static_cast<eSideIconType>(i));
        for (auto& icon : icons) {
            icon->DestroyComponents();
            // The qualified name calls the base class's Destroy directly, without virtual
            // dispatch.
            icon->CQelPLGui::Destroy();
        }
        column.Destroy();
    }
    // The panel belongs to the fixture and outlives the manager, so it is unregistered before the
    // manager is destroyed.
    CDialogManager::GetInstance()->UnRegistDialog(16);
    CDialogManager::DestoryInstance();
}

} // namespace
