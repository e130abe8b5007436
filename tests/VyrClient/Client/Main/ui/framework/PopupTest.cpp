// The popup manager and its two popups: which entries a place shows and where
// the menu goes, what a click does, how the popups close, and the amount popup's
// digits, answers and hold on the keyboard.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstring>

#include "VyrClient/Client/Main/ui/framework/CCalcPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"

namespace {

// Drives the popup manager through the same show events the client raises and reads the outcome
// back from the widgets. Both popups belong to the manager singleton, which is made afresh for
// each test, so nothing shown in one test reaches the next. A recorder listens for the two result
// events and sorts them into works and amounts, while packets land in the recording sender. A
// click can therefore be told apart as raising a result, sending a packet, or only closing the
// menu.
class PopupTest : public dlgtest::GuiFixture
{
protected:
    // The dialog scripts are written and the packet generator is installed before the manager is
    // created, so both are in place while the popups are built. A failed ASSERT here skips the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteIconPopup("."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteCalcPopup("."));
        global->SetGamePacketGenerator(&game);
        ASSERT_TRUE(CPopupManager::CreateInstance());
        menu = CPopupManager::GetInstance()->GetIconPopup();
        calc = CPopupManager::GetInstance()->GetCalcPopup();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(calc, nullptr);
        results = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventIconPopupResult, &g_EventCalcPopupResult});
        // The payload is copied out because it belongs to the sender of the message. The else
        // branch relies on the recorder listening to exactly two events: a third one added to the
        // list would be read as an amount result.
        results->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventIconPopupResult.GetRegisteredMsgs())
                works.push_back(static_cast<SVyrEventIconPopupResult*>(msg.pData)->nWorkId);
            else
                amounts.push_back(*static_cast<SVyrEventCalcPopupResult*>(msg.pData));
        };
    }
    // The manager goes first, while the packet generator is still installed. The recorder's
    // callback captures this, so it is dropped before the vectors it fills, and the global pointer
    // is cleared because game dies with the fixture.
    void TearDown() override
    {
        CPopupManager::DeleteInstance();
        results.reset();
        global->SetGamePacketGenerator(nullptr);
        GuiFixture::TearDown();
    }
    // The works shown, top to bottom.
    std::vector<int> Shown() const
    {
        // Sorting on the button's top edge gives the order seen on screen, which need not be the
        // order of the PMW values. An entry that is visible but laid out in the wrong row
        // therefore fails the comparison too.
        std::vector<std::pair<int, int>> rows;
        for (int work = 0; work < PMW_COUNT; ++work)
            if (gui::CButton* b = menu->GetItem(work)->GetButton(); b->IsVisible())
                rows.emplace_back(b->GetPosition().top, work);
        std::sort(rows.begin(), rows.end());
        std::vector<int> order;
        for (auto& [top, work] : rows)
            order.push_back(work);
        return order;
    }
    static CKey Key(int code)
    {
        CKey key;
        key.m_nCode = code;
        return key;
    }
    static CKey Press(float x, float y)
    {
        CKey key;
        key.m_fX = x;
        key.m_fY = y;
        key.m_nState = 1;
        return key;
    }
    // Fires the button's own clicked signal with the button as argument, so no mouse position or
    // hit test takes part.
    void Click(int work) { menu->GetItem(work)->GetButton()->SigClicked().Call(menu->GetItem(work)->GetButton()); }
    // Relies on buttons 0 to 9 of the amount popup having their digit as index.
    void Digits(std::initializer_list<int> digits)
    {
        for (int d : digits)
            calc->GetButton(d)->SigClicked().Call(calc->GetButton(d));
    }

    // Declared before game, which keeps its address: members are built in this order and destroyed
    // in reverse.
    sltest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CIconPopupGui* menu = nullptr;
    CCalcPopupGui* calc = nullptr;
    std::unique_ptr<sltest::Recorder> results;
    std::vector<int> works;
    std::vector<SVyrEventCalcPopupResult> amounts;
};

TEST_F(PopupTest, EachPlaceShowsItsEntriesWithCancelLastAndTheMenuStaysOnTheScreen)
{
    dlgtest::AvatarWorld world;
    CQelParty* party = world.avatar->GetParty();
    party->SetPartyName(L"Kin");
    // With leader handle 70 the avatar is offered the leader's entries. Further down the handle
    // becomes 71 and the same place offers none.
    party->SetLeaderHandle(70);
    // Slots count from 0 while the entries count from 1: filling slots 0 and 3 turns entries 1 and
    // 4 into "unset", and the free slots 1, 2 and 4 keep "set" for entries 2, 3 and 5.
    party->SetShareTargetSerial(0, 900);
    party->SetShareTargetSerial(3, 901);
    CQelPLGuiManager::GetInstance()->GetGuiManager()->SetSize(1920, 1080);
    struct Case {
        int place, slot;
        std::vector<int> works;
    };
    const Case cases[] = {
        {25,
         1,
         {PMW_UNSET_SHARETARGET_1, PMW_SET_SHARETARGET_2, PMW_SET_SHARETARGET_3, PMW_UNSET_SHARETARGET_4,
          PMW_SET_SHARETARGET_5, PMW_CANCEL}},
        {4, 0, {PMW_OPEN, PMW_CANCEL}},
        {4, 2, {PMW_OPEN, PMW_PICKUP, PMW_CANCEL}},
        {13, 0, {PMW_PICKUP, PMW_DIVIDE, PMW_DELETE, PMW_CANCEL}},
        {26, 0, {PMW_PARTY_INVITE, PMW_PARTY_LEAVE, PMW_CANCEL}},
        {31, 0, {PMW_PARTY_LEADER_CHANGE, PMW_PARTY_KICK_OUT, PMW_CANCEL}},
        {37, 0, {PMW_HELP, PMW_ITEM_SORT, PMW_SMITH_DISASSEMBLE, PMW_CANCEL}},
    };
    for (const Case& c : cases) {
        // The arguments are show or close, the serial of the target, the place, the slot and the
        // point. The menu is not closed between cases, so each opening must also clear the entries
        // of the one before.
        CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, c.place, c.slot, 1800, 1000);
        EXPECT_EQ(Shown(), c.works) << "place " << c.place << " slot " << c.slot;
        EXPECT_TRUE(menu->IsShow());
    }
    // Three entries and cancel near the corner: h = 111, to the left of and above the point.
    const CRectangle at = menu->GetPosition();
    // The last case leaves four rows in a menu 187 wide and 111 high. Opening right of and below
    // the point would pass the edges of 1920 x 1080, so the far corner sits 5 short of the point
    // instead: 1800 - 5 = 1795 and 1000 - 5 = 995, hence left 1795 - 187 = 1608 and top 995 - 111
    // = 884.
    EXPECT_EQ(at.left, 1608);
    EXPECT_EQ(at.top, 884);
    EXPECT_EQ(at.right, 1795);
    EXPECT_EQ(at.bottom, 995);
    // With room on both sides the menu opens 37 to the right of and 37 below the point.
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 100, 100);
    EXPECT_EQ(menu->GetPosition().left, 137);
    EXPECT_EQ(menu->GetPosition().top, 137);

    party->SetLeaderHandle(71);
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 25, 1, 10, 10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(menu->IsShow()) << "an empty menu hides itself";
    // The call before left the menu hidden, so its being shown afterwards is the work of this
    // call.
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 9, 0, 10, 10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(menu->IsShow()) << "a place without a rule only empties the menu";
}

TEST_F(PopupTest, GuildMembersAndTargetsGetTheMenuTheirRankAndKindAllow)
{
    dlgtest::AvatarWorld world;
    // The avatar's character id is what the guild's master id is compared with: 1 makes it the
    // master here, and setting the master to 2 below takes that rank away.
    world.slGlobal.GetAvatarInfo()->sCharPf.charId = 1;
    CQelGuild* guild = world.avatar->GetGuild();
    guild->SetMasterID(1);
    guild->AppointSecondMaster(5);
    struct Case {
        std::uint32_t member;
        std::vector<int> works;
    };
    // Member 5 is the second master and can be dismissed as such, while 6 is an ordinary member
    // and can be appointed. Member 1 is the avatar itself and has to stay last, because the check
    // after the loop looks at the menu this case leaves.
    const Case asMaster[] = {
        {5,
         {PMW_GUILD_CHANGE_MASTER, PMW_GUILD_DISAPPOINT_SECOND_MASTER, PMW_GUILD_KICK_OUT, PMW_GUILD_POST, PMW_CANCEL}},
        {6, {PMW_GUILD_CHANGE_MASTER, PMW_GUILD_APPOINT_SECOND_MASTER, PMW_GUILD_KICK_OUT, PMW_GUILD_POST, PMW_CANCEL}},
        {1, {}},
    };
    for (const Case& c : asMaster) {
        CVyrEventGenerator::IconPopupShow(1, c.member, 32, 0, 10, 10);
        EXPECT_EQ(Shown(), c.works) << c.member;
    }
    EXPECT_FALSE(menu->IsShow()) << "the avatar's own row shows nothing";
    // Without the master's rank only the entry for posting is left, even for member 6, who had
    // four entries before.
    guild->SetMasterID(2);
    CVyrEventGenerator::IconPopupShow(1, 6, 32, 0, 10, 10);
    EXPECT_EQ(Shown(), (std::vector<int>{PMW_GUILD_POST, PMW_CANCEL}));

    // A target that is no other player (an item here) gets no target menu.
    CQelSobItem thing;
    thing.SetSerialID(800);
    world.sobs.AddObject(7, &thing);
    CVyrEventGenerator::IconPopupShow(1, 800, 25, 0, 10, 10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(menu->IsShow());
    // The world holds a pointer to thing, which is destroyed before the world, so it must be taken
    // out first.
    world.sobs.RemoveObject(7, &thing);
}

TEST_F(PopupTest, ABagItemsMenuFollowsStackingTheShopAndIdentification)
{
    dlgtest::AvatarWorld world;
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    dlgtest::PlainDialog* shop = MakeDialog("NPCShop");
    // Registering a plain dialog under the shop's id lets OpenDialog and CloseDialog switch the
    // state the bag menu asks for, without a real shop.
    CDialogManager::GetInstance()->RegistDialog(DIALOG_NPCSHOP, shop, &dlgtest::PlainDialog::SwitchDialog);
    sITEM_TBLDAT record{};
    CQelSobItemAttr attr;
    attr.m_pItemTbl = &record;
    CQelSobItem item;
    item.SetSobAttr(&attr);
    item.SetSerialID(500);
    world.sobs.AddObject(7, &item);
    struct Case {
        bool stackable, shopOpen, unidentified;
        std::vector<int> works; // before cancel
    };
    // All eight combinations of the three flags. Selling needs an open shop and an identified
    // item, dividing an identified stack, equipping an identified single item. Deleting needs a
    // closed shop, and an unidentified single item is not offered it even then.
    const Case cases[] = {
        {true, true, false, {PMW_SELL, PMW_PICKUP, PMW_DIVIDE}},
        {true, true, true, {PMW_PICKUP}},
        {true, false, false, {PMW_PICKUP, PMW_DIVIDE, PMW_DELETE}}, // no icon that can be used
        {true, false, true, {PMW_PICKUP, PMW_DELETE}},
        {false, true, false, {PMW_SELL, PMW_EQUIP, PMW_PICKUP}},
        {false, true, true, {PMW_PICKUP}},
        {false, false, false, {PMW_EQUIP, PMW_PICKUP, PMW_DELETE}},
        {false, false, true, {PMW_PICKUP}},
    };
    for (const Case& c : cases) {
        // A largest stack of 1 means the item does not stack; 20 stands for any larger number.
        record.byMax_Stack = c.stackable ? 20 : 1;
        attr.m_uiUnidentified = c.unidentified ? 1 : 0;
        // The shop keeps its state from one case to the next, so both branches set it explicitly.
        if (c.shopOpen)
            CDialogManager::GetInstance()->OpenDialog(DIALOG_NPCSHOP);
        else
            CDialogManager::GetInstance()->CloseDialog(DIALOG_NPCSHOP);
        CVyrEventGenerator::IconPopupShow(1, 500, 2, 0, 10, 10);
        std::vector<int> expected = c.works;
        expected.push_back(PMW_CANCEL);
        EXPECT_EQ(Shown(), expected) << c.stackable << c.shopOpen << c.unidentified;
    }
    // Dividing opens the amount popup at the menu for the stack's count.
    record.byMax_Stack = 20;
    // The last case left the item unidentified, which would take the divide entry away.
    attr.m_uiUnidentified = 0;
    attr.m_byStackCount = 12;
    CDialogManager::GetInstance()->CloseDialog(DIALOG_NPCSHOP);
    CVyrEventGenerator::IconPopupShow(1, 500, 2, 0, 10, 10);
    Click(PMW_DIVIDE);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_TRUE(calc->IsShow());
    // The digits make 99, which is cut to the 12 in the stack.
    Digits({9, 9});
    EXPECT_EQ(calc->GetAmount(), 12u) << "no more than the stack";
    // The world and the item point at locals of this test, so both links are cut before those go
    // out of scope.
    world.sobs.RemoveObject(7, &item);
    item.SetSobAttr(nullptr);
    CDialogManager::DestoryInstance();
}

TEST_F(PopupTest, AClickHidesTheMenuAndRaisesItsResultOrActsItself)
{
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 37, 0, 10, 10);
    Click(PMW_ITEM_SORT);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_TRUE(works.empty()) << "sorting only closes the menu";
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 10, 10);
    // This entry leaves the action to whoever hears the result: one work is raised and no packet
    // is sent.
    Click(PMW_PARTY_CREATE);
    EXPECT_EQ(works, std::vector<int>{PMW_PARTY_CREATE});
    EXPECT_TRUE(sender.packets.empty());

    dlgtest::AvatarWorld world;
    world.avatar->GetParty()->SetLeaderHandle(70);
    CVyrEventGenerator::IconPopupShow(1, 0x01020304, 25, 1, 10, 10);
    // Counts on the unset works being consecutive: adding 2 gives the third share target, which is
    // slot 2 in the packet.
    Click(PMW_UNSET_SHARETARGET_1 + 2);
    ASSERT_EQ(sender.packets.size(), 1u);
    // All numbers are little-endian: 4156 is 0x103C and goes out as 3C 10, then one byte for the
    // slot, then 0x01020304 as 4, 3, 2, 1.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x3C, 0x10, 2, 4, 3, 2, 1})) << "4156, slot 2, the target";
    // The one work is still that of the party entry above, so a click that sends its own packet
    // raises no result.
    EXPECT_EQ(works.size(), 1u);
    // Delete goes to the item drop's own confirmation, which asks about the held item; no result is raised.
    CVyrEventGenerator::IconPopupShow(1, 0x01020304, 11, 0, 10, 10);
    Click(PMW_DELETE);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_EQ(works.size(), 1u);
}

// The distribution buttons' menus mark the party's method in force: its entry's text is gold,
// the others white; the plain item methods leave every entry white.
TEST_F(PopupTest, TheDistributionMenusMarkTheMethodInForce)
{
    dlgtest::AvatarWorld world;
    world.avatar->GetParty()->SetLeaderHandle(70);
    // The mask drops the alpha byte, leaving the colour alone to compare.
    auto colour = [&](int work) { return menu->GetItem(work)->GetButton()->GetTextComponent()->GetTextColor() & 0xFFFFFF; };
    // The order of the cases matters. The second leaves the pickup entry gold and the third
    // expects it white, and the fourth expects the same of the grade entry, so an opening that did
    // not repaint every listed entry would fail.
    struct Case {
        int place, kind, method;
        std::vector<std::pair<int, unsigned int>> colours;
    } cases[] = {
        {27, PARTY_VALUE_MONEY_LOOT, 1, {{PMW_PARTY_DIVIDE_PICKUP_PERSON, 0xFFFFFF}, {PMW_PARTY_DIVIDE_EQUAL, 0x1DD2FF}}},
        {27, PARTY_VALUE_MONEY_LOOT, 0, {{PMW_PARTY_DIVIDE_PICKUP_PERSON, 0x1DD2FF}, {PMW_PARTY_DIVIDE_EQUAL, 0xFFFFFF}}},
        {28, PARTY_VALUE_ITEM_LOOT, 2,
         {{PMW_PARTY_DIVIDE_PICKUP_PERSON, 0xFFFFFF}, {PMW_PARTY_DIVIDE_ORDER, 0xFFFFFF}, {PMW_PARTY_GRADE_ITEM, 0x1DD2FF}}},
        {28, PARTY_VALUE_ITEM_LOOT, 4,
         {{PMW_PARTY_DIVIDE_PICKUP_PERSON, 0xFFFFFF}, {PMW_PARTY_DIVIDE_ORDER, 0xFFFFFF}, {PMW_PARTY_GRADE_ITEM, 0xFFFFFF}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The method is changed through the party's update event before the menu opens, so the
        // marking is read from the party's state and not from the show event.
        CQelSLEventGenerator::PartyUpdate(c.kind, 70, static_cast<std::uint32_t>(c.method), 0);
        CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, c.place, 0, 10, 10);
        for (const auto& [work, expected] : c.colours)
            EXPECT_EQ(colour(work), expected) << work;
    }
}

TEST_F(PopupTest, ThePopupsShutEachOtherAndCloseByPlacePressOrEscape)
{
    CPopupManager* popups = CPopupManager::GetInstance();
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 10, 10);
    EXPECT_TRUE(popups->IsVisiblePopupGui(26));
    CVyrEventGenerator::CalcPopupShow(1, 1, 36, 10, 10, 100, false);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_TRUE(calc->IsShow());
    // The popup now on show belongs to place 36, so asking for place 26 gives false although a
    // popup is visible.
    EXPECT_FALSE(popups->IsVisiblePopupGui(26));
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 10, 10);
    EXPECT_FALSE(calc->IsShow());

    // With the first argument 0 the event closes. It must name the place the popup was opened for,
    // or 0, which closes whatever is open and also resets the stored place.
    CVyrEventGenerator::IconPopupShow(0, 0xFFFFFFFF, 37, 0, 0, 0);
    EXPECT_TRUE(menu->IsShow()) << "a close for another place";
    CVyrEventGenerator::IconPopupShow(0, 0xFFFFFFFF, 0, 0, 0, 0);
    EXPECT_FALSE(menu->IsShow());
    EXPECT_EQ(popups->GetPlace(), 0);

    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 10, 10);
    const CRectangle at = menu->GetRoot()->GetScreenRect();
    // Both presses have the same height and differ only in x: 5 inside the left edge keeps the
    // menu, 5 beyond the right edge closes it.
    menu->OnCaptureMouseDown(Press(float(at.left + 5), float(at.top + 5)));
    EXPECT_TRUE(menu->IsShow());
    menu->OnCaptureMouseDown(Press(float(at.right + 5), float(at.top + 5)));
    EXPECT_FALSE(menu->IsShow());
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 10, 10);
    menu->OnCaptureKeyUp(nullptr, nullptr, Key(27));
    EXPECT_FALSE(menu->IsShow());
    EXPECT_EQ(popups->GetPlace(), 26) << "a popup hiding itself leaves its place";
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 26, 0, 10, 10);
    // Closing everything hides the popups but, unlike a close event with place 0, keeps the stored
    // place.
    popups->AllPopupClose();
    EXPECT_FALSE(popups->IsVisiblePopupGui());
    EXPECT_EQ(popups->GetPlace(), 26);
}

TEST_F(PopupTest, TheAmountIsClampedToItsLargestAndAnswersOnceWhereZeroCounts)
{
    struct Case {
        std::uint32_t max;
        std::vector<int> digits;
        std::uint32_t amount;
    };
    // Typing 2, 9, 9 makes 299 and is cut to 250. Ten nines pass the range of 32 bits, so the sum
    // must be limited without wrapping round. Leading zeros add nothing, and a largest amount of 0
    // lets no digit through.
    const Case cases[] = {
        {250, {2}, 2},
        {250, {2, 9}, 29},
        {250, {2, 9, 9}, 250},
        {0, {7, 3}, 0},
        {4294967295u, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 4294967295u},
        {1000, {0, 0, 5}, 5},
    };
    for (const Case& c : cases) {
        CVyrEventGenerator::CalcPopupShow(1, 8, 36, 10, 10, c.max, false);
        // The popup is still open from the case before, so this also shows that opening it again
        // clears the amount.
        EXPECT_EQ(calc->GetAmount(), 0u);
        for (int d : c.digits)
            Digits({d});
        EXPECT_EQ(calc->GetAmount(), c.amount) << c.max;
    }
    CVyrEventGenerator::CalcPopupShow(1, 8, 36, 10, 10, 5000, false);
    Digits({1, 2, 3, 4});
    EXPECT_EQ(calc->GetAmountBox()->GetText(), L"1,234");
    calc->OnButtonOkClick(nullptr);
    ASSERT_EQ(amounts.size(), 1u);
    // The work 8 and the place 36 given at the opening come back with the amount, which is how a
    // listener knows its own answer.
    EXPECT_EQ(amounts[0], (SVyrEventCalcPopupResult{8, 36, 1234}));
    EXPECT_FALSE(calc->IsShow());

    CVyrEventGenerator::CalcPopupShow(1, 8, 42, 10, 10, 70, false);
    calc->OnButtonOkClick(nullptr);
    EXPECT_EQ(amounts.size(), 1u) << "0 is no answer here";
    // The last argument decides whether 0 may be answered; nothing else differs from the opening
    // above.
    CVyrEventGenerator::CalcPopupShow(1, 8, 42, 10, 10, 70, true);
    calc->OnButtonOkClick(nullptr);
    ASSERT_EQ(amounts.size(), 2u);
    EXPECT_EQ(amounts[1].uiValue, 0u);
}

TEST_F(PopupTest, TheAmountPopupTakesTheKeyboardAndStaysOnTheScreen)
{
    CInputActionMap actions;
    CQelPLGuiManager::GetInstance()->GetGuiManager()->SetSize(1920, 1080);
    CVyrEventGenerator::CalcPopupShow(1, 8, 36, 1900, 500, 999, false);
    // Going right from 1900 would end at 1900 + 10 + 120 = 2030, past 1920, so the popup flips to
    // the left by its width of 120 and the gap of 10. Downwards there is room, so the top is 500 +
    // 10.
    EXPECT_EQ(calc->GetPosition().left, 1900 - 120 - 10);
    EXPECT_EQ(calc->GetPosition().top, 510);
    EXPECT_EQ(global->m_bTextInputFocus, 1);
    EXPECT_EQ(actions.IsActive(), 0) << "game keys do nothing while it is shown";
    // 0x64 is the 4 on the number pad. The press only lowers the button and the release enters the
    // digit, which is why the '2' below counts with a release alone.
    calc->OnCaptureKeyDown(nullptr, nullptr, Key(0x64));
    EXPECT_TRUE(calc->GetButton(4)->IsDown());
    calc->OnCaptureKeyUp(nullptr, nullptr, Key(0x64));
    calc->OnCaptureKeyUp(nullptr, nullptr, Key('2'));
    EXPECT_EQ(calc->GetAmount(), 42u);
    EXPECT_FALSE(calc->GetButton(4)->IsDown());
    calc->OnCaptureKeyDown(nullptr, nullptr, Key(0x1B));
    calc->OnCaptureKeyUp(nullptr, nullptr, Key(0x1B));
    EXPECT_FALSE(calc->IsShow());
    EXPECT_TRUE(amounts.empty()) << "escape answers nothing";
    EXPECT_EQ(global->m_bTextInputFocus, 0);
    EXPECT_EQ(actions.IsActive(), 1);
    EXPECT_TRUE(calc->GetButton(CCalcPopupGui::BUTTON_CLEAR)->IsDown()) << "until the next opening";

    CVyrEventGenerator::CalcPopupShow(1, 8, 36, 10, 10, 999, false);
    EXPECT_FALSE(calc->GetButton(CCalcPopupGui::BUTTON_CLEAR)->IsDown());
    EXPECT_EQ(calc->GetAmountBox()->GetText(), L"0");
    calc->OnCaptureKeyUp(nullptr, nullptr, Key('7'));
    // 0x0D is Enter, which accepts the amount as the OK button does.
    calc->OnCaptureKeyUp(nullptr, nullptr, Key(0x0D));
    ASSERT_EQ(amounts.size(), 1u);
    EXPECT_EQ(amounts[0].uiValue, 7u);
}

} // namespace
