// The dojo scramble's notices: the game set makes the dialog when the avatar
// enters the scramble and ends it when it leaves; which movie each notice
// plays; the warnings once per crossing and 180 seconds apart; the start
// movie's texts; the result's reward.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/pvp/CScrambleNotifyGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "gui/core/CGUIManager.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace scramblenotifytest {

// The brief, the scramble's default info, the state messages and the first four bytes of each
// points record all carry this one dojo id, so what the tests send concerns the scramble the
// avatar takes part in.
constexpr std::uint32_t kDojo = 330;
constexpr std::uint32_t kAttGuild = 700, kDefGuild = 800; // team 0, team 1

class ScrambleNotifyTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: the dialog manager is built on the GUI manager that the base fixture
    // provides, and the world with its avatar must stand before the events below, which tell that
    // avatar of its dojo, its guild and the scramble.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        sVYR_DOJO_BRIEF brief{kDefGuild, kDojo, 2, {}};
        CQelSLEventGenerator::DojoEvent(0, 0xFFFFFFFF, &brief, nullptr, nullptr);
        // The avatar in the offence's guild.
        std::vector<std::uint8_t> info(1024, 0);
        // The guild record is a zeroed buffer with just its first four bytes filled, by guild id
        // 700. That makes the avatar a member of team 0, so in the tests a seal taken by 700 is
        // its own success and one taken by 800 its loss.
        std::memcpy(info.data(), &kAttGuild, sizeof kAttGuild);
        CQelSLEventGenerator::SLGuildEvent(0, 0xFFFFFFFF, info.data(), nullptr);
        const std::array<std::uint8_t, 6> emblem{255, 0, 255, 0, 255, 0};
        // The defence comes before the offence here, in the ids as in the names, although the
        // offence is team 0. The start movie's boxes turn it round: box 0 shows "Asaltantes" and
        // box 1 "Defensores".
        CQelSLEventGenerator::ScrambleDefaultInfo(kDojo, kDefGuild, kAttGuild, L"Defensores", L"Asaltantes",
                                                  emblem.data(), emblem.data());
    }
    void TearDown() override
    {
        // The dialog manager was given a bare pointer to the notice, so the notice is unregistered
        // before it is destroyed. A test that lets the game set make the dialog leaves this null
        // and skips the step.
        if (notice) {
            CDialogManager::GetInstance()->UnRegistDialog(CScrambleNotifyGui::kDialogId);
            notice->Destroy();
            notice.reset();
        }
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // Does by hand what the game set does in the game: creates the dialog and registers it under
    // its id with its switch function, without which Open and CloseDialog would have nothing to
    // work on. It returns a value, so a failed Create is reported with EXPECT, since ASSERT needs
    // a void function.
    CScrambleNotifyGui& MakeNotice()
    {
        notice = std::make_unique<CScrambleNotifyGui>("CScrambleNotifyGui");
        EXPECT_EQ(notice->Create(), 1);
        CDialogManager::GetInstance()->RegistDialog(CScrambleNotifyGui::kDialogId, notice.get(),
                                                    &CScrambleNotifyGui::SwitchDialog);
        return *notice;
    }
    static bool Open() { return CDialogManager::GetInstance()->IsOpenDialog(CScrambleNotifyGui::kDialogId); }
    // Points as the server sends them: team 1's value of each pair first.
    static std::array<std::uint8_t, 24> Points(std::uint32_t team0Points, std::uint32_t team1Points,
                                               std::uint8_t team0Seals, std::uint8_t team1Seals)
    {
        // Bytes 0 to 3 hold the dojo, 6 and 7 the seals, 8 to 11 team 1's points and 12 to 15 team
        // 0's; the rest stays zero. Points(100, 190, 0, 5) puts 5 in byte 6, 190 at offset 8 and
        // 100 at offset 12.
        std::array<std::uint8_t, 24> record{};
        std::memcpy(record.data(), &kDojo, 4);
        record[6] = team1Seals;
        record[7] = team0Seals;
        std::memcpy(record.data() + 8, &team1Points, 4);
        std::memcpy(record.data() + 12, &team0Points, 4);
        return record;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CScrambleNotifyGui> notice;
};

// Follows the dialog through its whole life as the world concept's state drives it: state 1 makes
// it hidden, the battle's dojo state opens it with the start movie, and state 3 takes it away.
TEST_F(ScrambleNotifyTest, TheGameSetMakesItWhenTheScrambleEntersAndEndsItWhenItLeaves)
{
    const SGameGuiRow* noticeRow = nullptr;
    // Finds the row by its step, so its place in the list does not matter. The pointer is used
    // after the loop, by the group's one-row span, so the rows must outlive the group.
    for (const SGameGuiRow& row : GameGuiEventRows())
        if (row.iStep == GAMEGUI_EVENT_SCRAMBLE_NOTIFY)
            noticeRow = &row;
    ASSERT_NE(noticeRow, nullptr) << "the game's event rows make the notice";
    CDialogManager::DestoryInstance(); // the set makes its own
    CGameGuiGroup group({}, {}, std::span<const SGameGuiRow>(noticeRow, 1));
    ASSERT_EQ(group.Create(), 1);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Creating the set is not enough to make the notice; its row waits for the world concept
    // event.
    EXPECT_EQ(dialogs->GetDialog(CScrambleNotifyGui::kDialogId), nullptr);
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_DOJO_SCRAMBLE, 1);
    auto* made = dynamic_cast<CScrambleNotifyGui*>(dialogs->GetDialog(CScrambleNotifyGui::kDialogId));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsShow()) << "nothing plays yet";
    CQelSLEventGenerator::DojoState(kDojo, 6, 0);
    EXPECT_EQ(made->GetCurrentMovie(), "Dojo_Scramble_Start.swf");
    EXPECT_TRUE(dialogs->IsOpenDialog(CScrambleNotifyGui::kDialogId));
    // From here the pointer in made is stale, so the check asks the manager for the id instead of
    // touching the dialog.
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_DOJO_SCRAMBLE, 3);
    EXPECT_EQ(dialogs->GetDialog(CScrambleNotifyGui::kDialogId), nullptr);
    group.Destroy();
}

// The rows run in order on one dialog and lean on each other. The other guild's conclusion expects
// no movie right after a seal movie was playing, which shows that it stops it, and the reward row
// needs the conclusion before it still playing.
TEST_F(ScrambleNotifyTest, EachNoticePlaysItsMovie)
{
    CScrambleNotifyGui& dialog = MakeNotice();
    // The events take pointers to these, and the lambdas capture them by reference, so they have
    // to live until the loop has sent every row.
    std::uint32_t seal = 10, own = kAttGuild, other = kDefGuild;
    std::uint32_t item = CScrambleNotifyGui::kNoItem;
    std::uint8_t count = 0;
    const struct {
        std::function<void()> send;
        const char* movie; // "" for none
        const char* why;
    } rows[] = {
        {[] { CQelSLEventGenerator::DojoState(kDojo, 5, 0); }, "", "the ready state plays nothing"},
        {[] { CQelSLEventGenerator::DojoState(kDojo, 6, 0); }, "Dojo_Scramble_Start.swf", "the battle starts"},
        {[&] { CQelSLEventGenerator::DojoEventNotify(12, kDojo, &seal, &own, nullptr); },
         "Dojo_Seal_Offence_Success.swf", "the avatar's guild takes a seal"},
        {[&] { CQelSLEventGenerator::DojoEventNotify(12, kDojo, &seal, &other, nullptr); },
         "Dojo_Seal_Defence_Fail.swf", "the other guild takes it"},
        {[] { CQelSLEventGenerator::DojoEventNotify(13, kDefGuild, nullptr, nullptr, nullptr); }, "",
         "the other guild's conclusion stops the notice and plays nothing"},
        {[] { CQelSLEventGenerator::DojoEventNotify(13, kAttGuild, nullptr, nullptr, nullptr); },
         "Dojo_Scramble_Conclusion.swf", "the avatar's guild won"},
        {[&] { CQelSLEventGenerator::DojoEventNotify(14, 25, &item, &count, nullptr); }, "Dojo_Scramble_Conclusion.swf",
         "the reward waits for the conclusion's end"},
    };
    for (const auto& row : rows) {
        row.send();
        EXPECT_EQ(dialog.GetCurrentMovie(), row.movie) << row.why;
        // The dialog must be open exactly when a movie is expected: an empty name starts with the
        // terminating zero, so that row expects it closed.
        EXPECT_EQ(Open(), *row.movie != '\0') << row.why;
    }
    EXPECT_EQ(dialog.GetReputation(), 25u) << "the reward is kept";
    // No movie is played to its end here; the test calls the end callback itself. That releases
    // the reward kept since notice 14, whose 25 is the reputation checked above.
    dialog.OnMovieEnd_Notify(nullptr);
    EXPECT_EQ(dialog.GetCurrentMovie(), "Dojo_Scramble_Result.swf") << "the conclusion's end brings the result";
    EXPECT_TRUE(Open());
    dialog.OnFSCallback_RewardWidget("npc", "");
    EXPECT_TRUE(dialog.GetRewardItemBox()->IsVisible());
    EXPECT_EQ(dialog.GetRewardItemBox()->GetText(), L"-") << "no reward item";
    EXPECT_EQ(dialog.GetRewardReputationBox()->GetText(), L"25");
    EXPECT_NE(dialog.GetNarration(), nullptr) << "the NPC narrates";
    dialog.OnMovieEnd_Reward(nullptr);
    EXPECT_FALSE(Open());
    EXPECT_EQ(dialog.GetNarration(), nullptr);
}

// The rows share one dialog, so the cooldown and the two armed states, for points and for seals,
// carry over. The third row waits 200 seconds to let the cooldown run out, so its silence comes
// from the lead that never dropped. In the sixth, 10 seconds leave 170 of the 180; the seventh
// waits 180 more and warns.
TEST_F(ScrambleNotifyTest, AWarningFiresOncePerCrossingAndAtLeast180SecondsApart)
{
    CScrambleNotifyGui& dialog = MakeNotice();
    // The avatar is in team 0: the other side leads by team 1's points minus team 0's.
    const struct {
        std::uint32_t team0, team1;
        std::uint8_t team1Seals;
        float wait;
        bool warns;
        const char* why;
    } rows[] = {
        {100, 190, 0, 0, false, "a lead of 90 is not enough"},
        {100, 191, 0, 0, true, "a lead of 91 warns"},
        {100, 300, 0, 200, false, "still ahead: no second warning"},
        {100, 150, 0, 0, false, "back below: armed again"},
        {100, 300, 0, 0, true, "crossing again warns again"},
        {100, 100, 5, 10, false, "five seals within the cooldown are ignored"},
        {100, 100, 5, 180, true, "after it they warn: the ignored notice changed nothing"},
        {100, 100, 6, 200, false, "still five or more: no second seal warning"},
    };
    for (const auto& row : rows) {
        // The wait passes before the notice arrives, so a row's seconds count from the row before
        // it.
        dialog.Update(row.wait);
        // Closing the dialog keeps a warning still playing from an earlier row from being counted
        // for this one.
        CDialogManager::GetInstance()->CloseDialog(CScrambleNotifyGui::kDialogId, 0);
        auto record = Points(row.team0, row.team1, 0, row.team1Seals);
        CQelSLEventGenerator::DojoEventNotify(11, kDojo, record.data(), nullptr, nullptr);
        // The name is compared letter for letter with the dialog's own string, so its spelling has
        // to stay the same on both sides.
        EXPECT_EQ(dialog.GetCurrentMovie() == "Dojo_Screamble_Warnning.swf", row.warns) << row.why;
        if (row.warns) {
            EXPECT_FLOAT_EQ(dialog.GetCooldown(), 180.0f) << row.why;
        }
    }
}

// Each row starts from what the last one left. "Text1" to "Text3" show boxes 0 to 2 one after
// another, each "End" hides its own box and leaves the others, and an unknown command changes
// nothing.
TEST_F(ScrambleNotifyTest, TheStartMoviesCommandsShowAndHideItsTexts)
{
    CScrambleNotifyGui& dialog = MakeNotice();
    EXPECT_EQ(dialog.GetStartBox(0)->GetText(), L"Asaltantes");
    EXPECT_EQ(dialog.GetStartBox(1)->GetText(), L"Defensores");
    const struct {
        const char* command;
        std::array<bool, 3> shown;
    } rows[] = {{"Text1", {true, false, false}},    {"Text2", {true, true, false}}, {"Text3", {true, true, true}},
                {"Text1End", {false, true, true}},  {"Other", {false, true, true}}, {"Text3End", {false, true, false}},
                {"Text2End", {false, false, false}}};
    for (const auto& row : rows) {
        dialog.OnFSCallback_StartWidget(row.command, "");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialog.GetStartBox(i)->IsVisible(), row.shown[static_cast<std::size_t>(i)])
                << row.command << " " << i;
    }
    // A null command has no expectation of its own: the test passes if the call returns.
    dialog.OnFSCallback_StartWidget(nullptr, nullptr);
}

// The reward's item tells what it is while the pointer is on its slot, in the
// table item's information, and the information goes as the pointer moves off
// the slot or out of the result.
TEST_F(ScrambleNotifyTest, ThePointerOnTheRewardsItemShowsWhatItIs)
{
    ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                    {{"Tblidx", "Validity_Able", "Item_Type", "Max_Stack", "Icon_Name"},
                                     {{"500", "1", "10", "20", "premio.png"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
    const sltest::TablesInUse inUse(tables);
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CScrambleNotifyGui& dialog = MakeNotice();
    std::uint32_t item = 500;
    std::uint8_t count = 3;
    // No conclusion is playing here, so the reward opens the result at once instead of waiting as
    // in the test of the movies.
    CQelSLEventGenerator::DojoEventNotify(14, 25, &item, &count, nullptr);
    ASSERT_EQ(dialog.GetCurrentMovie(), "Dojo_Scramble_Result.swf");
    dialog.OnFSCallback_RewardWidget("npc", "");
    // The moves are offsets from the reward dialog's place on the screen, so they hold wherever
    // the layout puts it. Offsets (505, 400) and (520, 415) both fall on the item's slot.
    const CRectangle reward = dialog.GetComponent("dlgReward")->GetScreenRect();
    gui::CGUIManager* pointer = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    const struct {
        int x, y;
        int state;
        const char* where;
    } moves[] = {
        {reward.left + 505, reward.top + 400, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, "on the item"},
        {reward.left + 100, reward.top + 100, CInfoWndManager::INFOWND_NOTSHOW, "elsewhere on the result"},
        {reward.left + 520, reward.top + 415, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, "on the item again"},
        {reward.left - 20, reward.top - 20, CInfoWndManager::INFOWND_NOTSHOW, "out of the result"},
    };
    for (const auto& move : moves) {
        // The move goes in through the GUI manager, so the widgets' own hit testing decides
        // whether the slot is entered or left.
        pointer->OnMouseMove(0, move.x, move.y);
        EXPECT_EQ(info->GetInfoWndState(), move.state) << move.where;
        if (move.state != CInfoWndManager::INFOWND_NOTSHOW) {
            EXPECT_EQ(info->GetRequestGui(), CScrambleNotifyGui::kDialogId) << move.where;
        }
    }
    // The result ends while the information window's manager still exists; the manager goes after
    // it.
    dialog.OnMovieEnd_Reward(nullptr);
    CInfoWndManager::DeleteInstance();
}

} // namespace scramblenotifytest
