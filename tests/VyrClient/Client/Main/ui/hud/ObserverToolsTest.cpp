// The game master's observer tools: the side icon only a game master sees,
// entering and leaving observer mode through it, the bar's avatar, camera and
// group buttons, and the popup's portal menu and match lists with what their
// clicks send.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMGuiGroup.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMPopupGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CPlayerInfoGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "core/QelEventQueue.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bar = CGMQuickSlotGui;

// A minor match's team information as the server gives it: one team, its
// fighters' records and names in the variable-data block the payload borrows.
class ObserverTeamInfo
{
public:
    // The test's own description of a fighter. Payload packs it into the byte record that the
    // match concept reads.
    struct Fighter {
        std::uint32_t serial;
        std::u16string name;
        std::u16string guild; // empty: no guild
    };
    // Builds the variable data from the inside out, because a record can name an entry only by an
    // offset that is already known: texts first, then the member records, the team name and last
    // the team array. The returned payload points into m_block, so it stays usable only until the
    // next Payload call or the end of this object.
    SQelMinorMatchTeamInfo Payload(const std::u16string& team, const std::vector<Fighter>& fighters)
    {
        // Collected apart from m_data, since the texts appended during the loop would otherwise
        // land between the records, which must lie together in one entry.
        Bytes members;
        for (const Fighter& f : fighters) {
            // A missing guild needs a mark of its own: offset 0 is a real place, the first
            // entry's.
            const std::uint16_t guild = f.guild.empty() ? 0xFFFF : Text(f.guild);
            const std::uint16_t name = Text(f.name);
            for (int i = 0; i < 4; ++i)
                members.push_back(static_cast<std::uint8_t>(f.serial >> (8 * i)));
            // A record takes 17 bytes: four of serial, low byte first, these three, and five
            // 16-bit values. The 30 comes back as the level in the fighter's window.
            members.insert(members.end(), {1, 30, 4});
            for (std::uint16_t v : {guild, std::uint16_t(7), std::uint16_t(9), std::uint16_t(8), name})
                Put16(members, v);
        }
        // The length byte in front of an entry holds at most 255, so one team can have up to 15
        // fighters here (15 * 17 = 255).
        const std::uint16_t membersAt = Entry(members);
        const std::uint16_t teamName = Text(team);
        Bytes array;
        Put16(array, 0);
        Put16(array, teamName);
        array.insert(array.end(), {0, static_cast<std::uint8_t>(fighters.size())});
        Put16(array, membersAt);
        // For team Lobos with Ana of Halcones and Teo without a guild, the entries start at 0
        // (Halcones), 17 (Ana), 24 (Teo), 31 (both records), 66 (Lobos) and 77 (this array), so
        // teamsAt is 77 and m_data ends at 86 bytes.
        const std::uint16_t teamsAt = Entry(array);
        // Only the block is rebuilt. m_data keeps growing over repeated calls, and the offsets
        // stay right because they count from its start.
        m_block.clear();
        Put16(m_block, 0);
        // The block opens with four bytes, a zero and the data's size, both 16 bits wide. Entry
        // offsets do not include these four bytes.
        Put16(m_block, static_cast<std::uint16_t>(m_data.size()));
        m_block.insert(m_block.end(), m_data.begin(), m_data.end());
        return {0, 1, teamsAt, reinterpret_cast<const sVARIABLE_DATA*>(m_block.data())};
    }

private:
    using Bytes = std::vector<std::uint8_t>;
    // Low byte first: 0x1234 is appended as 0x34, 0x12.
    static void Put16(Bytes& b, std::uint16_t v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
    // Appends one length byte and then the bytes, and returns the offset of the length byte.
    // Longer input than 255 bytes would have its length cut by the cast, so entries must stay
    // below that.
    std::uint16_t Entry(const Bytes& bytes)
    {
        const auto at = static_cast<std::uint16_t>(m_data.size());
        m_data.push_back(static_cast<std::uint8_t>(bytes.size()));
        m_data.insert(m_data.end(), bytes.begin(), bytes.end());
        return at;
    }
    // Stores the UTF-16 units without a terminator. The length counts bytes, not characters, so
    // "Ana" gives 6 and a text may have at most 127 units.
    std::uint16_t Text(const std::u16string& text)
    {
        Bytes bytes(text.size() * 2);
        std::memcpy(bytes.data(), text.data(), bytes.size());
        return Entry(bytes);
    }
    Bytes m_data;
    Bytes m_block;
};

class ObserverToolsTest : public dlgtest::GuiFixture
{
protected:
    // The makers have to be linked before Enter creates the column, which builds its icons and
    // views through them. A fatal failure here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The column makes every side icon and view; the set has the observer pages.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        global->SetGamePacketGenerator(&game);
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
    }
    // The column and the group go first, while the dialog manager, the packet generator and the
    // avatar's world still exist. The global pointer is cleared because the generator it names is
    // a member of this fixture and dies with it.
    void TearDown() override
    {
        column.Destroy();
        group.Destroy();
        CSideIconGui::LinkMakers({});
        global->SetGamePacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Makes the avatar with the given game master flag, then the observer group and the side
    // column. An ASSERT in here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Enter(std::uint8_t gameMaster)
    {
        world = std::make_unique<dlgtest::AvatarWorld>(
            [&](_SAvatarInfo& info) { info.sCharPf.bIsGameMaster = gameMaster; });
        ASSERT_TRUE(group.Create());
        ASSERT_EQ(column.Create(), 1);
        // The cast gives null both for a missing icon and for one of another class, so the check
        // below covers the two cases.
        icon = dynamic_cast<CGMSideIconGui*>(column.GetSideIcon(SIDEICON_GM));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(dynamic_cast<CGMSideViewGui*>(column.GetSideView(SIDEVIEW_GM)), nullptr);
    }
    // Fires the clicked signal directly, without mouse input. The helper looks at neither
    // visibility nor the enabled state, so a test that cares about those has to check them itself.
    void Click(gui::CButton* button) { button->SigClicked().Call(button); }
    // Needs observer mode: outside it GetQuickSlot returns null, and this would dereference it.
    bool Shown(Bar::eButton b) const { return group.GetQuickSlot()->GetButton(b)->IsVisible(); }
    static CDialogManager* Dialogs() { return CDialogManager::GetInstance(); }
    // Keeps the order of the records, so in an unscrolled popup index 1 is the second menu row.
    // The closing Cancel row counts too.
    std::vector<gui::CButton*> Shown(const CGMPopupGui& popup) const
    {
        std::vector<gui::CButton*> shown;
        for (const auto& record : popup.GetRecords())
            if (record->pButton->IsVisible())
                shown.push_back(record->pButton);
        return shown;
    }
    static std::wstring Cancel() { return DisplayText("DST_LOBBY_CANCLE2"); }
    static std::wstring Caption(gui::CButton* button) { return button->GetTextComponent()->GetText(); }
    // Unlike Shown, this takes every record, including those scrolled out of view.
    std::vector<std::wstring> Captions(const CGMPopupGui& popup) const
    {
        std::vector<std::wstring> captions;
        for (const auto& record : popup.GetRecords())
            captions.push_back(Caption(record->pButton));
        return captions;
    }

    dlgtest::RecordingSender sender;
    // Declared after the sender whose address it takes, so it is built later and destroyed
    // earlier.
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CGMGuiGroup group;
    CSideIconGui column{"SideIconGui"};
    // Borrowed from the column and fetched again by each Enter, because destroying the column ends
    // its use.
    CGMSideIconGui* icon = nullptr;
};

// The icon is made for every player and shown to a game master only.
TEST_F(ObserverToolsTest, OnlyAGameMasterSeesTheObserverIcon)
{
    // The value 2 shows that the flag is compared with 1 and not merely tested for being nonzero.
    for (std::uint8_t flag : {0, 1, 2}) {
        SCOPED_TRACE(int(flag));
        ASSERT_NO_FATAL_FAILURE(Enter(flag));
        EXPECT_EQ(icon->IsShow(), flag == 1);
        // Everything Enter made is taken down before the next pass makes it again. TearDown then
        // destroys the column and the group a second time, so Destroy must accept that.
        column.Destroy();
        group.Destroy();
        world.reset();
    }
}

// A click enters observer mode: the heads-up bars close, dialog 0 opens with
// the main group; a second click leaves it and opens them again.
TEST_F(ObserverToolsTest, TheIconEntersAndLeavesObserverMode)
{
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    // Plain dialogs stand in for the heads-up bars under the ids that observer mode closes and
    // later reopens.
    for (int id : {2, 4, 5}) {
        auto* bar = MakeDialog(("HeadsUp" + std::to_string(id)).c_str());
        Dialogs()->RegistDialog(id, bar, &dlgtest::PlainDialog::SwitchDialog);
        Dialogs()->OpenDialog(id);
    }
    Click(icon->GetIconButton());
    ASSERT_NE(group.GetQuickSlot(), nullptr);
    EXPECT_TRUE(Dialogs()->IsOpenDialog(DIALOG_GM_QUICKSLOT));
    for (int id : {2, 4, 5})
        EXPECT_FALSE(Dialogs()->IsOpenDialog(id)) << id;
    EXPECT_EQ(Dialogs()->OpenDialog(4), 0) << "the observer bar stands in for the quick slots";
    EXPECT_TRUE(Shown(Bar::BTN_CHAR_HIDE));
    EXPECT_FALSE(Shown(Bar::BTN_CHAR_SHOW));
    EXPECT_TRUE(Shown(Bar::BTN_OSKARU));
    EXPECT_TRUE(Shown(Bar::BTN_PORTAL));
    EXPECT_TRUE(Shown(Bar::BTN_FREE_CAMERA));
    EXPECT_FALSE(Shown(Bar::BTN_CAMERA_LOC));
    const CRectangle at = group.GetQuickSlot()->GetPosition();
    EXPECT_EQ(at.bottom, 768) << "bottom centre";
    // Equal margins on a 1024 wide screen make the two edges add up to 1024: a bar 400 wide would
    // span 312 to 712.
    EXPECT_EQ(at.left + at.right, 1024);

    Click(icon->GetIconButton());
    EXPECT_EQ(group.GetQuickSlot(), nullptr);
    // Leaving takes the dialog out of the manager altogether; it is not just closed.
    EXPECT_EQ(Dialogs()->GetDialog(DIALOG_GM_QUICKSLOT), nullptr);
    for (int id : {2, 4, 5})
        EXPECT_TRUE(Dialogs()->IsOpenDialog(id)) << id;
}

// The avatar's buttons send the hiding command and change only when the
// server's condition update comes; the tournament group swaps the buttons.
TEST_F(ObserverToolsTest, TheBarsButtonsSendTheirCommandsAndSwapTheirGroups)
{
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    Click(icon->GetIconButton());
    Bar* bar = group.GetQuickSlot();
    ASSERT_NE(bar, nullptr);
    Click(bar->GetButton(Bar::BTN_CHAR_HIDE));
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4043);
    // The opcode 4043 is 0x0FCB, sent low byte first. Then come the length 7, the seven UTF-16
    // characters of "@hide 1" and a terminator that the length does not count.
    const std::vector<std::uint8_t> hide1 = {0xCB, 0x0F, 7,   0, '@', 0, 'h', 0, 'i', 0,
                                             'd',  0,    'e', 0, ' ', 0, '1', 0, 0,   0};
    EXPECT_EQ(sender.packets[0], hide1);
    EXPECT_TRUE(Shown(Bar::BTN_CHAR_HIDE)) << "until the server says so";
    CQelSLEventGenerator::SobServerUpdateCondition(world->avatar->GetSerialID(), 0x20);
    EXPECT_TRUE(Shown(Bar::BTN_CHAR_SHOW));
    EXPECT_FALSE(Shown(Bar::BTN_CHAR_HIDE));
    // The same update for a neighbouring serial, with the condition cleared. If the serial were
    // ignored, the hide button would come back here.
    CQelSLEventGenerator::SobServerUpdateCondition(world->avatar->GetSerialID() + 1, 0);
    EXPECT_TRUE(Shown(Bar::BTN_CHAR_SHOW)) << "another's condition";

    Click(bar->GetButton(Bar::BTN_OSKARU));
    EXPECT_EQ(bar->GetMenuGroup(), Bar::MENU_GROUP_OSKARU);
    // The avatar's button is checked as BTN_CHAR_SHOW because the condition update above left that
    // one visible in the main group.
    for (Bar::eButton b : {Bar::BTN_OSKARU, Bar::BTN_CHAR_SHOW, Bar::BTN_FREE_CAMERA})
        EXPECT_FALSE(Shown(b)) << b;
    // The portal button belongs to both groups, so it stays visible through the swap.
    for (Bar::eButton b : {Bar::BTN_CAMERA_LOC, Bar::BTN_CAMERA_MOVE, Bar::BTN_PLAYER_INFO, Bar::BTN_TOURNAMENT,
                           Bar::BTN_MENU_SHOW, Bar::BTN_PORTAL, Bar::BTN_RETURN})
        EXPECT_TRUE(Shown(b)) << b;
    Click(bar->GetButton(Bar::BTN_RETURN));
    EXPECT_EQ(bar->GetMenuGroup(), Bar::MENU_GROUP_MAIN);
    EXPECT_TRUE(Shown(Bar::BTN_OSKARU));
    EXPECT_FALSE(Shown(Bar::BTN_CAMERA_LOC));
}

// The portal menu names the tournament's gate; its team list asks the server
// and holds the bar until the reply, whose matches the popup then lists; a
// running match sends its arena request, a finished one does not react.
TEST_F(ObserverToolsTest, ThePortalMenuListsTheMatchesAndEntersOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    Click(icon->GetIconButton());
    Bar* bar = group.GetQuickSlot();
    ASSERT_NE(bar, nullptr);
    CGMPopupGui* popup = bar->GetPopup();
    Click(bar->GetButton(Bar::BTN_PORTAL));
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(bar->GetPopupSlot(), 2);
    EXPECT_EQ(Captions(*popup), (std::vector<std::wstring>{L"Tolvar gate", L"Tolvar Team", L"Tolvar Individual",
                                                           L"Leave Tolvar", Cancel()}));
    const CRectangle barAt = bar->GetPosition(), popupAt = popup->GetPosition();
    // The popup stands on the bar's top edge, above the slot that opened it: slot 2 at 35 pixels a
    // slot plus 1 puts it 71 pixels from the bar's left.
    EXPECT_EQ(popupAt.left, barAt.left + 1 + 35 * 2);
    EXPECT_EQ(popupAt.bottom, barAt.top);

    Click(Shown(*popup)[1]);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x4B, 0x10, 1}));
    EXPECT_FALSE(bar->IsEnable()) << "waiting for the list";
    // The click only queues the popup's close; running the event queue carries it out.
    CQelEventQueue::GetInstance()->Process(0.0f);
    EXPECT_FALSE(popup->IsShow()) << "closed after the click";

    // Each match is a row of 91 bytes. The first byte is the number sent back on entering, the
    // second its state: 0 ready, 1 running, 2 finished.
    std::uint8_t states[3][91] = {{7, 0}, {8, 1}, {9, 2}};
    // The server's reply is played by hand: one event before the match data is stored and one
    // after it, which opens the popup as the team list.
    CVyrEventGenerator::ObserverMenu(6, 0xFFFFFFFF, 0xFFFFFFFF, nullptr);
    popup->SetTolvarInfo(1, 2, 4, 3, &states[0][0]);
    CVyrEventGenerator::ObserverMenu(7, 0xFFFFFFFF, 1, nullptr);
    EXPECT_TRUE(bar->IsEnable());
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->GetPopupType(), CGMPopupGui::POPUP_TOLVAR_TEAM);
    EXPECT_EQ(Captions(*popup),
              (std::vector<std::wstring>{L"(Ready)Team 0", L"(Run)Team 1", L"(Finish)Team 2", Cancel()}));
    const std::vector<gui::CButton*> matches = Shown(*popup);
    ASSERT_EQ(matches.size(), 4u);
    EXPECT_FALSE(matches[2]->IsClickEnable()) << "a finished match";
    Click(matches[1]);
    ASSERT_EQ(sender.packets.size(), 2u);
    // The request repeats the 1, 2 and 4 given to SetTolvarInfo and ends with the row's own
    // number, 8. The caption says "Team 1" because it counts rows instead.
    EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0x4C, 0x10, 1, 2, 4, 8}));
}

// A list the server answers before the click's own close is handled stays
// open: the close meant the menu that was clicked, not the list.
TEST_F(ObserverToolsTest, AListAnsweredBeforeTheClicksCloseStaysOpen)
{
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    Click(icon->GetIconButton());
    Bar* bar = group.GetQuickSlot();
    ASSERT_NE(bar, nullptr);
    CGMPopupGui* popup = bar->GetPopup();
    Click(bar->GetButton(Bar::BTN_PORTAL));
    // The queue is deliberately not run after this click, so the menu's close is still waiting
    // when the list arrives.
    Click(Shown(*popup)[1]);
    std::uint8_t states[3][91] = {{7, 0}, {8, 1}, {9, 2}};
    CVyrEventGenerator::ObserverMenu(6, 0xFFFFFFFF, 0xFFFFFFFF, nullptr);
    popup->SetTolvarInfo(1, 2, 4, 3, &states[0][0]);
    CVyrEventGenerator::ObserverMenu(7, 0xFFFFFFFF, 1, nullptr);
    // Now the old close is delivered, with the popup already showing the new list.
    CQelEventQueue::GetInstance()->Process(0.0f);
    EXPECT_TRUE(popup->IsShow()) << "the list the server answered";
    EXPECT_EQ(popup->GetPopupType(), CGMPopupGui::POPUP_TOLVAR_TEAM);
}

// With more than five records the popup scrolls five at a time.
TEST_F(ObserverToolsTest, ThePopupShowsFiveRecordsAtATime)
{
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    Click(icon->GetIconButton());
    CGMPopupGui* popup = group.GetQuickSlot()->GetPopup();
    std::uint8_t states[8][91] = {};
    for (std::uint8_t i = 0; i < 8; ++i)
        states[i][0] = i;
    popup->SetTolvarInfo(0, 0, 0, 8, &states[0][0]);
    popup->PopupType(CGMPopupGui::POPUP_TOLVAR_INDIVIDUAL);
    EXPECT_EQ(Shown(*popup).size(), 5u);
    // Eight matches and Cancel make nine records, and with five in view the last scroll position
    // is 9 - 5 = 4. There the popup shows records 4 to 8, from "Indiv 4" to Cancel.
    EXPECT_EQ(popup->GetScrollBar()->GetMaxValue(), 4);
    popup->OnScrollChanged(4);
    const std::vector<gui::CButton*> last = Shown(*popup);
    ASSERT_EQ(last.size(), 5u);
    EXPECT_EQ(Caption(last[0]), L"(Ready)Indiv 4");
    EXPECT_EQ(Caption(last[4]), Cancel());
    // The popup was left scrolled to 4. A new type has to start from the top again, or a menu of
    // four records would show nothing.
    popup->PopupType(CGMPopupGui::POPUP_CAMERA_LOC);
    EXPECT_EQ(Shown(*popup).size(), 4u) << "fewer than five: all of them";
}

// The players menu lists the running match's fighters; picking one opens his
// window once, with his level, his guild or the not-joined text, and his team
// only when it has a name; its close button ends it once the pump runs.
TEST_F(ObserverToolsTest, APickedFighterGetsOneWindowWithHisRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
    auto* match = static_cast<CQelWorldConceptQVT*>(concepts.GetWorldConceptController(WORLD_PLAY_TOLVAR));
    match->SetMatchTbl(0xFFFFFFFF);
    match->ChangeQVTType(CQelWorldConceptQVT::MATCH_MINOR);
    // Must outlive the handler call below, since the payload only points into its block.
    ObserverTeamInfo info;
    SQelMinorMatchTeamInfo payload = info.Payload(u"Lobos", {{40, u"Ana", u"Halcones"}, {41, u"Teo", u""}});
    match->EventHandler_MinorMatchTeamInfo(&payload);
    // Confirms that the packed record was read back as a member before the windows are tested.
    ASSERT_NE(match->FindMember(41), nullptr);

    Click(icon->GetIconButton());
    Bar* bar = group.GetQuickSlot();
    ASSERT_NE(bar, nullptr);
    // The players button is shown in the tournament group, so that group is opened first.
    Click(bar->GetButton(Bar::BTN_OSKARU));
    Click(bar->GetButton(Bar::BTN_PLAYER_INFO));
    CGMPopupGui* popup = bar->GetPopup();
    EXPECT_EQ(bar->GetPopupSlot(), 3);
    EXPECT_EQ(Captions(*popup), (std::vector<std::wstring>{L"Ana", L"Teo", Cancel()}));
    Click(Shown(*popup)[1]);
    CQelEventQueue::GetInstance()->Process(0.0f);
    CPlayerInfoGui* teo = bar->GetPlayerInfo(41);
    ASSERT_NE(teo, nullptr);
    EXPECT_TRUE(teo->IsShow());
    EXPECT_EQ(teo->GetName()->GetText(), L"Teo");
    EXPECT_EQ(teo->GetContent(CPlayerInfoGui::ROW_LEVEL)->GetText(), L"30");
    EXPECT_EQ(teo->GetContent(CPlayerInfoGui::ROW_GUILD)->GetText(), DisplayText("DST_NOT_JOINED_GUILD"));
    EXPECT_EQ(teo->GetContent(CPlayerInfoGui::ROW_TEAM)->GetText(), L"Lobos");
    EXPECT_TRUE(teo->GetContent(CPlayerInfoGui::ROW_TEAM)->IsVisible());
    // This is the event that asks for a fighter's window by serial. Asking again for 41 must
    // return the window already there, while a serial outside the match makes none.
    CVyrEventGenerator::ObserverMenu(2, 41, 0xFFFFFFFF, nullptr);
    EXPECT_EQ(bar->GetPlayerInfo(41), teo) << "one window a fighter";
    CVyrEventGenerator::ObserverMenu(2, 40, 0xFFFFFFFF, nullptr);
    ASSERT_NE(bar->GetPlayerInfo(40), nullptr);
    EXPECT_EQ(bar->GetPlayerInfo(40)->GetContent(CPlayerInfoGui::ROW_GUILD)->GetText(), L"Halcones");
    CVyrEventGenerator::ObserverMenu(2, 99, 0xFFFFFFFF, nullptr);
    EXPECT_EQ(bar->GetPlayerInfo(99), nullptr) << "no such fighter";

    // Closing the bar hides its windows but keeps them, so the teo pointer is still good and
    // reopening shows the same window.
    Dialogs()->CloseDialog(DIALOG_GM_QUICKSLOT);
    EXPECT_FALSE(teo->IsShow()) << "the bar's windows close with it";
    Dialogs()->OpenDialog(DIALOG_GM_QUICKSLOT);
    EXPECT_TRUE(teo->IsShow());
    static_cast<gui::CButton*>(teo->GetComponent("btnExit"))->SigClicked().Call(nullptr);
    // The window owns the button whose signal is running, so it has to survive the click and is
    // removed when the queue runs.
    EXPECT_NE(bar->GetPlayerInfo(41), nullptr) << "not during the click";
    CQelEventQueue::GetInstance()->Process(0.0f);
    // Looked up by serial, since teo must not be used once the window has been removed. The other
    // fighter's window stays.
    EXPECT_EQ(bar->GetPlayerInfo(41), nullptr);
    EXPECT_NE(bar->GetPlayerInfo(40), nullptr);
}

} // namespace
