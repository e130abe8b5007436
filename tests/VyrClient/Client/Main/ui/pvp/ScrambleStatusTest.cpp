// The dojo scramble's status side dialog: the game set makes it at the ready
// state of the avatar's scramble dojo and ends it at the normal state; each
// team's block by the avatar's side; the points notice read team 1 first; the
// seal panels by the seals' order; the battle's clock.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/support/BgraPng.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CResourceManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/pvp/CScrambleStatusGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "gui/widgets/CPanel.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include <filesystem>
#include <fstream>
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "tests/support/WrittenOnce.h"

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace scramblestatustest {

// Both dojos get a brief and a table row, so what sets 331 apart is that the scramble's default
// info names 330.
constexpr std::uint32_t kDojo = 330, kOtherDojo = 331;
constexpr std::uint32_t kAttGuild = 700, kDefGuild = 800; // team 0, team 1
// The tests' fixed present, in seconds. A state message's time is written from it: kNow + 754
// leaves 754 seconds.
constexpr std::int64_t kNow = 100000;

class ScrambleStatusTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The goal of 1000 becomes the upper end of the charge gauges' range, so a charge of 250
        // stands at a quarter.
        ASSERT_TRUE(dlgtest::WriteTable("CDojoTable", "table_dojo_data",
                                        {{"Tblidx", "Charge_Point_Goal"}, {{"330", "1000"}, {"331", "1000"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_DOJO, "table_dojo_data"}}));
        // The global is a bare pointer to tables the fixture owns, set before the world and the
        // dialogs that may look tables up, and cleared again in TearDown before the tables are
        // freed.
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        // With the clock held still, time passes in the dojo just by the seconds a test gives to
        // its Update, which makes the remaining time exact.
        Dojo().SetClock([] { return kNow; });
        for (std::uint32_t dojo : {kDojo, kOtherDojo}) {
            sVYR_DOJO_BRIEF brief{kDefGuild, dojo, 2, {}};
            CQelSLEventGenerator::DojoEvent(0, 0xFFFFFFFF, &brief, nullptr, nullptr);
        }
    }
    // Takes things down in the reverse of their making: the status first, while the world, the
    // dialog manager and the tables it uses are still there.
    void TearDown() override
    {
        if (status) {
            status->Destroy();
            status.reset();
        }
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    CQelDojo& Dojo() const { return *world->avatar->GetDojo(); }
    // Without a guild the avatar stands with the defence; in the offence's guild, with it.
    void Sides(bool avatarAttacks)
    {
        // Joining the offence's guild is not undone by a later call with false, so a test that
        // needs both sides has to take the defence first. The default info is the same either way;
        // the avatar's guild alone decides its side.
        if (avatarAttacks) {
            std::vector<std::uint8_t> info(1024, 0);
            std::memcpy(info.data(), &kAttGuild, sizeof kAttGuild);
            CQelSLEventGenerator::SLGuildEvent(0, 0xFFFFFFFF, info.data(), nullptr);
        }
        // With these bytes neither team has an emblem, which the emblem test relies on for its
        // starting point.
        const std::array<std::uint8_t, 6> emblem{255, 0, 255, 0, 255, 0};
        CQelSLEventGenerator::ScrambleDefaultInfo(kDojo, kDefGuild, kAttGuild, L"Defensores", L"Asaltantes",
                                                  emblem.data(), emblem.data());
    }
    // Adds one seal by its object index, with its owner and a zeroed position. The event gets the
    // addresses of locals, valid just for the call.
    void Seal(std::uint32_t object, std::uint8_t owner)
    {
        std::array<std::uint8_t, 8> at{};
        CQelSLEventGenerator::DojoEvent(8, object, &owner, at.data(), nullptr);
    }
    // Makes the dialog directly, without the game set. Destroy and reset the old status before
    // calling it again, since the assignment would delete the old one without its Destroy.
    CScrambleStatusGui& MakeStatus()
    {
        status = std::make_unique<CScrambleStatusGui>("CScrambleStatusGui");
        EXPECT_EQ(status->Create(), 1);
        return *status;
    }
    static std::wstring Text(gui::CStaticBox* box) { return box->GetText(); }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CScrambleStatusGui> status;
};

// One row is played after another on the same set, so each expects what the states before it left:
// state 6 keeps a status already made at state 5, but makes one itself when it comes first.
TEST_F(ScrambleStatusTest, TheGameSetMakesItAtTheScrambleDojosReadyStateAndEndsItAtTheNormalState)
{
    Sides(false);
    const SGameGuiRow* scrambleRow = nullptr;
    for (const SGameGuiRow& row : GameGuiEventRows())
        if (row.iStep == GAMEGUI_EVENT_SCRAMBLE_STATUS)
            scrambleRow = &row;
    ASSERT_NE(scrambleRow, nullptr) << "the game's event rows make the status";
    CDialogManager::DestoryInstance(); // the set makes its own
    CGameGuiGroup group({}, {}, std::span<const SGameGuiRow>(scrambleRow, 1));
    ASSERT_EQ(group.Create(), 1);
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    const struct {
        std::uint32_t dojo;
        std::uint8_t state;
        bool exists;
        const char* why;
    } rows[] = {
        {kDojo, 3, false, "standing by makes nothing"},
        {kOtherDojo, 5, false, "another dojo's ready state makes nothing"},
        {kDojo, 5, true, "the scramble dojo's ready state makes it"},
        {kDojo, 6, true, "the battle keeps the one made"},
        {kDojo, 0, false, "the normal state ends it"},
        {kDojo, 6, true, "a battle seen first makes it too"},
        {kDojo, 0, false, "and the normal state ends it again"},
    };
    CQelDojo& dojo = Dojo();
    for (const auto& row : rows) {
        // The scramble may be gone after a row with the normal state, its dojo id back at
        // 0xFFFFFFFF. The default info is then sent again, or the next battle would belong to no
        // scramble of the avatar's.
        if (row.state != 0 && dojo.GetScramble()->uiScrambleDojo == 0xFFFFFFFF)
            Sides(false);
        CQelSLEventGenerator::DojoState(row.dojo, row.state, kNow + 600);
        // The dialog is looked up by name anew in each row, because the set may have destroyed it
        // since the last one.
        auto* made = dynamic_cast<CScrambleStatusGui*>(bridge->FindPLGui("CScrambleStatusGui"));
        EXPECT_EQ(made != nullptr, row.exists) << row.why;
        if (made) {
            EXPECT_TRUE(CSideDialogManager::GetInstance()->IsOpenDialog(CScrambleStatusGui::kSideDialogId)) << row.why;
            EXPECT_TRUE(made->IsShow()) << row.why;
        }
    }
    group.Destroy();
}

// The status loads its own resource page with its surfaces and form, and
// lets it go with them.
TEST_F(ScrambleStatusTest, ItLoadsItsOwnResourcePage)
{
    Sides(false);
    gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
    // The count is taken first and compared by difference, as other pages may already be loaded.
    const std::size_t before = resources->GetPageCount();
    MakeStatus();
    EXPECT_EQ(resources->GetPageCount(), before + 1);
    status->Destroy();
    // Emptying the pointer keeps TearDown from destroying the status a second time.
    status.reset();
    EXPECT_EQ(resources->GetPageCount(), before);
}

TEST_F(ScrambleStatusTest, EachTeamsBlockStandsByTheAvatarsSideAndThePointsFillTheRightOne)
{
    // The record as the server sends it: the dojo, then each pair team 1's value first.
    std::array<std::uint8_t, 24> record{};
    std::memcpy(record.data(), &kDojo, 4);
    record[4] = 12;                                      // team 1's members
    record[5] = 21;                                      // team 0's
    record[6] = 1;                                       // team 1's seals
    record[7] = 3;                                       // team 0's
    const std::uint32_t values[] = {150, 420, 250, 700}; // points 1, 0, charge 1, 0
    // The four values fill bytes 8 to 23, the rest of the 24-byte record.
    std::memcpy(record.data() + 8, values, sizeof values);
    // The same record is read from both sides. For a defender the own block is team 1, with 12
    // members, 1 seal, 150 points and charge 250, and stands below at 221; for an attacker it is
    // team 0, with 21, 3, 420 and 700, and stands above at 49. The defence goes first because the
    // guild joined for the offence stays.
    const struct {
        bool attacks;
        int ownTop, otherTop;
        const wchar_t *ownName, *ownPeople, *ownSeals, *ownPoints;
        int ownCharge;
        const wchar_t *otherPeople, *otherPoints;
        int otherCharge;
    } rows[] = {
        {false, 221, 49, L"Defensores", L"12 / 30", L"1", L"150", 250, L"21 / 30", L"420", 700},
        {true, 49, 221, L"Asaltantes", L"21 / 30", L"3", L"420", 700, L"12 / 30", L"150", 250},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attacks ? "in the offence" : "in the defence");
        if (status) {
            status->Destroy();
            status.reset();
        }
        // Drops the scramble of the row before, so that the sides are worked out afresh with the
        // avatar's present guild.
        Dojo().ClearScrambleInfo();
        Sides(row.attacks);
        CQelSLEventGenerator::DojoState(kDojo, 6, kNow + 600);
        CScrambleStatusGui& dialog = MakeStatus();
        using S = CScrambleStatusGui;
        EXPECT_EQ(Text(dialog.GetGuildName(S::OWN)), row.ownName);
        EXPECT_EQ(dialog.GetGuildName(S::OWN)->GetPosition().top, row.ownTop) << "team 0 always above";
        EXPECT_EQ(dialog.GetGuildName(S::OTHER)->GetPosition().top, row.otherTop);
        // The own block is drawn over the other side's art, which stands where the own block is.
        const CRectangle root = dialog.GetRoot()->GetScreenRect();
        // The background's rectangle is in screen coordinates, so the root's top is taken off
        // first: 31 for the upper block, 201 for the lower.
        EXPECT_EQ(dialog.GetBackground(S::OWN).GetRect().top - root.top, row.ownTop == 49 ? 31 : 201);
        // Sent after the dialog is made, so the checks below show that an open status takes up the
        // points, not just one being created.
        CQelSLEventGenerator::DojoEvent(11, kDojo, record.data(), nullptr, nullptr);
        EXPECT_EQ(Text(dialog.GetPeople(S::OWN)), row.ownPeople);
        EXPECT_EQ(Text(dialog.GetSealCount(S::OWN)), row.ownSeals);
        EXPECT_EQ(Text(dialog.GetPoint(S::OWN)), row.ownPoints);
        EXPECT_EQ(dialog.GetGauge(S::OWN)->GetPos(), row.ownCharge);
        EXPECT_EQ(Text(dialog.GetPeople(S::OTHER)), row.otherPeople);
        EXPECT_EQ(Text(dialog.GetPoint(S::OTHER)), row.otherPoints);
        EXPECT_EQ(dialog.GetGauge(S::OTHER)->GetPos(), row.otherCharge);
        // Both start at -1, so a gauge that reported no range would fail the check.
        int low = -1, high = -1;
        dialog.GetGauge(S::OWN)->GetRange(low, high);
        EXPECT_EQ(high, 1000) << "the dojo's charge goal";
    }
}

// Made outside the scramble's world, the status leaves its seal panels as the
// form draws them until the avatar enters that world.
TEST_F(ScrambleStatusTest, MadeOutsideTheScramblesWorldItWaitsForTheEntryToReadTheSeals)
{
    Sides(false);
    // The seal is known before the dialog exists, so the empty surface below comes from the
    // avatar's world and not from a missing seal.
    Seal(10, 0);
    CQelSLEventGenerator::DojoState(kDojo, 5, kNow + 600);
    CScrambleStatusGui& dialog = MakeStatus();
    EXPECT_EQ(dialog.GetSealSurface(0), "") << "not read yet";
    CQelWorldConcept concepts;
    // The concept has to be in place before the entry message goes out, since the status looks at
    // it when the message arrives.
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    RWS::CMsg entered(g_EventEndterWorld, nullptr);
    RWS::_SendMsg(entered);
    EXPECT_EQ(dialog.GetSealSurface(0), "srfNoTeamSeal") << "read at the entry";
}

TEST_F(ScrambleStatusTest, TheSealPanelsFollowTheSealsOrderAndTheirOwnersAsTheAvatarSeesThem)
{
    Sides(false); // the avatar defends: owner 2 is its own team
    // The seals arrive out of order on purpose. Sorted by object they are 10, 20, 30, 40 and 50
    // for panels 0 to 4, which leaves 60 as the sixth.
    for (std::uint32_t object : {40u, 10u, 30u, 20u, 50u, 60u})
        Seal(object, 0);
    CQelSLEventGenerator::DojoState(kDojo, 5, kNow + 600);
    // Made while the avatar stands in the scramble's world, it reads the seals' owners at once.
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    CScrambleStatusGui& dialog = MakeStatus();
    for (int i = 0; i < CScrambleStatusGui::kSeals; ++i)
        EXPECT_EQ(dialog.GetSealSurface(i), "srfNoTeamSeal") << i;
    const struct {
        std::uint32_t object;
        std::uint32_t guild;
        int panel;
        const char* surface;
    } rows[] = {
        {10, kDefGuild, 0, "srfMyTeamSeal"}, // the lowest object index takes the first panel
        {30, kAttGuild, 2, "srfEnemyTeamSeal"},
        {50, 999, 4, "srfNoTeamSeal"}, // a guild of neither team: nobody's
        {60, kAttGuild, -1, nullptr},  // the sixth seal has no panel
    };
    for (const auto& row : rows) {
        // The event takes plain pointers, so the const is cast away; the rows are const objects
        // and nothing may write through them.
        CQelSLEventGenerator::DojoEvent(12, kDojo, const_cast<std::uint32_t*>(&row.object),
                                        const_cast<std::uint32_t*>(&row.guild), nullptr);
        // For the sixth seal there is no panel to look at; the row checks that its event passes
        // without one.
        if (row.panel >= 0) {
            EXPECT_EQ(dialog.GetSealSurface(row.panel), row.surface) << row.object;
        }
    }
    // Panel 1 belongs to seal 20, which none of the rows mentions.
    EXPECT_EQ(dialog.GetSealSurface(1), "srfNoTeamSeal") << "an unchanged seal keeps its look";
}

// Entering a world while the scramble runs there names each seal's panel by
// its object from the world's own objects; a seal the world does not list
// keeps the name it had, and a world without objects names none.
TEST_F(ScrambleStatusTest, EnteringTheScramblesWorldNamesEachSealsPanelByItsObject)
{
    // Starts the chain that leads to a name: world 1 gives the object table obj_w1, its row 10
    // gives text id 7001, and that text in category 11 is "Sello del norte". Seal 20 has no row in
    // obj_w1.
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    ASSERT_TRUE(dlgtest::WriteTable("CWorldTable", "table_world_data",
                                    {{"Tblidx", "Name", "Object_Spawn_Table_Name"}, {{"1", "w", "obj_w1"}}}));
    ASSERT_TRUE(
        dlgtest::WriteTable("CObjectTable", "obj_w1", {{"Tblidx", "Name"}, {{"10", "7001"}, {"30", "7003"}}}));
    vyr_tables::TextData texts;
    texts.categories[11] = {{7001, "Sello del norte"}, {7003, "Sello del puente"}};
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_DOJO, "table_dojo_data"},
                                              {CTableContainer::TABLE_WORLD, "table_world_data"},
                                              {CTableContainer::TABLE_OBJECT, "obj_w1"},
                                              {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
    Sides(false);
    for (std::uint32_t object : {30u, 10u, 20u})
        Seal(object, 0);
    CQelSLEventGenerator::DojoState(kDojo, 6, kNow + 600);
    CScrambleStatusGui& dialog = MakeStatus();
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    // A marker on the panel of seal 20, which the world does not list: if the entry cleared or
    // replaced the tooltip, the loop below would see it.
    dialog.GetSealPanel(1)->SetToolTip(std::wstring(L"antes"));
    RWS::CMsg entered(g_EventEndterWorld, nullptr);
    RWS::_SendMsg(entered);
    const wchar_t* names[] = {L"Sello del norte", L"antes", L"Sello del puente"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog.GetSealPanel(i)->GetToolTip(), names[i]) << "seal panel " << i;

    // World 2 has no row in the world table. Panel 0 was named by the first entry, so it gets the
    // marker back before the same message is sent again.
    CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo.tblidx = 2;
    dialog.GetSealPanel(0)->SetToolTip(std::wstring(L"antes"));
    RWS::_SendMsg(entered);
    EXPECT_EQ(dialog.GetSealPanel(0)->GetToolTip(), L"antes") << "a world without objects names no seal";
}

TEST_F(ScrambleStatusTest, TheClockShowsTheBattlesTimeLeftWithItsMinutesCapped)
{
    const struct {
        float left;
        const wchar_t* shown;
    } rows[] = {{6000.9f, L"99:00"}, {6059.0f, L"99:59"}, {59.9f, L"00:59"}, {754.0f, L"12:34"}, {0.0f, L"00:00"}};
    // Fractions are cut off and the minutes stop at 99 while the seconds run on: 6059 seconds are
    // 100 minutes 59, shown as 99:59, and 754 are 12 minutes 34.
    for (const auto& row : rows)
        EXPECT_EQ(CScrambleStatusGui::TimerText(row.left), row.shown) << row.left;

    Sides(false);
    CQelSLEventGenerator::DojoState(kDojo, 5, kNow + 754);
    CScrambleStatusGui& dialog = MakeStatus();
    // A text the clock cannot produce, so it shows whether an Update has written to the timer.
    dialog.GetTimer()->SetText(L"--:--");
    dialog.SwitchDialog(true);
    dialog.Update(0.1f);
    EXPECT_EQ(Text(dialog.GetTimer()), L"--:--") << "the ready state leaves the form's text";
    CQelSLEventGenerator::DojoState(kDojo, 6, kNow + 754);
    // 754 less 10.5 leaves 743.5 seconds, cut to 743, which is 12 minutes 23.
    Dojo().Update(10.5f);
    dialog.Update(0.1f);
    EXPECT_EQ(Text(dialog.GetTimer()), L"12:23") << "the battle counts down";
    dialog.SwitchDialog(false);
    // Another minute would bring the clock to 11:23, so the unchanged text proves that the hidden
    // dialog skipped its refresh.
    Dojo().Update(60.0f);
    dialog.Update(0.1f);
    EXPECT_EQ(Text(dialog.GetTimer()), L"12:23") << "hidden, it is not refreshed";
}

TEST_F(ScrambleStatusTest, PlayersSeenDuringTheScrambleGetTheirGaugeOnTheThirdUpdateShown)
{
    Sides(false);
    CQelSLEventGenerator::DojoState(kDojo, 6, kNow + 600);
    CScrambleStatusGui& dialog = MakeStatus();
    ScrambleBalloonHelper& balloons = *dialog.GetBalloonHelper();
    // This player is created before the scramble's concept is set and stays unrecorded later too:
    // the two entries counted below belong to the next two.
    ASSERT_NE(CQelSLEventGenerator::SobPlayerCreate(2, 0x1C01, {}, {0, 0, 1}, nullptr, nullptr, 0), nullptr);
    EXPECT_TRUE(balloons.GetEntries().empty()) << "outside the scramble nobody is recorded";
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    ASSERT_NE(CQelSLEventGenerator::SobPlayerCreate(2, 0x1C02, {}, {0, 0, 1}, nullptr, nullptr, 0), nullptr);
    ASSERT_NE(CQelSLEventGenerator::SobPlayerCreate(2, 0x1C03, {}, {0, 0, 1}, nullptr, nullptr, 0), nullptr);
    ASSERT_EQ(balloons.GetEntries().size(), 2u);
    using H = ScrambleBalloonHelper;
    // The lookup uses at, which throws for an unknown serial instead of quietly adding an entry.
    const auto state = [&balloons](std::uint32_t serial) { return balloons.GetEntries().at(serial).iState; };
    dialog.SwitchDialog(false);
    // Five updates are more than the three a gauge waits for, so a hidden dialog that counted them
    // would have added it by now.
    for (int i = 0; i < 5; ++i)
        dialog.Update(0.1f);
    EXPECT_EQ(state(0x1C02), H::WAITING) << "hidden, the dialog adds nothing";
    dialog.SwitchDialog(true);
    dialog.Update(0.1f);
    dialog.Update(0.1f);
    EXPECT_EQ(state(0x1C02), H::WAITING) << "two updates waited";
    // The player is deleted while its gauge is still waiting, so the third update must find it
    // gone and go on with the other.
    CQelSLEventGenerator::SobDelete(0x1C03);
    EXPECT_EQ(balloons.GetEntries().count(0x1C03), 0u) << "a deleted player leaves the map";
    dialog.Update(0.1f);
    EXPECT_EQ(state(0x1C02), H::ADDED) << "the third update adds the gauge";
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}

// The avatar's decoration, which carries its guild's emblem.
class EmblemProxy : public CQelSobProxy
{
public:
    // Hands out the decoration held in the proxy itself, so a test can change the emblem's factors
    // and have them found through the avatar.
    CQelSobCharDecorationProxy* GetDecorationProxy() override { return &decoration; }
    CQelSobCharDecorationProxy decoration;
};

// Adds what building a real emblem texture takes: the part pictures, the script that lists them, a
// PNG reader and the emblem maker.
class ScrambleEmblemTest : public ScrambleStatusTest
{
protected:
    void SetUp() override
    {
        ScrambleStatusTest::SetUp();
        std::filesystem::create_directories("texture/gui/emblem");
        // A picture of 64 by 64 pixels with four bytes each, 16384 bytes at 255: plain opaque
        // white.
        const std::vector<std::uint8_t> white(64 * 64 * 4, 255);
        for (const char* part : {"EmblemA_000_64.png", "EmblemB_000_64.png", "EmblemC_000_64.png"})
            ASSERT_TRUE(writeBgraPng(("texture/gui/emblem/" + std::string(part)).c_str(), white, 64, 64));
        std::filesystem::create_directories("script");
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before the emblem maker is created.
        std::ofstream("script/emblemstuff.dat") << "<EmblemTypeA>;0;<EmblemTypeB>;0;<EmblemTypeC>;0;<End>;";
        RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
        ASSERT_TRUE(CQelPLEmblemMaker::CreateInstance());
        // The fixture does not delete the proxy; it keeps the pointer to reach the decoration.
        proxy = new EmblemProxy;
        world->avatar->SetSobProxy(proxy);
    }
    void TearDown() override
    {
        // The status may hold a texture from the emblem maker, so it goes before the maker does.
        // The base TearDown then finds the pointer empty and skips it.
        if (status) {
            status->Destroy();
            status.reset();
        }
        CQelPLEmblemMaker::DestoryInstance();
        ScrambleStatusTest::TearDown();
    }
    EmblemProxy* proxy = nullptr;
};

// The avatar's guild changing its emblem rebuilds the own block's emblem only
// while the avatar stands with the offence; the defence's stays as it was made.
TEST_F(ScrambleEmblemTest, AGuildEmblemChangeRebuildsTheOwnEmblemOnlyInTheOffence)
{
    // The defence first: joining the offence's guild stays for the rest of the test.
    for (const bool attacks : {false, true}) {
        SCOPED_TRACE(attacks ? "in the offence" : "in the defence");
        if (status) {
            status->Destroy();
            status.reset();
        }
        Dojo().ClearScrambleInfo();
        Sides(attacks);
        CQelSLEventGenerator::DojoState(kDojo, 6, kNow + 600);
        CScrambleStatusGui& dialog = MakeStatus();
        // In the second pass the decoration still has the factors set in the first, yet the new
        // status starts without a texture. One that appears later must therefore come from the
        // message.
        ASSERT_EQ(dialog.GetEmblem(CScrambleStatusGui::OWN).GetTexture(), nullptr) << "the teams have no emblem";
        // The factors are set before the message is sent, since the message does not carry them
        // and the rebuild reads them from the avatar's decoration.
        proxy->decoration.SetEmblemFactor(0, 3, 0, 4, 0, 5);
        SQelEventNotifyGuild changed{18, 0};
        RWS::CMsg msg(g_EventNotifyGuild, &changed);
        RWS::_SendMsg(msg);
        EXPECT_EQ(dialog.GetEmblem(CScrambleStatusGui::OWN).GetTexture() != nullptr, attacks);
        // The other side's emblem stays empty in both passes, as the message concerns the avatar's
        // own guild.
        EXPECT_EQ(dialog.GetEmblem(CScrambleStatusGui::OTHER).GetTexture(), nullptr);
    }
}

} // namespace scramblestatustest
