// The touch social window: rows of friends, party and blocked players in
// their order, paging by the screen's height, selection and the actions it
// offers, confirmations answered through the message box, the name field.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cwchar>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/community/CMovilSocialGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// A chat-server packet of the given size with its opcode.
std::vector<std::uint8_t> Packet(std::uint16_t opcode, std::size_t size)
{
    // Bytes left at zero double as text terminators and unset fields. The size must be at least 2
    // to hold the opcode.
    std::vector<std::uint8_t> b(size, 0);
    // Low byte first: 7016 is 0x1B68, stored as 0x68, 0x1B.
    b[0] = static_cast<std::uint8_t>(opcode);
    b[1] = static_cast<std::uint8_t>(opcode >> 8);
    return b;
}

// Writes UTF-16 code units low byte first, with no terminator and no bounds check. The caller
// leaves room after the text, and the packet's zero fill ends it.
void Text(std::vector<std::uint8_t>& b, std::size_t at, const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        b[at + 2 * i] = static_cast<std::uint8_t>(text[i]);
        b[at + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

// Writes byte by byte, low byte first, so the offset needs no alignment: 7 becomes 7, 0, 0, 0.
void U32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::vector<std::uint8_t> MemberGuild(std::uint32_t id, const std::u16string& name, std::uint8_t level, bool online)
{
    // Layout used here: id at 2, name from 6, level at 42, online flag at 50. The name must end
    // before 42, or the level would overwrite it.
    auto b = Packet(7016, 51);
    U32(b, 2, id);
    Text(b, 6, name);
    b[42] = level;
    b[50] = online ? 1 : 0;
    return b;
}

// Puts the social window over a real avatar world, with the game and chat generators both writing
// to one recorder. Tests change the avatar's lists directly, then open the window or send an event
// to make it read them. Buttons are pressed through their signals, and results are read from the
// window's texts, rows and recorded packets.
class SocialWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The class every character here has; a class the language lacks would read "String not found".
        LoadTexts({{"DST_HUMAN_FIGHTER", L"Luchador"}});
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        global->SetChatPacketGenerator(&chat);
        // Needs the dialog manager, the scripts and the avatar above; it makes the window that
        // Existing then returns.
        MovilVentanas_EntrarMundo();
        social = CMovilSocialGui::Existing();
        ASSERT_NE(social, nullptr) << "made when the avatar enters the world";
    }
    void TearDown() override
    {
        // The window goes while the avatar, the generators and the dialog manager are still there.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilSocialGui::Existing(), nullptr);
        // Both generators are members of the fixture, so the global must not keep their addresses
        // into the next test.
        global->SetGamePacketGenerator(nullptr);
        global->SetChatPacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Changes the list without raising an event, so a window already open learns of it only
    // through FriendInfoNotify. The name must fit the member's fixed buffer.
    void Friend(std::uint32_t id, const wchar_t* name, bool online, std::uint8_t level = 10)
    {
        auto m = std::make_unique<sFriendMember>();
        std::wcscpy(m->wszMemberName, name);
        m->charID = id;
        m->bOnline = online ? 1 : 0;
        m->byLevel = level;
        // Read back as "Canal 2" in the details of a selected friend.
        m->byChannel = 2;
        ASSERT_TRUE(world->avatar->GetFriendList()->AddMember(id, std::move(m)));
    }
    // Every member gets level 12, hence the "Nv 12" in the party rows. No event is raised, so
    // members are added before the window opens.
    void Member(std::uint32_t handle, const wchar_t* name, std::uint16_t lp, std::uint16_t maxLp)
    {
        auto m = std::make_unique<sPartyMember>();
        std::wcscpy(m->wszMemberName, name);
        m->hSerial = handle;
        m->byLevel = 12;
        m->wCurLP = lp;
        m->wMaxLP = maxLp;
        ASSERT_TRUE(world->avatar->GetParty()->AddMember(handle, std::move(m)));
    }
    // Reads all the rows in their sorted order, not only those of the page in view.
    std::vector<std::wstring> MapNames() const
    {
        std::vector<std::wstring> names;
        for (const auto& f : social->GetRows())
            names.push_back(f.wstrNombre);
        return names;
    }
    // The action codes in button order: the index of a code in this list is the index to pass to
    // GetAction.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& a : social->GetActions())
            codes.push_back(a.iTipo);
        return codes;
    }
    // Calls the clicked signal directly, so even a hidden button or an empty slot can be pressed.
    static void Press(gui::CButton* b) { b->SigClicked().Call(b); }
    // Types into the name field and presses its first button, whose effect depends on the open
    // tab: a friend request on one, a block on another.
    void WriteFiles(const wchar_t* text)
    {
        social->GetField()->SetText(text);
        Press(social->GetFieldA());
    }

    // Shared by both generators, so packet indexes follow the order of sending across the two
    // servers. It stands before them because they take its address.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CChatPacketGenerator chat{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Borrowed: MovilVentanas_EntrarMundo makes the window and MovilVentanas_Destruir ends it.
    CMovilSocialGui* social = nullptr;
};

TEST_F(SocialWindowTest, FriendsStandOnlineFirstAndPageByTheScreensHeight)
{
    Friend(1, L"Ana", false);
    Friend(2, L"Bo", true, 12);
    Friend(3, L"Cid", false);
    Friend(4, L"Dee", true);
    Friend(5, L"Eva", true);
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::SocialFriends));
    ASSERT_TRUE(social->EstaAbierta());
    EXPECT_EQ(social->GetTab(), CMovilSocialGui::TAB_FRIENDS);
    EXPECT_EQ(MapNames(), (std::vector<std::wstring>{L"Bo", L"Dee", L"Eva", L"Ana", L"Cid"}))
        << "online first, each group in the list's order";
    EXPECT_EQ(social->GetCount()->GetText(), L"3 en l\u00EDnea de 5");
    EXPECT_EQ(social->GetRowsPerPage(), 5) << "696 high on a 768 screen";
    EXPECT_FALSE(social->GetPrev()->IsVisible()) << "five rows: one page";
    // Row 0 is Bo, the first one online, added with level 12 instead of the default 10.
    EXPECT_EQ(social->GetLine(0)->GetText(), L"Nv 12  Luchador");
    EXPECT_EQ(social->GetState(3)->GetText(), L"Desconectado");
    EXPECT_EQ(social->GetState(3)->GetTextColor(), 0xBEB4B4u);
    EXPECT_EQ(social->GetName(3)->GetTextColor(), 0xBEB4B4u) << "offline names in grey";
    // An offline friend shows no level or class.
    EXPECT_EQ(social->GetLine(3)->GetText(), L"");
    EXPECT_EQ(social->GetInfo(0)->GetText(), L"Toca a alguien para ver sus acciones.");

    Friend(6, L"Fermin Alejandro Ruiz", true);
    // The helper changed the list silently; this event makes the open window read it again.
    CQelSLEventGenerator::FriendInfoNotify(0, 0);
    ASSERT_EQ(social->GetRows().size(), 6u) << "a shown window follows the list";
    EXPECT_TRUE(social->GetPrev()->IsVisible());
    // Six rows at five to a page need a second page, which holds only the sixth, Cid.
    EXPECT_EQ(social->GetPageText()->GetText(), L"1 / 2");
    Press(social->GetSig());
    EXPECT_EQ(social->GetPage(), 1);
    EXPECT_EQ(social->GetName(0)->GetText(), L"Cid");

    // The height is set in the global as well as in the message, and before sending it, so both
    // sources agree when the window lays itself out.
    global->m_iClientHeight = 600;
    SQelPLEventResize resize{1024, 600, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    // Delivered during the call, so the message may point to a local and the new layout can be
    // checked at once.
    RWS::_SendMsg(msg);
    EXPECT_EQ(social->GetRowsPerPage(), 3) << "576 high";
    // Page 1 still exists, as six rows at three to a page make two pages, but it now starts at row
    // 3: Fermin, Ana, Cid.
    EXPECT_EQ(social->GetPage(), 1);
    // The full name has 21 characters; 15 of them and three dots make 18.
    EXPECT_EQ(social->GetName(0)->GetText(), L"Fermin Alejandr...") << "18 at most";
    EXPECT_EQ(social->GetName(2)->GetText(), L"Cid");
    Press(social->GetSig());
    EXPECT_EQ(social->GetPage(), 1) << "the last page";
    Press(social->GetPrev());
    EXPECT_EQ(social->GetName(0)->GetText(), L"Bo");
    EXPECT_EQ(social->GetName(2)->GetText(), L"Eva");
    // Already on page 0, so further presses must stop there and not go negative.
    for (int i = 0; i < 3; ++i)
        Press(social->GetPrev());
    EXPECT_EQ(social->GetPage(), 0);
    EXPECT_FALSE(social->GetCard(3)->IsVisible()) << "three rows to a page";

    // The call returns true for closing as well, so the result does not tell whether the window is
    // now open.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::SocialParty));
    EXPECT_FALSE(social->EstaAbierta()) << "an open social window closes, whichever tab it shows";
}

TEST_F(SocialWindowTest, ASelectedFriendsActionsAndTheConfirmationThatDeletes)
{
    Friend(2, L"Bo", true);
    Friend(3, L"Cid", false);
    MovilVentanas_Alternar(EGameTouchWindow::SocialFriends);
    EXPECT_TRUE(Codes().empty());
    // With nothing selected no friend action is offered, yet the button can still be pressed.
    Press(social->GetAction(0));
    EXPECT_TRUE(sender.packets.empty()) << "an empty slot does nothing";

    // Row 1 is Cid, who is offline.
    Press(social->GetCard(1));
    EXPECT_EQ(Codes(), (std::vector<int>{2, 4, 5})) << "offline: mail, block, delete";
    EXPECT_TRUE(social->GetDetailTitle()->IsVisible());
    EXPECT_EQ(social->GetDetailA()->GetText(), L"Desconectado");
    EXPECT_TRUE(social->GetRowMark()->IsVisible());
    Press(social->GetCard(0));
    // Being online adds whisper (1) and the party invitation (3) to the three offered before.
    EXPECT_EQ(Codes(), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(social->GetDetailB()->GetText(), L"Canal 2");
    EXPECT_EQ(social->GetActions()[0].wstrTexto, L"Susurrar");
    // Index 1 holds code 3, the invitation.
    Press(social->GetAction(1));
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4071) << "the party invitation by character id";
    EXPECT_EQ(sender.packets[0].size(), 24u);
    // The friend's id follows the two opcode bytes, low byte first.
    EXPECT_EQ(sender.packets[0][2], 2);
    EXPECT_EQ(social->GetMessageText()->GetText(), L"Invitaci\u00F3n enviada.");
    EXPECT_TRUE(social->GetMessageText()->IsVisible());
    // The message takes the place of the hint while it is shown.
    EXPECT_FALSE(social->GetInfo(0)->IsVisible());

    Press(social->GetAction(4)); // Borrar asks first
    EXPECT_EQ(sender.packets.size(), 1u);
    // Result 0 cancels and drops the waiting action, so the OK that follows finds nothing to run.
    CVyrEventGenerator::MsgBoxResult(0, "MOVIL_SOCIAL_CONFIRMA", nullptr);
    CVyrEventGenerator::MsgBoxResult(1, "MOVIL_SOCIAL_CONFIRMA", nullptr);
    EXPECT_EQ(sender.packets.size(), 1u) << "cancelled: a later OK runs nothing";
    Press(social->GetAction(4));
    // The box name has to match. A foreign answer neither runs nor drops the waiting deletion, so
    // the proper OK below still works.
    CVyrEventGenerator::MsgBoxResult(1, "OTRA_CAJA", nullptr);
    EXPECT_EQ(sender.packets.size(), 1u) << "another box's answer";
    CVyrEventGenerator::MsgBoxResult(1, "MOVIL_SOCIAL_CONFIRMA", nullptr);
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), 6019) << "the friend deleted";

    // The request alone removes nothing; the test drops the friend by hand, as the server's answer
    // would.
    world->avatar->GetFriendList()->DelMember(2);
    CQelSLEventGenerator::FriendInfoNotify(0, 0);
    EXPECT_FALSE(social->HasSelection()) << "the selected row left the list";
    // Row 0 is now Cid: the first tap selects him, the second clears the selection.
    Press(social->GetCard(0));
    Press(social->GetCard(0));
    EXPECT_FALSE(social->HasSelection()) << "a second tap deselects";
}

TEST_F(SocialWindowTest, TheLeadersPartyRowsAndTheLootSchemes)
{
    CQelParty* party = world->avatar->GetParty();
    party->SetPartyName(L"Campo");
    party->SetLeaderHandle(70);
    // The leader is added second, so his first row comes from sorting and not from the list's
    // order.
    Member(81, L"Bo", 50, 200);
    Member(70, L"Kael", 1000, 1000);
    // A maximum of 0 checks that the percentage does not divide by zero.
    Member(82, L"Cid", 10, 0);
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::SocialParty));
    EXPECT_EQ(social->GetTab(), CMovilSocialGui::TAB_PARTY);
    EXPECT_EQ(MapNames(), (std::vector<std::wstring>{L"Kael", L"Bo", L"Cid"})) << "the leader first";
    EXPECT_EQ(social->GetState(0)->GetText(), L"L\u00EDder");
    EXPECT_EQ(social->GetState(0)->GetTextColor(), 0x32AAFFu);
    // 50 of 200 is 25 %.
    EXPECT_EQ(social->GetLine(1)->GetText(), L"Nv 12  Luchador   LP 25%");
    EXPECT_EQ(social->GetLine(2)->GetText(), L"Nv 12  Luchador   LP 0%") << "no maximum: 0 %";
    EXPECT_EQ(social->GetCount()->GetText(), L"Campo  (3)");
    EXPECT_FALSE(social->GetFieldB()->IsVisible()) << "no party to create while in one";
    // With no row selected only the party-wide actions stand: the two loot schemes (10, 11) and 9.
    EXPECT_EQ(Codes(), (std::vector<int>{10, 11, 9}));
    EXPECT_EQ(social->GetActions()[0].wstrTexto, L"Kold: ?") << "no scheme from the server yet";
    EXPECT_EQ(social->GetActions()[1].wstrTexto, L"Botin: Otro");

    Press(social->GetCard(1));
    // The selected member's actions go in front, moving the loot schemes to indexes 3 and 4.
    EXPECT_EQ(Codes(), (std::vector<int>{1, 7, 8, 10, 11, 9}));
    Press(social->GetAction(3));
    Press(social->GetAction(4));
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(0), 4077);
    EXPECT_EQ(sender.packets[0][2], 0) << "an odd money scheme becomes 0";
    EXPECT_EQ(sender.Opcode(1), 4078);
    EXPECT_EQ(sender.packets[1][2], 0) << "an unknown item scheme starts again at 0";
    // Index 2 holds code 8, which sends nothing until the box is answered.
    Press(social->GetAction(2)); // Expulsar asks first
    CVyrEventGenerator::MsgBoxResult(1, "MOVIL_SOCIAL_CONFIRMA", nullptr);
    ASSERT_EQ(sender.packets.size(), 3u);
    EXPECT_EQ(sender.Opcode(2), 4075);
    // The member is named by handle, 81, in the first byte after the opcode.
    EXPECT_EQ(sender.packets[2][2], 81);
}

// The server's record of the avatar in its party holds only its handle and name: its row reads its level
// and life from the avatar, as they change.
TEST_F(SocialWindowTest, TheAvatarsPartyRowShowsTheAvatarsOwnLevelAndLife)
{
    CQelParty* party = world->avatar->GetParty();
    party->SetPartyName(L"Campo");
    // Bo leads, which puts the avatar in row 1.
    party->SetLeaderHandle(81);
    Member(81, L"Bo", 50, 200);
    // Level and life are left unset, so the values checked below can only come from the avatar.
    auto own = std::make_unique<sPartyMember>();
    std::wcscpy(own->wszMemberName, L"Kael");
    own->hSerial = 70;
    ASSERT_TRUE(party->AddMember(70, std::move(own)));
    Logic_SetLevel(world->avatar, 12);
    // 300 of 400 gives the 75 % expected. The energy set next is 20 of 80, or 25 %, so a row
    // reading the wrong bar would show.
    Logic_SetLp(world->avatar, 300, 400);
    Logic_SetEp(world->avatar, 20, 80);
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::SocialParty));
    ASSERT_EQ(MapNames(), (std::vector<std::wstring>{L"Bo", L"Kael"}));
    EXPECT_EQ(social->GetLine(1)->GetText(), L"Nv 12  Luchador   LP 75%");
    EXPECT_EQ(social->GetLine(0)->GetText(), L"Nv 12  Luchador   LP 25%") << "another member keeps its record";

    Logic_SetLevel(world->avatar, 13);
    // The first call closes the window and the second opens it again, which builds the rows anew.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::SocialParty));
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::SocialParty));
    EXPECT_EQ(social->GetLine(1)->GetText(), L"Nv 13  Luchador   LP 75%");
}

TEST_F(SocialWindowTest, TheNameFieldTrimsAndRefusesWhatTheListsForbid)
{
    auto blocked = std::make_unique<sBlackListMember>();
    std::wcscpy(blocked->wszMemberName, L"Zed");
    blocked->charID = 9;
    ASSERT_TRUE(world->avatar->GetBlackList()->AddMember(9, std::move(blocked)));
    Friend(2, L"Bo", true);
    MovilVentanas_Alternar(EGameTouchWindow::SocialFriends);

    WriteFiles(L"");
    EXPECT_EQ(social->GetMessageText()->GetText(), L"Escribe un nombre primero.");
    EXPECT_EQ(social->GetMessageText()->GetTextColor(), 0x6478FFu) << "in red";
    // One letter is refused, while two letters pass below.
    WriteFiles(L"A");
    WriteFiles(L"Zed");
    EXPECT_TRUE(sender.packets.empty()) << "too short, and on the black list";
    WriteFiles(L"  Al  ");
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 6018);
    // Two bytes a character from offset 2: 'A' at 2, 'l' at 4, and the zero at 6 shows that the
    // trailing spaces were cut as well.
    EXPECT_EQ(sender.packets[0][2], 'A');
    EXPECT_EQ(sender.packets[0][4], 'l');
    EXPECT_EQ(sender.packets[0][6], 0) << "the name without its spaces";
    EXPECT_EQ(social->GetField()->GetText(), std::wstring()) << "cleared after the request";
    EXPECT_EQ(social->GetMessageText()->GetText(), L"Solicitud enviada.");

    // The tab changes what the field's button does: the next WriteFiles asks to block and not to
    // befriend.
    Press(social->GetTabButton(CMovilSocialGui::TAB_BLOCKED));
    EXPECT_EQ(MapNames(), (std::vector<std::wstring>{L"Zed"}));
    EXPECT_EQ(social->GetCount()->GetText(), L"1 bloqueados");
    // Blocked players have no online state, so their names stay white.
    EXPECT_EQ(social->GetName(0)->GetTextColor(), 0xFFFFFFu);
    WriteFiles(L"Bo");
    EXPECT_EQ(sender.packets.size(), 1u) << "a friend is blocked from the friends tab";

    Press(social->GetTabButton(CMovilSocialGui::TAB_PARTY));
    EXPECT_TRUE(social->GetEmptyText()->IsVisible());
    EXPECT_EQ(social->GetEmptyText()->GetText(), L"No est\u00E1s en un grupo.");
    // The second button creates a party, so it shows only while the avatar has none.
    ASSERT_TRUE(social->GetFieldB()->IsVisible());
    for (const wchar_t* name : {L"X", L"Demasiados"}) {
        social->GetField()->SetText(name);
        Press(social->GetFieldB());
    }
    EXPECT_EQ(sender.packets.size(), 1u) << "one and ten characters break the party-name rule";
    social->GetField()->SetText(L"Lobos");
    Press(social->GetFieldB());
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), 4068) << "the party created";
}

TEST_F(SocialWindowTest, TheChatServersGuildRecordsFillTheGuildTab)
{
    // The avatar becomes character 101, the guild master in the packet below, which gives it the
    // master's actions.
    world->slGlobal.GetAvatarInfo()->sCharPf.charId = 101;
    // Guild id at 2, name from 6, master at 42, second masters from 46 in steps of 4.
    auto info = Packet(7015, 653);
    U32(info, 2, 7);
    Text(info, 6, u"Lobos");
    U32(info, 42, 101);
    U32(info, 46, 202); // Orin is a second master
    // The other second-master places hold all ones, for nobody.
    for (std::size_t at : {50u, 54u, 58u})
        U32(info, at, 0xFFFFFFFF);
    Text(info, 96, u"Kael");
    Text(info, 130, u"Cazamos al alba.");
    // The handler is called directly with the bytes, so no connection is needed.
    PacketHandler_TUGuild_Info(info.data(), static_cast<int>(info.size()));
    // The members arrive in neither rank nor online order, so the order checked below is the
    // window's own work.
    for (auto member : {MemberGuild(203, u"Ulla", 3, false), MemberGuild(101, u"Kael", 12, true),
                        MemberGuild(201, u"Bea", 8, true), MemberGuild(202, u"Orin", 5, false)})
        PacketHandler_TUGuild_MemberInfo(member.data(), static_cast<int>(member.size()));
    CQelGuild* guild = world->avatar->GetGuild();
    EXPECT_EQ(guild->GetGuildID(), 7u);
    // Kael and Bea.
    EXPECT_EQ(guild->GetOnlineMemberCount(), 2u);
    EXPECT_TRUE(guild->IsSecondGuildMaster(202));
    EXPECT_STREQ(guild->GetNotice()->awchNotice, L"Cazamos al alba.");

    MovilVentanas_Alternar(EGameTouchWindow::SocialParty);
    Press(social->GetTabButton(CMovilSocialGui::TAB_GUILD));
    // Rank goes before presence: Orin is offline but, as a second master, stands above Bea, who is
    // online.
    EXPECT_EQ(MapNames(), (std::vector<std::wstring>{L"Kael", L"Orin", L"Bea", L"Ulla"}))
        << "master, second master, online, offline";
    EXPECT_EQ(social->GetCount()->GetText(), L"Lobos  (4)");
    EXPECT_EQ(social->GetLine(0)->GetText(), L"Maestro  Nv 12  Luchador");
    EXPECT_EQ(social->GetState(3)->GetText(), L"Desconectado");
    EXPECT_EQ(social->GetInfo(0)->GetText(), L"Aviso: Cazamos al alba.") << "the notice, not the hint";
    EXPECT_EQ(Codes(), (std::vector<int>{16})) << "nothing selected: leave";
    Press(social->GetCard(1));
    // Orin is offline, so whisper (1) and the party invitation (3) are missing, while mail (2)
    // stays.
    EXPECT_EQ(Codes(), (std::vector<int>{2, 12, 14, 15, 16})) << "the master on a second master";

    auto offline = Packet(7042, 6);
    // Bea goes offline, leaving only Kael online.
    U32(offline, 2, 201);
    PacketHandler_TUGuild_MemberOfflineNfy(offline.data(), 6);
    EXPECT_EQ(guild->GetOnlineMemberCount(), 1u);
    EXPECT_EQ(social->GetState(3)->GetText(), L"Desconectado") << "the shown window follows the guild";
    auto left = Packet(7028, 6);
    U32(left, 2, 203);
    // Ulla leaves: her row goes from the open window without another event from the test.
    PacketHandler_TUGuild_Member_Left_Nfy(left.data(), 6);
    EXPECT_EQ(social->GetRows().size(), 3u);
    // The disbanding carries nothing but its opcode.
    auto gone = Packet(7021, 2);
    PacketHandler_TUGuild_Disband_Nfy(gone.data(), 2);
    EXPECT_FALSE(guild->IsHaveGroup());
    // Disbanding empties the member list too, and the open window changes to its empty text.
    EXPECT_EQ(guild->GetMemberCount(), 0u);
    EXPECT_EQ(social->GetEmptyText()->GetText(), L"No tienes gremio.");
}

} // namespace
