// The dice manager and its three dice: a roll from the action asks the server
// once and shows the number it gets back, another player's number goes only
// to the balloon, the select-winner dice plays by itself, the party dice
// closes itself after its minute, and the shown dice line up above the anchor.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CActionDiceGui.h"
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/event/CItemDiceGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/DiceScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

// Requests consult this global before they go out. The fixture points it at its own lock manager,
// so a test can release a lock by hand and no lock carries over into the next test.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

// A result carrying the first handle counts as the avatar's own roll, and the second stands for
// another player.
constexpr std::uint32_t kDiceAvatar = 70, kDiceOther = 0x51;
// An eighth of a second has an exact binary form, so adding it up over many updates never drifts
// off a frame boundary.
constexpr float kDiceFrame = 0.125f; // one frame of the dice movie

// Tests drive the dice through the event generators, as the game does, and read the outcome in two
// places: the packets in sender and the result messages copied into shown.
class DiceTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DiceScriptWriter::WriteDiceSet("."));
        // The texts must be loaded before the dice manager is created, because the select-winner
        // dice already holds its explanation before it is ever started.
        LoadTexts({{"DST_DICE_EXPLAIN", L"Pulsa el dado"},
                   {"DST_DICE_EXPLAIN2", L"Todos lo ver\u00E1n"},
                   {"DST_DICE_TOLVAR_MINOR_EXPLAIN", L"Gana el m\u00E1s alto"},
                   {"DST_PARTY_INVEN_START_DICE", L"Por el objeto"}});
        // The dialog manager has to exist before the dice manager, which is reached through it by
        // CloseAll, OpenDialog and LocationDialogs.
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CInfoWndManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>();
        g_pPacketLocker = &locks;
        global->SetGamePacketGenerator(&game);
        ASSERT_TRUE(CDiceManager::CreateInstance());
        shows = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventDiceResultShow});
        shows->onMessage = [this](RWS::CMsg& msg) {
            // The payload is copied by value, so the tests can compare it long after the message
            // has passed.
            shown.push_back(*static_cast<const SVyrEventDiceResultShow*>(msg.pData));
        };
    }
    // Takes things down in the reverse order of SetUp. The recorder goes first, so nothing sent
    // while the dice are destroyed lands in shown.
    void TearDown() override
    {
        shows.reset();
        CDiceManager::DeleteInstance();
        // The generator and the lock manager are members that die with the fixture, so both global
        // pointers are cleared here and never outlive them.
        global->SetGamePacketGenerator(nullptr);
        g_pPacketLocker = nullptr;
        world.reset();
        CInfoWndManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static CDiceManager& Manager() { return *CDiceManager::GetInstance(); }
    // The cast is unchecked, so this is only for the action and select-winner ids. The party dice
    // is of another class and has PartyDice.
    static CActionDiceGui& Dice(std::uint8_t workId)
    {
        return *static_cast<CActionDiceGui*>(Manager().GetDice(workId));
    }
    static CItemDiceGui& PartyDice() { return *static_cast<CItemDiceGui*>(Manager().GetDice(DICE_WORKID_PARTY_INVEN)); }
    // Steps the dice n times. With the default step each update is one movie frame, while the
    // party dice's timers are run with steps of 1.0f, one second each.
    static void Frames(CDiceGui& dice, int n, float step = kDiceFrame)
    {
        for (int i = 0; i < n; ++i)
            dice.Update(step);
    }
    // Calls the handler directly and so bypasses the movie's enabled state. A press on a disabled
    // movie still reaches the dice, which has to turn it down itself.
    static void PressMovie(CDiceGui& dice)
    {
        CKey key;
        key.m_nID = 0;
        dice.OnMovieMouseDown(key);
    }
    std::size_t SentCount(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == opcode;
        return n;
    }
    // The action dice shown, pressed and played until its movie asks for the number.
    void RollActionDice()
    {
        CQelSLEventGenerator::ActionMapDice();
        ASSERT_TRUE(Dice(DICE_WORKID_ACTION).IsShow());
        PressMovie(Dice(DICE_WORKID_ACTION));
        Frames(Dice(DICE_WORKID_ACTION), vyr_dialogs_tools::DiceScriptWriter::kAskFrame);
        ASSERT_TRUE(Dice(DICE_WORKID_ACTION).IsWaitResult());
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    // Holds the address of sender, so sender has to stay declared before it.
    CGamePacketGenerator game{&sender};
    CQelPacketLockManager locks;
    std::unique_ptr<sltest::Recorder> shows;
    std::vector<SVyrEventDiceResultShow> shown;
};

TEST_F(DiceTest, TheActionDiceAsksOnceAndShowsTheNumberTheServerRolled)
{
    CDiceGui& dice = Dice(DICE_WORKID_ACTION);
    EXPECT_FALSE(dice.IsShow());
    CQelSLEventGenerator::ActionMapDice();
    ASSERT_TRUE(dice.IsShow());
    // Frames count from 0, so a movie whose last frame is n has n + 1 of them.
    EXPECT_EQ(dice.GetMovie()->GetFrameCount(), vyr_dialogs_tools::DiceScriptWriter::kLastFrame + 1);
    // Standing still, the die asks nothing until it is pressed.
    Frames(dice, 20);
    EXPECT_EQ(SentCount(4161), 0u);
    PressMovie(dice);
    Frames(dice, 20);
    ASSERT_EQ(SentCount(4161), 1u) << "one request however long the die spins";
    // The opcode is the whole packet: 4161 is 0x1041, sent low byte first as 0x41, 0x10.
    EXPECT_EQ(sender.packets.back(), (std::vector<std::uint8_t>{0x41, 0x10}));
    EXPECT_TRUE(dice.IsWaitResult());
    EXPECT_FALSE(dice.GetMovie()->IsEnabled()) << "no second roll while it waits";
    PressMovie(dice);
    Frames(dice, 20);
    EXPECT_EQ(SentCount(4161), 1u);
    // The dice action again while it waits changes nothing.
    const int frame = dice.GetMovie()->GetCurrentFrame();
    CQelSLEventGenerator::ActionMapDice();
    EXPECT_EQ(dice.GetMovie()->GetCurrentFrame(), frame);
    EXPECT_TRUE(dice.IsWaitResult());

    // The number is stored at once, but the text box and the result message wait until the movie
    // has played on. The six frames below cover that, three quarters of a second.
    CVyrEventGenerator::DiceResult(kDiceAvatar, DICE_WORKID_ACTION, 73);
    EXPECT_EQ(dice.GetResultNum(), 73);
    EXPECT_TRUE(shown.empty()) << "the number shows when the die has settled";
    Frames(dice, 6);
    EXPECT_EQ(dice.GetResultBox()->GetText(), L"73");
    EXPECT_FALSE(dice.IsWaitResult());
    EXPECT_TRUE(dice.GetMovie()->IsEnabled());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (SVyrEventDiceResultShow{kDiceAvatar, DICE_WORKID_ACTION, 73}));
    EXPECT_EQ(dice.GetMovie()->GetCurrentFrame(), 0) << "the die stands still again for another roll";
    // Idle, the action readies the movie again and keeps the dice shown.
    CQelSLEventGenerator::ActionMapDice();
    EXPECT_TRUE(dice.IsShow());
}

TEST_F(DiceTest, AnotherPlayersNumberOnlyGoesToTheBalloonOverThatPlayer)
{
    RollActionDice();
    CVyrEventGenerator::DiceResult(kDiceOther, DICE_WORKID_ACTION, 12);
    // No frame is played between the result and this check: another player's number is passed on
    // immediately, without waiting for any die to settle.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (SVyrEventDiceResultShow{kDiceOther, DICE_WORKID_ACTION, 12}));
    // The avatar's own roll is untouched. Its number is still 0 and it goes on waiting for its own
    // reply.
    EXPECT_EQ(Dice(DICE_WORKID_ACTION).GetResultNum(), 0);
    EXPECT_TRUE(Dice(DICE_WORKID_ACTION).IsWaitResult());
    // Work ids without a dice are ignored, the avatar's or another's.
    CVyrEventGenerator::DiceResult(kDiceOther, 3, 12);
    CVyrEventGenerator::DiceResult(kDiceAvatar, 3, 12);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(DiceTest, RollRequestsGoByWorkId)
{
    // Opcode 0 marks the rows that must send nothing: the select-winner dice, which never asks,
    // and an id that has no dice. The party request is 4296, 0x10C8, followed by five zero bytes.
    const struct {
        std::uint8_t workId;
        std::uint16_t opcode;
        std::vector<std::uint8_t> body;
    } cases[] = {
        {DICE_WORKID_ACTION, 4161, {0x41, 0x10}},
        {DICE_WORKID_PARTY_INVEN, 4296, {0xC8, 0x10, 0, 0, 0, 0, 0}},
        {DICE_WORKID_SELECT_WINNER, 0, {}},
        {9, 0, {}},
    };
    for (const auto& c : cases) {
        sender.packets.clear();
        // A request leaves its lock set until a reply comes, and no server answers here. Both
        // locks are released before each row so that one row's request cannot hold back the next.
        locks.Unlock(5334);
        locks.Unlock(5645);
        CVyrEventGenerator::DiceRequestResulttoServer(c.workId);
        if (c.opcode == 0) {
            EXPECT_TRUE(sender.packets.empty()) << int(c.workId);
            continue;
        }
        ASSERT_EQ(sender.packets.size(), 1u) << int(c.workId);
        EXPECT_EQ(sender.packets[0], c.body) << int(c.workId);
    }
    // A second roll while the first one's reply is awaited is held by its lock.
    sender.packets.clear();
    locks.Unlock(5334);
    CVyrEventGenerator::DiceRequestResulttoServer(DICE_WORKID_ACTION);
    // No unlock stands between the two calls, so only the first gets through.
    CVyrEventGenerator::DiceRequestResulttoServer(DICE_WORKID_ACTION);
    EXPECT_EQ(sender.packets.size(), 1u);
}

TEST_F(DiceTest, TheSelectWinnerDicePlaysItsNumberByItselfAndStaysDisabled)
{
    CActionDiceGui& dice = Dice(DICE_WORKID_SELECT_WINNER);
    EXPECT_FALSE(dice.GetCloseButton()->IsClickEnable());
    EXPECT_EQ(dice.GetExplain2()->GetText(), L"Gana el m\u00E1s alto");
    // Started only through its start message.
    CQelSLEventGenerator::ActionMapDice();
    EXPECT_FALSE(dice.IsShow());
    // Only the party dice is started with an item, so the profile is null here.
    CVyrEventGenerator::DiceStart(DICE_WORKID_SELECT_WINNER, nullptr);
    ASSERT_TRUE(dice.IsShow());
    EXPECT_FALSE(dice.GetMovie()->IsEnabled());
    PressMovie(dice);
    Frames(dice, 20);
    EXPECT_FALSE(dice.IsWaitResult()) << "a press does not roll it";
    CVyrEventGenerator::DiceResult(kDiceAvatar, DICE_WORKID_SELECT_WINNER, 4);
    Frames(dice, 6);
    EXPECT_EQ(dice.GetResultBox()->GetText(), L"4");
    EXPECT_FALSE(dice.GetMovie()->IsEnabled());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (SVyrEventDiceResultShow{kDiceAvatar, DICE_WORKID_SELECT_WINNER, 4}));
    // Closing publishes a result only for a dice that still waits. This one has already shown its
    // 4, so the count stays at one.
    Manager().Close(DICE_WORKID_SELECT_WINNER);
    EXPECT_FALSE(dice.IsShow());
    EXPECT_EQ(shown.size(), 1u) << "nothing was awaited";
}

TEST_F(DiceTest, ShownDiceCascadeFromTheAnchorAndCloseUp)
{
    // The anchor's left and top are the base of the cascade: the first shown dice stands with its
    // left at 100 and its bottom at 600.
    Manager().SetPosition(100, 600);
    sITEM_PROFILE profile{};
    profile.tblidx = 3;
    CQelSLEventGenerator::ActionMapDice();
    CVyrEventGenerator::DiceStart(DICE_WORKID_PARTY_INVEN, &profile);
    CDiceGui& action = Dice(DICE_WORKID_ACTION);
    CItemDiceGui& party = PartyDice();
    ASSERT_TRUE(action.IsShow());
    ASSERT_TRUE(party.IsShow());
    EXPECT_EQ(action.GetPosition().left, 100);
    EXPECT_EQ(action.GetPosition().bottom, 600) << "its bottom on the anchor's top";
    EXPECT_EQ(party.GetPosition().left, 140);
    // The second dice is 40 to the right of the first and its top 40 higher. With an action dice
    // 150 high, the tops would be 450 and 410.
    EXPECT_EQ(party.GetPosition().top, 600 - action.GetHeight() - 40);
    // Its close button hides it and the party dice moves onto the anchor.
    action.OnClicked_CloseButton(action.GetCloseButton());
    EXPECT_FALSE(action.IsShow());
    EXPECT_EQ(party.GetPosition().left, 100);
    EXPECT_EQ(party.GetPosition().bottom, 600);
    // A move of the anchor moves the dice with it.
    Manager().SetPosition(200, 500);
    EXPECT_EQ(party.GetPosition().left, 200);
    EXPECT_EQ(party.GetPosition().bottom, 500);
}

TEST_F(DiceTest, ClosingEverythingHidesEveryDiceAndEndsTheRollThatWaited)
{
    RollActionDice();
    // The second dice is shown but waits for nothing, which lets the test tell closing a dice
    // apart from ending a roll.
    CVyrEventGenerator::DiceStart(DICE_WORKID_SELECT_WINNER, nullptr);
    CDialogManager::GetInstance()->CloseAll();
    EXPECT_FALSE(Dice(DICE_WORKID_ACTION).IsShow());
    EXPECT_FALSE(Dice(DICE_WORKID_SELECT_WINNER).IsShow());
    ASSERT_EQ(shown.size(), 1u) << "only the dice that waited";
    // Number 0 tells the listeners that the roll ended without a result, so nobody is left waiting
    // for one.
    EXPECT_EQ(shown[0], (SVyrEventDiceResultShow{kDiceAvatar, DICE_WORKID_ACTION, 0}));
    EXPECT_FALSE(Dice(DICE_WORKID_ACTION).IsWaitResult());
    EXPECT_EQ(Dice(DICE_WORKID_ACTION).GetMovie()->GetFrameCount(), 0) << "its movie unloaded";
    // The number that comes after the close only reaches the hidden dice.
    CVyrEventGenerator::DiceResult(kDiceAvatar, DICE_WORKID_ACTION, 9);
    EXPECT_FALSE(Dice(DICE_WORKID_ACTION).IsShow());
    // Dialog 14 through the dialog manager shows nothing.
    CDialogManager::GetInstance()->OpenDialog(DIALOG_DICE_MANAGER);
    for (std::uint8_t id : {0, 1, 2})
        EXPECT_FALSE(Manager().GetDice(id)->IsShow()) << int(id);
}

TEST_F(DiceTest, ThePartyDiceDrainsItsGaugeAndClosesItselfThreeSecondsLater)
{
    sITEM_PROFILE profile{};
    profile.tblidx = 3;
    CItemDiceGui& dice = PartyDice();
    CVyrEventGenerator::DiceStart(DICE_WORKID_PARTY_INVEN, &profile);
    ASSERT_TRUE(dice.IsShow());
    // The dice keeps the very pointer it was given, not a copy of the profile.
    EXPECT_EQ(dice.GetItemProfile(), &profile);
    EXPECT_EQ(dice.GetItemSlot().GetSerialType(), REGULAR_SLOT_ITEM_TABLE);
    int min = 0, max = 0;
    dice.GetGauge()->GetRange(min, max);
    Frames(dice, 30, 1.0f);
    // Thirty of the sixty seconds leave half the gauge. The tolerance of 1 absorbs rounding to
    // whole gauge steps.
    EXPECT_NEAR(dice.GetGauge()->GetPos(), max / 2, 1);
    // Readied again, both timers restart with a full gauge.
    CVyrEventGenerator::DiceStart(DICE_WORKID_PARTY_INVEN, &profile);
    EXPECT_EQ(dice.GetElapsedTime(), 0.0f);
    // One second past the minute: the time is over and the gauge empty, but the extra three
    // seconds have not run out.
    Frames(dice, 61, 1.0f);
    EXPECT_TRUE(dice.IsTimeOver());
    EXPECT_EQ(dice.GetGauge()->GetPos(), 0);
    EXPECT_TRUE(dice.IsShow()) << "three seconds more";
    // A roll asked for in the meantime ends with number 0 when the dice cancels itself.
    PressMovie(dice);
    // Short steps here, so that the movie reaches its question before the extra seconds are used
    // up. The three whole seconds that follow are then enough to close the dice.
    Frames(dice, vyr_dialogs_tools::DiceScriptWriter::kAskFrame, kDiceFrame);
    ASSERT_TRUE(dice.IsWaitResult());
    Frames(dice, 3, 1.0f);
    EXPECT_FALSE(dice.IsShow());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (SVyrEventDiceResultShow{kDiceAvatar, DICE_WORKID_PARTY_INVEN, 0}));
    EXPECT_EQ(dice.GetItemProfile(), nullptr);
    EXPECT_EQ(dice.GetItemSlot().GetSerial(), CRegularSlotGui::INVALID_SERIAL);
}

TEST_F(DiceTest, ThePartyDiceShowsAnUnidentifiedItemAsSuchAndRefusesNoItem)
{
    sITEM_PROFILE profile{};
    profile.tblidx = 3;
    // This flag alone changes the slot's serial type from the item table's, as in the test above,
    // to the capsule's.
    profile.bNeedToIdentify = 1;
    CVyrEventGenerator::DiceStart(DICE_WORKID_PARTY_INVEN, &profile);
    CItemDiceGui& dice = PartyDice();
    EXPECT_EQ(dice.GetItemSlot().GetSerialType(), REGULAR_SLOT_CAPSULE);
    dice.SetItemData(nullptr);
    EXPECT_EQ(dice.GetItemProfile(), &profile) << "no item changes nothing";
    // Over the slot the unidentified item's tooltip; moving the dice hides it.
    const CRectangle at = dice.GetPosition();
    dice.OnMouseMove(0, 232, 36);
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), CDiceGui::kDiceDialogId);
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM);
    dice.SetPosition(at.left + 10, at.top);
    EXPECT_NE(CInfoWndManager::GetInstance()->GetRequestGui(), CDiceGui::kDiceDialogId);
}

TEST_F(DiceTest, AMissingMovieLeavesTheDiceHidden)
{
    // The folder goes after the manager has been created, so the failure comes when a dice is
    // started. It must then neither appear nor ask the server for a number.
    std::filesystem::remove_all("flash_cuadros/dice_play");
    CQelSLEventGenerator::ActionMapDice();
    EXPECT_FALSE(Dice(DICE_WORKID_ACTION).IsShow());
    sITEM_PROFILE profile{};
    CVyrEventGenerator::DiceStart(DICE_WORKID_PARTY_INVEN, &profile);
    EXPECT_FALSE(PartyDice().IsShow());
    EXPECT_EQ(SentCount(4161) + SentCount(4296), 0u);
}

} // namespace

namespace {
TEST_F(DiceTest, TheAnchorStandsAboveTheQuickSlotBarInTheScreenLayout)
{
    auto* bar = MakeDialog("QuickSlotBar");
    bar->SetPosition(292, 712);
    CDialogManager::GetInstance()->RegistDialog(4, bar, &dlgtest::PlainDialog::SwitchDialog);
    CDialogManager::GetInstance()->LocationDialogs(1024, 768);
    // Read after the layout, which may have moved the bar. The anchor's expected place is derived
    // from where the bar ended up.
    const CRectangle at = bar->GetPosition();
    EXPECT_EQ(Manager().GetPosition().left, at.left);
    // One bar's height and 4 pixels above the bar: the anchor's own size plays no part.
    EXPECT_EQ(Manager().GetPosition().top, at.top - at.GetHeight() - 4);
    // With the anchor's root resized, a layout that used the anchor's own height would now give
    // another top. The expected value stays the same.
    Manager().GetRoot()->SetSize(40, 90);
    CDialogManager::GetInstance()->LocationDialogs(1024, 768);
    EXPECT_EQ(Manager().GetPosition().top, at.top - at.GetHeight() - 4) << "an anchor of another height";
    CQelSLEventGenerator::ActionMapDice();
    EXPECT_EQ(Dice(DICE_WORKID_ACTION).GetPosition().bottom, Manager().GetPosition().top);
    // This test alone registered dialog 4, and DiceTest::TearDown has no step for it, so it is
    // taken off here.
    CDialogManager::GetInstance()->UnRegistDialog(4);
}
} // namespace
