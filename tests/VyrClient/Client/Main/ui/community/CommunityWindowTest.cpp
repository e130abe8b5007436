// The desktop community window and its guild page against the guild the chat
// server's replies build: the first open shows the guild tab, the rows follow
// the member list with the rank and online colours, the count, the notice,
// the level sort both ways, and a left guild empties the page.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"
#include "VyrClient/Client/Main/ui/community/CGuildNoticeGui.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/widgets/CInputBox.h"
#include "core/QelEventQueue.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Feeds hand-built chat packets to the client's packet handlers, which build the guild on the
// avatar, and checks what the community window makes of it. The free helpers fill little-endian
// byte buffers at fixed offsets; JoinWolves sends the guild's own data first and its four members
// after it, and later changes go through handlers too. The fixture registers the window with the
// dialog manager, so the tests open and close it by its dialog id. For the notice requests a
// recording sender takes the outgoing packets, and the tests read their opcodes and bytes.
std::vector<std::uint8_t> CommunityPacket(std::uint16_t opcode, std::size_t size)
{
    std::vector<std::uint8_t> b(size, 0);
    // The low byte goes first: 7016 is 0x1B68, so b[0] becomes 0x68 and b[1] 0x1B. The size passed
    // in counts these two bytes.
    b[0] = static_cast<std::uint8_t>(opcode);
    b[1] = static_cast<std::uint8_t>(opcode >> 8);
    return b;
}

// Writes UTF-16 units, low byte first, and no terminator: the zero-filled buffer supplies it as
// long as the text is shorter than its field. Nothing checks the room, so the caller must leave
// it; a member name at 6 has 36 bytes, or 18 units, before the level at 42.
void CommunityText(std::vector<std::uint8_t>& b, std::size_t at, const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        b[at + 2 * i] = static_cast<std::uint8_t>(text[i]);
        b[at + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

// Lowest byte first: 203 written at 2 gives 0xCB at b[2] and zeros in the three bytes after it.
void CommunityU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Sends one member as the server would: id at 2, name at 6, level at 42 and the online flag at 50,
// with all other bytes zero. The handler runs inside the call, so an open page can be checked
// right after it.
void CommunityMember(std::uint32_t id, const std::u16string& name, std::uint8_t level, bool online)
{
    auto b = CommunityPacket(7016, 51);
    CommunityU32(b, 2, id);
    CommunityText(b, 6, name);
    b[42] = level;
    b[50] = online ? 1 : 0;
    PacketHandler_TUGuild_MemberInfo(b.data(), static_cast<int>(b.size()));
}

class CommunityWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        LoadTexts({{"DST_COMMUNITY_NAME", L"Comunidad"},
                   {"DST_TAB_GUILD", L"Gremio"},
                   {"DST_GUILD_MAX_POINT", L"Puntos máximos"},
                   {"DST_GUILD_CURRNET_POINT", L"Puntos"},
                   {"DST_GUILD_NOTICE", L"Aviso"}});
        // The dialog manager is built on the GUI manager's own manager object, so the base fixture
        // has to be set up before this.
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar, nullptr);
        window = new CCommunityGui("Community");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
        // Registering ties the dialog id to the window and its switch callback; this is how
        // OpenDialog and CloseDialog reach the window.
        CDialogManager::GetInstance()->RegistDialog(CCommunityGui::kDialogId, window, &CCommunityGui::SwitchDialog);
    }
    void TearDown() override
    {
        // Unregistering needs the dialog manager, so it comes before the manager is destroyed
        // below.
        CDialogManager::GetInstance()->UnRegistDialog(CCommunityGui::kDialogId);
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // The guild Lobos: Kael (the avatar) its master, Orin a second master; Ulla and Orin offline.
    void JoinWolves()
    {
        // The avatar takes id 101, the same id the guild packet names as master at 42 and the
        // member message gives to Kael. The three have to agree for the player to be the guild's
        // master.
        world->slGlobal.GetAvatarInfo()->sCharPf.charId = 101;
        auto info = CommunityPacket(7015, 653);
        CommunityU32(info, 2, 7);
        CommunityText(info, 6, u"Lobos");
        CommunityU32(info, 42, 101);
        CommunityU32(info, 46, 202);
        // The second masters start at 46 with Orin's 202. The three places after it get
        // 0xFFFFFFFF, because the buffer's zeros would otherwise stand there as id 0.
        for (std::size_t at : {50u, 54u, 58u})
            CommunityU32(info, at, 0xFFFFFFFF);
        // The notice's writer goes at 96 and its text at 130; the writer is what the page shows in
        // NoticeWriter.
        CommunityText(info, 96, u"Kael");
        CommunityText(info, 130, u"Cazamos al alba.");
        PacketHandler_TUGuild_Info(info.data(), static_cast<int>(info.size()));
        // Neither the ids (203, 101, 201, 202) nor the levels (3, 12, 8, 5) arrive in order, so a
        // page showing the guild's own order can be told from one that sorts.
        CommunityMember(203, u"Ulla", 3, false);
        CommunityMember(101, u"Kael", 12, true);
        CommunityMember(201, u"Bea", 8, true);
        CommunityMember(202, u"Orin", 5, false);
    }
    // Returns the names of the filled rows from top to bottom. It asks each row for its member id
    // instead of looking for blank text, so the length is the number of rows in use. It sees only
    // the rows on the page: a longer or scrolled list gives just the part shown.
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> out;
        for (int i = 0; i < CCommunityGuild::kRows; ++i)
            if (window->GuildPage().Row(i).GetCharID() != CGuildMemberGui::kNoMember)
                out.push_back(window->GuildPage().Row(i).Name()->GetText());
        return out;
    }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    CCommunityGui* window = nullptr;
};

TEST_F(CommunityWindowTest, TheFirstOpenShowsTheGuildPageWithItsMembers)
{
    JoinWolves();
    // The guild is complete before the window is first opened, so the opening itself has to pick
    // the page and fill it.
    EXPECT_EQ(window->GetPageType(), CCommunityGui::kPageNone);
    EXPECT_FALSE(window->GuildPage().Row(0).Name()->IsVisible()) << "hidden until the tab is activated";
    ASSERT_EQ(CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId), 1);
    EXPECT_EQ(window->GetPageType(), CCommunityGui::kPageGuild);
    EXPECT_TRUE(window->IsShow());
    CCommunityGuild& page = window->GuildPage();
    EXPECT_EQ(page.GuildName()->GetText(), L"Lobos");
    // Kael and Bea are online, Ulla and Orin are not: two of four.
    EXPECT_EQ(page.OnlineCount()->GetText(), L"2/4");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Ulla", L"Kael", L"Bea", L"Orin"})) << "the guild's own order";
    EXPECT_EQ(page.Row(1).Level()->GetText(), L"12");
    struct RowColour {
        int row;
        unsigned int colour;
        const char* why;
    };
    // Offline wins over rank: Orin is a second master and still gets the offline colour. The mask
    // drops the top byte of the text colour, so only the 24 colour bits are compared.
    for (const RowColour& c : {RowColour{0, CGuildMemberGui::kOfflineColor, "a plain member offline"},
                               RowColour{1, CGuildMemberGui::kMasterColor, "the master"},
                               RowColour{2, CGuildMemberGui::kPlainColor, "a plain member online"},
                               RowColour{3, CGuildMemberGui::kOfflineColor, "a second master offline"}})
        EXPECT_EQ(page.Row(c.row).Name()->GetTextColor() & 0xFFFFFF, c.colour) << c.why;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(page.Row(i).Name()->IsVisible()) << i;
        EXPECT_TRUE(page.Row(i).PopupButton()->IsVisible()) << i;
    }
    for (int i = 4; i < CCommunityGuild::kRows; ++i) {
        EXPECT_EQ(page.Row(i).Name()->GetText(), L"") << i;
        EXPECT_FALSE(page.Row(i).PopupButton()->IsVisible()) << "an empty row has no popup " << i;
    }
    EXPECT_EQ(page.ScrollBar()->GetMaxValue(), 0) << "four members do not scroll";
    EXPECT_EQ(page.NoticeWriter()->GetText(), L"Kael");
    EXPECT_TRUE(page.LeaveButton()->IsVisible());
}

TEST_F(CommunityWindowTest, TheOpenPageFollowsTheGuildAndEmptiesWhenItIsGone)
{
    JoinWolves();
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    CCommunityGuild& page = window->GuildPage();
    // The offline and leave messages are six bytes long, the opcode and the member's id.
    auto offline = CommunityPacket(7042, 6);
    CommunityU32(offline, 2, 201);
    PacketHandler_TUGuild_MemberOfflineNfy(offline.data(), 6);
    // Bea was one of the two online, so only Kael is left; she stays in the list, and the total
    // stays at four.
    EXPECT_EQ(page.OnlineCount()->GetText(), L"1/4");
    EXPECT_EQ(page.Row(2).Name()->GetTextColor() & 0xFFFFFF, CGuildMemberGui::kOfflineColor) << "Bea went offline";
    // Ulla held the first row, so the other three each move up by one and row 3 is the one left
    // without a member.
    auto left = CommunityPacket(7028, 6);
    CommunityU32(left, 2, 203);
    PacketHandler_TUGuild_Member_Left_Nfy(left.data(), 6);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Kael", L"Bea", L"Orin"}));
    EXPECT_FALSE(page.Row(3).Name()->IsVisible()) << "the row left over is hidden";
    // The disband message is the bare opcode.
    auto gone = CommunityPacket(7021, 2);
    PacketHandler_TUGuild_Disband_Nfy(gone.data(), 2);
    EXPECT_TRUE(Names().empty());
    // With no guild the count still reads as a pair of zeros, while the name and the points become
    // blank.
    EXPECT_EQ(page.OnlineCount()->GetText(), L"0/0");
    EXPECT_EQ(page.GuildName()->GetText(), L"");
    EXPECT_EQ(page.CurrentPoints()->GetText(), L"");
}

// A ninth member lets the list scroll by one row; the list keeps its place as members come and go.
TEST_F(CommunityWindowTest, MembersJoiningAndLeavingMoveTheScrollAndTheCount)
{
    JoinWolves();
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    CCommunityGuild& page = window->GuildPage();
    const std::u16string names[] = {u"Ana", u"Ivo", u"Lia", u"Noa", u"Teo"};
    // Ids 205 to 209, all online, bring the guild to 4 + 5 = 9 members with 2 + 5 = 7 online. The
    // page shows eight rows, so the scroll range is 9 - 8 = 1.
    for (std::uint32_t i = 0; i < 5; ++i)
        CommunityMember(205 + i, names[i], 4, true);
    EXPECT_EQ(page.ScrollBar()->GetMaxValue(), 1);
    EXPECT_EQ(page.OnlineCount()->GetText(), L"7/9");
    // Moving the bar moves the first shown member from Ulla to Kael. The assertion after it stops
    // the test there if the page did not follow, since everything below counts from that offset.
    page.ScrollBar()->SetValue(1, 1);
    ASSERT_EQ(page.FirstShown(), 1);
    EXPECT_EQ(page.Row(0).Name()->GetText(), L"Kael");
    // Without Bea eight members remain and would all fit, so the range falls to 0. The first shown
    // member stays at index 1 even so: the page lists members 1 to 7, which is seven names, and
    // Ulla stays out of sight above.
    auto left = CommunityPacket(7028, 6);
    CommunityU32(left, 2, 201);
    PacketHandler_TUGuild_Member_Left_Nfy(left.data(), 6);
    EXPECT_EQ(page.ScrollBar()->GetMaxValue(), 0);
    EXPECT_EQ(page.OnlineCount()->GetText(), L"6/8");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Kael", L"Orin", L"Ana", L"Ivo", L"Lia", L"Noa", L"Teo"}))
        << "Bea gone, the list shown from its second member still";
}

TEST_F(CommunityWindowTest, TheLevelHeaderSortsUpThenDownKeepingEqualsInOrder)
{
    JoinWolves();
    CommunityMember(204, u"Ria", 8, true); // Bea's level: stays after her
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    CCommunityGuild& page = window->GuildPage();
    // Header 1 belongs to the level column. Raising its click signal directly stands for a mouse
    // click and needs no coordinates.
    gui::CButton* level = page.HeaderButton(1);
    level->SigClicked().Call(level);
    // Levels 3, 5, 8, 8, 12, with Bea ahead of Ria because she joined first.
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Ulla", L"Orin", L"Bea", L"Ria", L"Kael"}));
    level->SigClicked().Call(level);
    // Levels 12, 8, 8, 5, 3. Bea is still ahead of Ria, so the downward order is not simply the
    // upward list reversed; the sort has to keep equal levels in joining order both ways.
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Kael", L"Bea", L"Ria", L"Orin", L"Ulla"}));
}

TEST_F(CommunityWindowTest, ClosingHidesTheWindowAndTheNextOpenShowsTheSameGuild)
{
    JoinWolves();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->OpenDialog(CCommunityGui::kDialogId);
    dialogs->CloseDialog(CCommunityGui::kDialogId);
    EXPECT_FALSE(window->IsShow());
    CommunityMember(204, u"Ria", 9, true); // joins while closed
    dialogs->OpenDialog(CCommunityGui::kDialogId);
    // Ria's message came while the window was closed, so the second open has to read the guild
    // again and not show the rows from the first: five members, three of them online.
    EXPECT_EQ(Names().size(), 5u);
    EXPECT_EQ(window->GuildPage().OnlineCount()->GetText(), L"3/5");
    EXPECT_TRUE(window->GuildPage().Row(4).Name()->IsVisible());
}

TEST_F(CommunityWindowTest, AMembersRowShowsWhereTheMemberIsAsATooltip)
{
    JoinWolves();
    auto* kael =
        static_cast<sGuildMember*>(static_cast<CQelSLCommunityGroup*>(world->avatar->GetGuild())->GetMemberbyKey(101));
    ASSERT_NE(kael, nullptr);
    // The member packets here carry no area, so it is written straight into the guild's record of
    // Kael. The others keep an empty area name, which the Ulla step below relies on.
    kael->wstrAreaName = L"Campamento";
    // The info window manager is not part of the fixture; this test creates it before the page
    // needs it and deletes it at its end.
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    CCommunityGuild& page = window->GuildPage();
    // Five units below the row's top edge is inside the row; the y of 10 used further down lies
    // above all rows.
    const int kaelY = page.Row(1).GetRect().top + 5;
    page.OnMouseMove(0, 40, kaelY);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT) << "Kael's place";
    EXPECT_EQ(info->GetRequestGui(), CCommunityGui::kDialogId);
    page.OnMouseMove(0, 40, 10);
    EXPECT_NE(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT) << "off the rows";
    page.OnMouseMove(0, 40, page.Row(0).GetRect().top + 5);
    EXPECT_NE(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT) << "Ulla's place has no name";
    // Going back to Kael after two places without a tooltip shows that dropping it does not keep
    // it from coming up again.
    page.OnMouseMove(0, 40, kaelY);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT) << "Kael's again";
    CInfoWndManager::DeleteInstance();
}

// The master's notice button opens the notice window over the page; its OK
// sends the text to the chat server, a refusal (13) enables it again, and the
// change's success (12) closes it and gives the emblem button back.
TEST_F(CommunityWindowTest, TheNoticeWindowSendsTheTextAndClosesOnTheChange)
{
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat{&sender};
    // The global object gets the address of a local, so it has to be set back to null before the
    // test returns.
    global->SetChatPacketGenerator(&chat);
    JoinWolves();
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    CCommunityGuild& page = window->GuildPage();
    page.OnClickedNotice(nullptr);
    CGuildNoticeGui* notice = page.NoticeWindow();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShow());
    EXPECT_FALSE(page.EmblemButton()->IsEnabled()) << "no emblem maker while the notice is written";
    // A second click while the notice window is open has to leave the same object in place; a new
    // one would lose the text being written.
    page.OnClickedNotice(nullptr);
    EXPECT_EQ(page.NoticeWindow(), notice) << "one at a time";
    notice->Input()->SetText(L"Nos vemos en el puente.");
    // Sending leaves the window open but disables its root, so the same text cannot be sent twice
    // while the reply is pending.
    notice->OnReturn();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 6026);
    EXPECT_FALSE(notice->GetRoot()->IsEnabled()) << "waiting for the reply";
    // The event is only posted here; the window sees it when the queue is processed in the next
    // statement.
    CVyrEventGenerator::DialogPostEvent(13, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    CQelEventQueue::GetInstance()->Process(0.0f);
    EXPECT_TRUE(notice->GetRoot()->IsEnabled()) << "refused: the text can be mended";
    EXPECT_EQ(std::wstring(notice->Input()->GetText()), L"Nos vemos en el puente.");
    CVyrEventGenerator::DialogPostEvent(12, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    CQelEventQueue::GetInstance()->Process(0.0f);
    // The page has given up its notice window, so the local pointer is not used from here on.
    EXPECT_EQ(page.NoticeWindow(), nullptr);
    EXPECT_TRUE(page.EmblemButton()->IsEnabled());
    global->SetChatPacketGenerator(nullptr);
}

// The dojo notice window's OK sends at most the request's 64 units, and the length it sends counts the
// units carried, a pair above U+FFFF never split.
TEST_F(CommunityWindowTest, TheDojoNoticeSendsTheLengthOfWhatItCarries)
{
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat{&sender};
    global->SetChatPacketGenerator(&chat);
    // The last row is the edge case: 63 letters and one character that takes two UTF-16 units make
    // 65. Cutting at 64 would leave half a pair, so the whole character is dropped and the length
    // is 63.
    const struct {
        const char* what;
        std::wstring text;
        std::uint16_t length;
        std::size_t lastUnit; // the units carried before the 0 unit
    } rows[] = {
        {"a short notice", L"aviso", 5, 5},
        {"exactly the 64 units", std::wstring(64, L'd'), 64, 64},
        {"100 characters, cut", std::wstring(100, L'd'), 64, 64},
        {"the window's 256, cut", std::wstring(256, L'd'), 64, 64},
        {"a pair that would not fit", std::wstring(63, L'd') + L"\U0001F600", 63, 63},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from an empty record, so packet 0 is the one this row sent.
        sender.packets.clear();
        auto* notice = new CGuildNoticeGui("DojoNoticeGui");
        // Here the test makes the notice window itself, without a community page, and so also has
        // to destroy and delete it at the end of each row.
        ASSERT_TRUE(notice->Create(CGuildNoticeGui::NOTICE_TYPE_DOJO));
        notice->Input()->SetText(row.text.c_str());
        notice->OnReturn();
        ASSERT_EQ(sender.packets.size(), 1u);
        const std::vector<std::uint8_t>& bytes = sender.packets[0];
        // Two bytes of opcode, two of length, 64 units of text and one 0 unit: 2 + 2 + 128 + 2 =
        // 134. The size is the same however short the text is.
        ASSERT_EQ(bytes.size(), 134u);
        EXPECT_EQ(sender.Opcode(0), 6043);
        EXPECT_EQ(bytes[2] | bytes[3] << 8, row.length) << "the length names what is carried";
        // The text starts at byte 4. For "aviso" the end is 4 + 2 * 5 = 14, so bytes 14 and 15
        // must be 0 and bytes 12 and 13 hold the last letter. For 64 units the end is 132, the
        // final two bytes of the packet.
        const std::size_t end = 4 + 2 * row.lastUnit;
        EXPECT_EQ(bytes[end] | bytes[end + 1] << 8, 0) << "the 0 unit after the text";
        EXPECT_NE(bytes[end - 2] | bytes[end - 1] << 8, 0);
        // No reply arrives in this test, so the lock waiting for it is released by hand before the
        // next row sends the same request.
        Vyr_UnlockReply(TU_DOJO_NOTICE_CHANGE_RES);
        notice->Destroy();
        delete notice;
    }
    global->SetChatPacketGenerator(nullptr);
}

} // namespace
