// The friend and black list window against the lists the chat server's
// replies build: the rows, the tabs, the scroll range, what each button sends
// and refuses, the names typed for an add, and the community target a friend's
// click picks and a removal lets go.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/community/CCommuTargetGui.h"
#include "VyrClient/Client/Main/ui/community/CFriendListGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "core/RwsMsg.h"
#include "gui/CTextLayout.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Drives the friend window by calling its event and button entry points directly and reading back
// widgets, recorded packets and the shared community target. The fixture builds the window, the
// target window and a chat packet generator whose output lands in a recording sender. Server
// replies come in through CQelSLEventGenerator and player answers through messages, so a test
// feeds a list, acts, then checks what was sent or shown. Rows are read after a Paint, and sent
// packets pile up for the whole test, so the order of steps decides the expected counts.
sFRIEND_FULL_INFO FriendEntry(std::uint32_t id, const std::u16string& name, bool blocked)
{
    // Zeroing the whole entry matters: the copy below writes no terminator, so the zeros behind
    // the name end it. The name must be shorter than the array, as its length is not checked here.
    sFRIEND_FULL_INFO entry{};
    entry.byFlag = blocked ? 1 : 0;
    entry.charID = id;
    std::copy(name.begin(), name.end(), entry.wchName);
    return entry;
}

class FriendListTest : public dlgtest::GuiFixture
{
protected:
    // The texts and the game set come before the window is created, and the dialog manager before
    // the window is registered with it. The fatal assertions stop a test here instead of letting
    // it run on with a half-built window.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        LoadTexts({{"DST_FRIEND_TAB_FRIEND", L"Amigos"},
                   {"DST_FRIEND_TAB_BLACKLIST", L"Bloqueados"},
                   {"DST_FRIEND_OFFLINE", L"Desconectado"},
                   {"DST_COMMU_TARGET_FRIEND", L"Amigo"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The avatar is the character the right-click menu names.
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
            const std::u16string name = u"Nube";
            std::copy(name.begin(), name.end(), info.sCharPf.awchName);
        });
        ASSERT_NE(world->avatar, nullptr);
        // The global object keeps a bare pointer to a fixture member, so TearDown has to clear it
        // before the fixture is destroyed.
        global->SetChatPacketGenerator(&chat);
        window = new CFriendListGui();
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CFriendListGui::kDialogId, window, &CFriendListGui::SwitchDialog);
        target = new CCommuTargetGui();
        ASSERT_EQ(target->Create(), 1);
    }
    // Undoes SetUp roughly backwards. The window leaves the dialog manager and the GUI manager
    // before it is destroyed and deleted, so neither is left holding a dead pointer, and the
    // dialog manager itself goes after that.
    void TearDown() override
    {
        target->Destroy();
        delete target;
        CDialogManager::GetInstance()->UnRegistDialog(CFriendListGui::kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        global->SetChatPacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // Lia online on the avatar's channel, Bo offline, Zed blocked.
    void ArriveList()
    {
        // One list carries friends and blocked characters alike; the flag set by FriendEntry tells
        // them apart. Bo stays offline because no FriendInfo follows for him.
        sFRIEND_FULL_INFO list[] = {FriendEntry(301, u"Lia", false), FriendEntry(302, u"Bo", false),
                                    FriendEntry(303, u"Zed", true)};
        CQelSLEventGenerator::FriendListInfo(3, list);
        // 301 ties this to Lia's list entry, 0x2001 is the world handle later expected as the
        // community target, and 14 is the level her row shows. The true passed with it marks first
        // information, which must raise no log-in hint.
        sFRIEND_INFO lia{301, 0x2001, 1, 0, 14, 0, 0};
        CQelSLEventGenerator::FriendInfo(lia, true);
        Paint();
    }
    // Call this after the list, the tab or the scroll value changes and before reading the rows;
    // the tests rely on the paint to bring the row widgets up to date.
    void Paint() { window->List().OnPaint(); }
    // Counts over everything recorded since the test began, as nothing here clears the sender. A
    // second request with the same opcode therefore gives 2, not 1.
    std::size_t Sent(std::uint16_t opcode) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            n += sender.Opcode(i) == opcode;
        return n;
    }
    // Plays the answer to the message box known by its text key. The data and the result live on
    // this stack frame, so handlers may use the pointers during the send but must not keep them. A
    // null text is for boxes where no name is typed, such as the delete question.
    void Answer(const char* key, const wchar_t* text)
    {
        sMsgBoxData data;
        data.pwcText = text;
        SVyrEventMsgBoxResult result{1, key, &data};
        RWS::CMsg msg(g_EventMsgBoxResult, &result);
        RWS::_SendMsg(msg);
    }
    // Fires the clicked signal itself with the button as its argument. No mouse event is involved,
    // so the button's position and what lies over it play no part.
    void Click(const char* button) { window->Button(button)->SigClicked().Call(window->Button(button)); }

    dlgtest::RecordingSender sender;
    // Declared after the sender it points to, so it is built after it and destroyed before it.
    CChatPacketGenerator chat{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CFriendListGui* window = nullptr;
    CCommuTargetGui* target = nullptr;
};

// Row numbers count within the open tab, not within the arrived list: Zed is the third entry sent,
// yet he stands in row 0 of the black list and in no row of the friend tab.
TEST_F(FriendListTest, TheListArrivesInTheRowsAndTheBlackTabShowsTheBlocked)
{
    ArriveList();
    EXPECT_EQ(window->List().GetButton(0)->GetTextComponent()->GetText(), L"Lia");
    EXPECT_EQ(window->LevelBox(0)->GetText(), L"14");
    EXPECT_EQ(window->List().GetButton(1)->GetTextComponent()->GetText(), L"Bo");
    EXPECT_EQ(window->LevelBox(1)->GetText(), L"") << "an offline friend has no level";
    EXPECT_EQ(window->ChannelBox(1)->GetText(), L"Desconectado");
    EXPECT_FALSE(window->List().GetButton(2)->IsVisible()) << "the blocked one is not a friend";
    // Tab 1 is the black list. The paint that follows refills the rows, which until then still
    // hold the friend tab's content.
    window->Tabs()->SelectTab(1, 1);
    Paint();
    EXPECT_EQ(window->Mode(), CFriendListGui::BLACK_LIST);
    EXPECT_EQ(window->List().GetButton(0)->GetTextComponent()->GetText(), L"Zed");
    EXPECT_FALSE(window->List().GetButton(1)->IsVisible());
    // Actions that make sense for a friend alone disappear with the tab; deleting stays, as a
    // blocked character can be taken off the list.
    for (const char* hidden : {"btnParty", "btnMail", "btnWhisper", "btnBlock"})
        EXPECT_FALSE(window->Button(hidden)->IsVisible()) << hidden;
    EXPECT_TRUE(window->Button("btnDelete")->IsVisible());
}

// A row's columns lie on its button: the selected row's face is painted under its level, place and
// channel, which read on it, not over them.
TEST_F(FriendListTest, TheSelectedRowsColumnsArePaintedOverItsButton)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    ASSERT_TRUE(gui_test::LoadGameFonts());
    // Its boxes lay out only with the fonts loaded before it is made.
    CQelPLGuiManager::GetInstance()->RemoveGui(window);
    // The same object is destroyed and created again, so the pointer registered with the dialog
    // manager in SetUp stays valid and needs no new registration.
    window->Destroy();
    ASSERT_EQ(window->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(window);
    CDialogManager::GetInstance()->OpenDialog(CFriendListGui::kDialogId);
    ArriveList();
    window->List().GetButton(0)->SetDown(true);
    ASSERT_TRUE(window->List().GetButton(0)->IsDown());
    const std::vector<gui::CTextLayout::SLine> lines =
        gui::CTextLayout::Collect(*CQelPLGuiManager::GetInstance()->GetGuiManager());
    // This and the next assertion keep the overlap check from passing on nothing: if Lia's face or
    // her level were missing from the collected lines, there would be no pair left to collide.
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.line == -2 && l.text == "Lia"; }))
        << "the selected row's face";
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "14"; }));
    // Reports each overlapping pair as a failure of its own without stopping, so one run names
    // them all.
    for (const gui::CTextLayout::SOverlap& o : gui::CTextLayout::Overlaps(lines))
        ADD_FAILURE() << o.a.box << " \"" << o.a.text << "\" and " << o.b.box << " \"" << o.b.text << "\"";
}

// At the top value of 7 the first row would hold the friend at index 7, which leaves 13 of the 20
// from there to the end. The range thus counts the steps down, not the friends.
TEST_F(FriendListTest, TwentyFriendsScrollSevenRowsOneNotchAtATime)
{
    std::vector<sFRIEND_FULL_INFO> many;
    // Ids run from 400 to 419 and names from Amigoa to Amigot; the differing last letter shows
    // which friend a row holds after scrolling.
    for (std::uint32_t i = 0; i < 20; ++i)
        many.push_back(FriendEntry(400 + i, u"Amigo" + std::u16string(1, static_cast<char16_t>(u'a' + i)), false));
    CQelSLEventGenerator::FriendListInfo(20, many.data());
    EXPECT_EQ(window->Scroll()->GetMaxValue(), 7);
    CDialogManager::GetInstance()->OpenDialog(CFriendListGui::kDialogId);
    CPos at{0, 0};
    // A wheel delta of 120 is one notch, and a negative one moves down the list: -120 takes the
    // value from 0 to 1. The -60 after it is half a notch and leaves the value at 1.
    window->OnCaptureWheelMove(0, -120, at);
    EXPECT_EQ(window->Scroll()->GetValue(), 1);
    window->OnCaptureWheelMove(0, -60, at);
    EXPECT_EQ(window->Scroll()->GetValue(), 1) << "less than a notch moves nothing";
    Paint();
    // With the scroll value at 1 the first row shows index 1, the name ending in b.
    EXPECT_EQ(window->List().GetButton(0)->GetTextComponent()->GetText(), L"Amigob");
}

// Covers the unselected case first, while the sender is still empty, so that a single stray packet
// from any of the five buttons is noticed.
TEST_F(FriendListTest, TheButtonsSendNothingWithoutASelectionAndTheirRequestWithOne)
{
    ArriveList();
    for (const char* button : {"btnParty", "btnMail", "btnWhisper", "btnBlock", "btnDelete"})
        Click(button);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_EQ(window->SelectedKey(), CFriendListGui::kNoSelection);
    // Lia's row picked: she becomes the community target, by her world handle.
    window->List().GetButton(0)->Toggle();
    // Toggling a row's button picks the friend, and the selection is kept as the character id. The
    // community target below is her handle, 0x2001, so the two numbers must not be mixed up.
    EXPECT_EQ(window->SelectedKey(), 301u);
    EXPECT_TRUE(target->IsShow());
    EXPECT_EQ(target->NameBox()->GetText(), L"Lia");
    EXPECT_EQ(global->m_iCommunityTarget, 0x2001);
    EXPECT_TRUE(window->Button("btnWhisper")->IsVisible());
    Click("btnBlock");
    ASSERT_EQ(Sent(UT_FRIEND_MOVE_REQ), 1u);
    // The opcode takes the first two bytes, so index 2 is the first byte of the payload. For 301
    // the low byte is 301 - 256 = 45.
    EXPECT_EQ(sender.packets.back()[2], 301 & 0xFF) << "the friend's character id";
    // Bo is offline: no whisper nor party.
    window->List().GetButton(1)->Toggle();
    EXPECT_FALSE(window->Button("btnWhisper")->IsVisible());
    EXPECT_FALSE(window->Button("btnParty")->IsVisible());
    EXPECT_TRUE(window->Button("btnMail")->IsVisible());
    window->List().GetButton(1)->Toggle();
    EXPECT_EQ(window->SelectedKey(), CFriendListGui::kNoSelection) << "the row let go";
}

// A friend picked again while it is the community target: the target is let go and picked anew, unless the
// target gauge is open, which then shows the friend in its place.
TEST_F(FriendListTest, AFriendPickedAgainIsTheCommunityTargetUnlessTheTargetGaugeIsOpen)
{
    // The page file has to exist before the dialog's Create, which builds the window from it.
    dlgtest::WriteDialogPage("gui/Plain.frm", 300, 200);
    dlgtest::PlainDialog gauge("TargetGaugeStandIn");
    ASSERT_EQ(gauge.Create(), 1);
    gauge.Show(false);
    CQelPLGuiManager::GetInstance()->AddGui(&gauge);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // The list tells whether the gauge is open by this dialog id, so the plain dialog is
    // registered under it.
    constexpr int kTargetGauge = 16;
    dialogs->RegistDialog(kTargetGauge, &gauge, &dlgtest::PlainDialog::SwitchDialog);
    ArriveList();
    struct Case {
        bool gaugeOpen;
        std::int32_t target;
        bool shown;
    };
    // With the gauge closed the second pick ends with target 0x2001 and the target window shown;
    // with it open the target ends at -1, meaning none, and the window is hidden.
    const Case cases[] = {{false, 0x2001, true}, {true, -1, false}};
    for (const Case& c : cases) {
        window->List().GetButton(0)->Toggle();
        ASSERT_EQ(global->m_iCommunityTarget, 0x2001);
        // Lets the row go so that the next toggle is a pick again. The gauge is opened between the
        // two, so it affects the second pick and not the first.
        window->List().GetButton(0)->Toggle();
        ASSERT_EQ(window->SelectedKey(), CFriendListGui::kNoSelection);
        if (c.gaugeOpen)
            dialogs->OpenDialog(kTargetGauge);
        window->List().GetButton(0)->Toggle();
        EXPECT_EQ(window->SelectedKey(), 301u);
        EXPECT_EQ(global->m_iCommunityTarget, c.target) << "gauge open " << c.gaugeOpen;
        EXPECT_EQ(target->IsShow(), c.shown) << "gauge open " << c.gaugeOpen;
        // Puts the row and the gauge back for the next case, which starts with a pick of its own.
        window->List().GetButton(0)->Toggle();
        dialogs->CloseDialog(kTargetGauge, 0);
    }
    // The gauge lives on this test's stack, so both managers must forget it before the test
    // returns; TearDown runs too late for that.
    dialogs->UnRegistDialog(kTargetGauge);
    CQelPLGuiManager::GetInstance()->RemoveGui(&gauge);
    gauge.Destroy();
}

TEST_F(FriendListTest, ATypedNameIsSentOnlyWithinItsLengthAndOffTheBlackList)
{
    ArriveList();
    struct Case {
        const wchar_t* name;
        std::size_t sent;
        const char* why;
    };
    // The counts are running totals, so the refused names come first and the accepted one last.
    // Were the sixteen-character name moved to the front, the refused ones after it would find 1
    // instead of 0. Zed has a valid length, so his refusal comes from the black list alone.
    const Case cases[] = {
        {L"A", 0, "too short"},
        {L"Abcdefghijklmnopq", 0, "seventeen characters"},
        {L"Zed", 0, "on the black list"},
        {L"Abcdefghijklmnop", 1, "sixteen characters"},
    };
    for (const Case& c : cases) {
        Answer("DST_FRIEND_MSG_FRIEND_ADD", c.name);
        EXPECT_EQ(Sent(UT_FRIEND_ADD_REQ), c.sent) << c.why;
    }
    Answer("DST_FRIEND_MSG_BLACK_ADD", L"Zed");
    EXPECT_EQ(Sent(UT_FRIEND_BLACK_ADD_REQ), 0u) << "already blocked";
    // Neither a friend nor blocked, so this name goes out and raises the count that Zed left at 0.
    Answer("DST_FRIEND_MSG_BLACK_ADD", L"Ruin");
    EXPECT_EQ(Sent(UT_FRIEND_BLACK_ADD_REQ), 1u);
}

TEST_F(FriendListTest, DeletingTheTargetedFriendLetsTheCommunityTargetGo)
{
    ArriveList();
    window->List().GetButton(0)->Toggle();
    // No name goes with the answer: the friend to delete is the selected one.
    Answer("DST_FRIEND_MSG_FRIEND_DEL", nullptr);
    ASSERT_EQ(Sent(UT_FRIEND_DEL_REQ), 1u);
    // Sending the request changes nothing on screen; the target is let go when the server's reply
    // arrives.
    ASSERT_TRUE(target->IsShow());
    // 300 is the result code that the accepted replies in these tests carry, and 301 is Lia's
    // character id. The target is stored as 0x2001, so the window has to match the two through her
    // record.
    CQelSLEventGenerator::FriendDelRes(300, 301);
    EXPECT_FALSE(target->IsShow()) << "the removal names her character, the record her handle";
    EXPECT_EQ(global->m_iCommunityTarget, -1);
    Paint();
    EXPECT_EQ(window->List().GetButton(0)->GetTextComponent()->GetText(), L"Bo");
    // Bo has moved up into the row Lia held, but he does not inherit the selection, which follows
    // the character and not the row.
    EXPECT_EQ(window->SelectedKey(), CFriendListGui::kNoSelection);
}

// The side-icon hints the simulation is asked to show.
class FriendListHints : public RWS::CEventHandler
{
public:
    // Listens for as long as the object lives, so it has to be created before the event a test
    // waits for. The destructor unlinks it, which keeps later events from reaching a dead handler.
    FriendListHints() { LinkMsg(g_EventTumoNotify, nullptr, 0x8000); }
    ~FriendListHints() override { UnLinkMsg(g_EventTumoNotify); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The cast is unchecked and holds because this handler is linked to a single event type.
        const auto& hint = *static_cast<const SQelEventTumoNotify*>(msg.pData);
        // Stores a copy as a string, so the text can be read after the event's own data is gone.
        texts.push_back(hint.pwszText);
    }
    std::vector<std::wstring> texts;
};

// A friend's log-in is told while the window is closed; the list's first
// information about a friend is not a log-in.
TEST_F(FriendListTest, AFriendLoggingInWhileClosedGetsTheSideIconHint)
{
    // The %s takes the friend's name, so Bo's log-in must read as his name followed by the rest.
    LoadTexts({{"DST_SIDEICON_HINT_FRIEND_TEXT", L"%s est\u00E1 en l\u00EDnea."}});
    FriendListHints hints;
    ArriveList();
    EXPECT_TRUE(hints.texts.empty()) << "the first information";
    // A precondition: the fixture creates the window without opening it, and the hint belongs to
    // the closed state.
    ASSERT_FALSE(window->IsShow());
    sFRIEND_INFO bo{302, 0x2002, 1, 0, 9, 0, 0};
    // The false marks a change of state rather than first information, which is what makes this a
    // log-in.
    CQelSLEventGenerator::FriendInfo(bo, false);
    ASSERT_EQ(hints.texts.size(), 1u);
    EXPECT_EQ(hints.texts[0], L"Bo est\u00E1 en l\u00EDnea.");
    Paint();
    EXPECT_EQ(window->LevelBox(1)->GetText(), L"9") << "his row follows while closed";
}

// A language text whose conversions do not fit the friend's name is shown as it stands, never formatted
// with what it asks for.
TEST_F(FriendListTest, AHintTextThatAsksForMoreThanTheNameIsShownAsItStands)
{
    // The first conversion would fit, but %n would write through a pointer nobody passed and %d
    // would read a missing number. One conversion too many therefore rules out formatting the text
    // at all, even its %s.
    LoadTexts({{"DST_SIDEICON_HINT_FRIEND_TEXT", L"%s %n %d está en línea."}});
    FriendListHints hints;
    ArriveList();
    sFRIEND_INFO bo{302, 0x2002, 1, 0, 9, 0, 0};
    CQelSLEventGenerator::FriendInfo(bo, false);
    ASSERT_EQ(hints.texts.size(), 1u);
    EXPECT_EQ(hints.texts[0], L"%s %n %d está en línea.");
}

// The right-click menu's friend works: an add, a block of a character on no
// list, and no block of one already a friend.
TEST_F(FriendListTest, TheCharacterMenusAddAndBlockByTheCharactersName)
{
    // Sends the menu's choice as a message. 70 stands for the avatar, whose name Nube was set in
    // SetUp, and the last value is the chosen work: 57 blocks, 25 adds a friend and 26 is not for
    // this window.
    auto popup = [](int work) {
        SVyrEventIconPopupResult result{70, 0, 0, work};
        RWS::CMsg msg(g_EventIconPopupResult, &result);
        RWS::_SendMsg(msg);
    };
    popup(57);
    EXPECT_EQ(Sent(UT_FRIEND_BLACK_ADD_REQ), 1u) << "Nube is on no list";
    // The block request just sent has had no reply, so Nube is still on no list and the add is not
    // refused.
    popup(25);
    ASSERT_EQ(Sent(UT_FRIEND_ADD_REQ), 1u);
    EXPECT_EQ(sender.packets.back()[2], 'N') << "by the character's name";
    // The accepted reply makes Nube a friend. The next block must then send nothing, which shows
    // as a count that stays at 1.
    CQelSLEventGenerator::FriendAddRes(300, L"Nube", 70);
    popup(57);
    EXPECT_EQ(Sent(UT_FRIEND_BLACK_ADD_REQ), 1u) << "a friend is not blocked from the menu";
    popup(26);
    // The total of two is the first block and the add, so neither the refused block nor work 26
    // added a packet.
    EXPECT_EQ(sender.packets.size(), 2u) << "another work is not the list's";
}

} // namespace
