// The combo skill's RP ball dialog on the writer's pages: which balls it
// offers for the avatar's stock, what a key or the time limit sends, a ball
// lost while choosing; and the result movie's arguments.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/skill/CSkillQZBRpResult.h"
#include "VyrClient/Client/Main/ui/skill/CSkillQzbRpUse.h"
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "gui/core/CGUIManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/RwsMsg.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/SkillTreeScriptWriter.h"

#include <string>
#include <utility>
#include <vector>

// Drives the RP ball dialog and the result movie with events, keys and frame times, for an avatar
// that holds three balls out of a maximum of five. A stock event opens the row, a key chooses, and
// Update moves the time bar and the movies on; packets sent on the way are caught by a recording
// sender. To get them there, the fixture points this global packet generator at its own one for
// the length of a test. The GUI, dialog and simulation singletons are shared state as well, so the
// order of set-up and tear-down matters.
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

class QzbRpBallTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so that the GUI manager used in
        // between is there throughout.
        dlgtest::GuiFixture::SetUp();
        // The pages have to be on disk before Create is called on the two dialogs that show them.
        ASSERT_TRUE(vyr_dialogs_tools::SkillTreeScriptWriter::WriteQZBRpUse("."));
        ASSERT_TRUE(vyr_dialogs_tools::SkillTreeScriptWriter::WriteQZBRpResult("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // A maximum above the stock gives the row three kinds of place: 0 to 2 held, 3 and 4 not
        // held, 5 and 6 beyond the maximum.
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) { info.byMaxRpStock = 5; });
        CQelSLGlobal::GetInstance()->SetRpStock(3);
        // Remembered so that TearDown can put it back; the replacement is a member and dies with
        // the fixture.
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
        user = new CSkillQzbRpUse("SkillQzbRpUse");
        ASSERT_EQ(user->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(user);
        CDialogManager::GetInstance()->RegistDialog(CSkillQzbRpUse::kDialogId, user, &CSkillQzbRpUse::SwitchDialog);
        result = new CSkillQZBRpResult("SkillQZBRpResult");
        ASSERT_EQ(result->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(result);
    }
    void TearDown() override
    {
        for (CQelPLGui* gui : std::initializer_list<CQelPLGui*>{user, result}) {
            // TearDown also runs when an ASSERT has ended SetUp early, and then one or both
            // dialogs may not have been made.
            if (!gui)
                continue;
            // The manager has to let go of the dialog before it is deleted, or it would keep a
            // pointer to freed memory.
            CQelPLGuiManager::GetInstance()->RemoveGui(gui);
            gui->Destroy();
            delete gui;
        }
        g_pSLPacketGenerator = kept;
        // Reset by hand because members are destroyed after TearDown, when the GUI has already
        // been taken down.
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // An id of 1 is a press and 2 a repeat of a key held down.
    static CKey Key(int code, int id = 1)
    {
        CKey k;
        k.m_nID = id;
        k.m_nCode = code;
        return k;
    }
    // Clears the packets first, so that Bodies() afterwards holds what this opening led to. A
    // failed ASSERT in here leaves this helper but does not end the calling test.
    void OpenChoice()
    {
        sender.packets.clear();
        CQelSLEventGenerator::QZBRPStock();
        ASSERT_TRUE(user->IsActive());
    }
    bool Open() const { return CDialogManager::GetInstance()->IsOpenDialog(CSkillQzbRpUse::kDialogId) != 0; }
    std::vector<std::vector<std::uint8_t>> Bodies() const
    {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& p : sender.packets)
            out.emplace_back(p.begin(), p.end());
        return out;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared ahead of simulation, which is given its address, so it is built first and destroyed
    // last.
    dlgtest::RecordingSender sender;
    CQelSLPacketGenerator simulation{&sender};
    CQelSLPacketGenerator* kept = nullptr;
    CSkillQzbRpUse* user = nullptr;
    CSkillQZBRpResult* result = nullptr;
};

TEST_F(QzbRpBallTest, TheRowOffersTheStockLitTheRestOfTheMaximumNumberedAndTheCancelAfterThem)
{
    OpenChoice();
    EXPECT_TRUE(Open());
    // Five balls and the cancel at 50 each make 300, which puts the cancel's left edge at 5 * 50 =
    // 250.
    EXPECT_EQ(user->GetRoot()->GetWidth(), 300);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(user->GetIcon(i).IsUsable());
        EXPECT_TRUE(user->GetIcon(i).GetMovie()->IsVisible());
    }
    // A ball that is not held still shows its movie, with its place counted from one: icon 3 reads
    // "4".
    for (int i = 3; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(user->GetIcon(i).IsUsable());
        EXPECT_TRUE(user->GetIcon(i).GetMovie()->IsVisible());
        EXPECT_EQ(user->GetIcon(i).GetNumber()->GetText(), std::to_wstring(i + 1));
    }
    for (int i = 5; i < 7; ++i)
        EXPECT_FALSE(user->GetIcon(i).GetMovie()->IsVisible()) << i;
    const CSkillQzbRpUseIcon& cancel = user->GetIcon(CSkillQzbRpUse::kCancelIndex);
    EXPECT_TRUE(cancel.IsUsable());
    EXPECT_EQ(cancel.GetMovie()->GetPosition().left, 250);
    EXPECT_EQ(user->GetTimeBar()->GetPos(), 1000);
    // The movie's first frame asks each lit ball to write its number.
    user->Update(0.01f);
    EXPECT_EQ(user->GetIcon(0).GetNumber()->GetText(), L"1");
}

TEST_F(QzbRpBallTest, ANumberKeySpendsThatManyBallsOnceAndTheCancelNone)
{
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> keys; // code, 1 press or 2 repeat
        std::vector<std::vector<std::uint8_t>> sent;
    };
    // The last byte is the number of balls asked for. A cancel is sent as well, with 0, and is not
    // the same as sending nothing.
    const std::vector<std::uint8_t> three{0xD4, 0x0F, 3}, none{0xD4, 0x0F, 0};
    const Row rows[] = {
        {"the fourth ball is not held", {{'4', 1}}, {}},
        {"three balls", {{'3', 1}}, {three}},
        {"the cancel key", {{'8', 1}}, {none}},
        {"a repeat is no press", {{'2', 2}}, {}},
        {"one key chooses, the next does nothing", {{'3', 1}, {'1', 1}}, {three}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        OpenChoice();
        for (const auto& [code, id] : r.keys)
            user->OnKeyDown(nullptr, nullptr, Key(code, id));
        EXPECT_EQ(Bodies(), r.sent);
        // A cancel counts as a choice too, so the flag follows whether a packet went out and not
        // how many balls it asked for.
        EXPECT_EQ(user->IsChosen(), !r.sent.empty());
        // A chosen row stays open until its movie ends, so it is closed by hand to let the next
        // case start from a fresh opening.
        CDialogManager::GetInstance()->CloseDialog(CSkillQzbRpUse::kDialogId);
    }
}

// A digit goes as the input listener hands it on: to the GUI first, where the
// ball row takes it, then to the game's input handler, where the avatar's
// controller asks for balls too. The balls are asked for once, by the row.
TEST_F(QzbRpBallTest, ADigitThroughTheGuiAndTheGameAsksForTheBallsOnce)
{
    CInputActionMap map;
    map.Create();
    CAvatarController controller;
    ASSERT_TRUE(controller.Create());
    gui::CGUIManager* g = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CInputHandler* input = CInputHandler::GetInstance();
    // Hands a key to the GUI and then to the game whatever the GUI made of it, so both could react
    // to the same digit.
    const auto press = [&](unsigned key) {
        g->OnKeyPress(key, 1);
        input->KeyDownHandler(key, 1);
        g->OnKeyRelease(key);
        input->KeyUpHandler(key, 1);
    };
    OpenChoice();
    // The first digit settles on two balls. The second comes while the row still plays its movie,
    // and must add no packet from either side.
    press('2');
    press('1');
    EXPECT_EQ(Bodies(), (std::vector<std::vector<std::uint8_t>>{{0xD4, 0x0F, 2}}));
    controller.Destroy();
    map.Destroy();
}

TEST_F(QzbRpBallTest, AChosenBallClosesTheRowWhenItsMovieEnds)
{
    OpenChoice();
    user->OnKeyDown(nullptr, nullptr, Key('2'));
    // Choosing two keeps icons 0 and 1 on show and hides the third held ball.
    EXPECT_FALSE(user->GetIcon(2).GetMovie()->IsVisible());
    EXPECT_TRUE(user->GetIcon(1).GetMovie()->IsVisible());
    // The loop covers at most 20 * 0.125 = 2.5 seconds, less than the three-second limit, so a row
    // that closes within it was closed by its movie.
    for (int frame = 0; frame < 20 && Open(); ++frame)
        user->Update(0.125f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(sender.packets.size(), 1u);
}

TEST_F(QzbRpBallTest, WithoutAChoiceTheRowClosesAfterThreeSecondsAndSendsNothing)
{
    OpenChoice();
    // Half of the three seconds is gone, so the bar stands at half of its 1000.
    user->Update(1.5f);
    EXPECT_EQ(user->GetTimeBar()->GetPos(), 500);
    EXPECT_TRUE(Open());
    // 1.5 + 1.6 = 3.1 seconds, just past the limit.
    user->Update(1.6f);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(sender.packets.empty());
}

TEST_F(QzbRpBallTest, ABallLostWhileChoosingCannotBeSpent)
{
    OpenChoice();
    // The stock changes first and the event then tells the dialog, which puts out the third ball
    // without being opened again.
    CQelSLGlobal::GetInstance()->SetRpStock(2);
    CQelSLEventGenerator::SobInfoUpdate(world->avatar->GetSerialID(), 1, 0);
    EXPECT_FALSE(user->GetIcon(2).IsUsable());
    EXPECT_TRUE(user->GetIcon(1).IsUsable());
    user->OnKeyDown(nullptr, nullptr, Key('3'));
    EXPECT_TRUE(sender.packets.empty());
}

TEST_F(QzbRpBallTest, TheResultPlaysInTheMiddleWithBothCountsAndWhetherTheAvatarOnlyLooksOn)
{
    struct Row {
        SQelEventQZBRPResult payload;
        const char* shown;
    };
    // The two counts are passed on unchanged. The third argument is the payload's last field, and
    // the fourth is 1 when both of the payload's flags are 0: {4, 4, 0, 0} gives "4,4,0,1".
    const Row rows[] = {
        {{2, 1, 0, 1}, "2,1,1,0"},
        {{-1, 3, 1, 0}, "-1,3,0,0"},
        {{4, 4, 0, 0}, "4,4,0,1"},
    };
    CVyrGlobal::GetInstance()->m_iClientWidth = 1024;
    CVyrGlobal::GetInstance()->m_iClientHeight = 768;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        // The row is const and the message carries a pointer, so it points at a copy that lives
        // until HandleEvents has returned.
        SQelEventQZBRPResult payload = r.payload;
        RWS::CMsg msg(g_EventQZBRPResult, &payload);
        result->HandleEvents(msg);
        EXPECT_EQ(result->GetShownArguments(), r.shown);
        EXPECT_TRUE(result->IsShow());
        EXPECT_TRUE(result->IsRegistered());
        // Half of the 1024 wide client less half of a 256 wide movie: 512 - 128 = 384.
        EXPECT_EQ(result->GetRoot()->GetScreenRect().left, 512 - 128);
    }
    // Gives the last movie up to 20 * 0.25 = 5 seconds to end, after which the dialog must have
    // hidden and unregistered itself.
    for (int frame = 0; frame < 20 && result->IsShow(); ++frame)
        result->Update(0.25f);
    EXPECT_FALSE(result->IsShow());
    EXPECT_FALSE(result->IsRegistered());
}

} // namespace
