// The emblem maker over the guild page: its two rows of parts scroll round
// their lists, a press and release on the same slot or swatch picks it (the
// background following the frame), OK sends the create or the change request
// with the parts and colours, and a cancel or the reply closes it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"
#include "VyrClient/Client/Main/ui/community/CGuildEmblemMakerGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/QelEventQueue.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Runs the emblem maker from guild information to finished request, with the part list and the
// avatar's emblem supplied by plain callbacks that read two globals. JoinWolves feeds a guild
// packet and opens the community window, Open makes the guild page create the maker, and Press
// drives its mouse handlers with points taken from its own rectangles. Requests end up in a
// recording sender. Closing and server replies travel through the event queue, so they take effect
// when Deliver processes it, not when they are posted.
std::string g_emblemMakerList;
// A global because the callback is a plain function pointer and can carry no state. JoinWolves
// sets it before the guild information is handled, so a value left by an earlier test is
// overwritten there.
bool g_emblemMakerHasEmblem = false;

// The avatar's name plate stands in for the emblem it shows.
bool EmblemMakerAvatarEmblem(std::uint8_t (&types)[3])
{
    // Mark 2 with frame 8 and background 8, all present in the served part list. 255 means no
    // part, and it is how a missing emblem is told: the function returns true in both cases.
    const std::uint8_t has[3] = {2, 8, 8};
    for (int i = 0; i < 3; ++i)
        types[i] = g_emblemMakerHasEmblem ? has[i] : 255;
    return true;
}

void EmblemMakerServeList(const char*, void** buffer, int* size)
{
    // A fresh copy for each call, not released here, so ownership goes to the caller with the
    // pointer. No terminator is added; the size is what bounds the text.
    char* bytes = new char[g_emblemMakerList.size()];
    std::memcpy(bytes, g_emblemMakerList.data(), g_emblemMakerList.size());
    *buffer = bytes;
    *size = static_cast<int>(g_emblemMakerList.size());
}

class GuildEmblemMakerTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        LoadTexts({{"DST_GUILD_EMBLEM_TITLE", L"Emblema"}, {"DST_LOBBY_OK", L"Aceptar"}});
        // Marks 1-6, frames 7-9.
        g_emblemMakerList = "x;1;2;3;4;5;6;<EmblemTypeB>;7;8;9;<EmblemTypeC>;7;8;9;<End>;";
        // The loader and the list it serves must be in place before the emblem maker's instance is
        // created, as that is when the parts are loaded.
        LinkLoadEmblemStuff(&EmblemMakerServeList);
        ASSERT_TRUE(CQelPLEmblemMaker::CreateInstance());
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        CQelGuild::SWorld guildWorld;
        // Has to be linked before guild information arrives, because the page asks through it
        // whether the avatar already shows an emblem.
        guildWorld.pfnAvatarEmblemTypes = &EmblemMakerAvatarEmblem;
        CQelGuild::LinkWorld(guildWorld);
        // From here on the requests the guild page and the maker send are written to the recording
        // sender. TearDown clears the pointer, since the generator is a member of this fixture.
        global->SetGamePacketGenerator(&game);
        window = new CCommunityGui("Community");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CCommunityGui::kDialogId, window, &CCommunityGui::SwitchDialog);
    }
    void TearDown() override
    {
        // As the game's windows go before the GUI manager: the page takes its emblem maker with it.
        window->GuildPage().ClearEmblemGui();
        CDialogManager::GetInstance()->UnRegistDialog(CCommunityGui::kDialogId);
        global->SetGamePacketGenerator(nullptr);
        // Links the guild's world anew, since SetUp had pointed it at the emblem callback above.
        QelGuild_LinkWorld();
        world.reset();
        CDialogManager::DestoryInstance();
        // The parts go after the dialog manager and the windows that draw from them, and the
        // loader is unlinked last.
        CQelPLEmblemMaker::DestoryInstance();
        UnLinkLoadEmblemStuff();
        GuiFixture::TearDown();
    }
    // The avatar masters the guild Lobos, with every function; `emblem` gives it one already.
    void JoinWolves(bool emblem)
    {
        // The same 101 is written into the packet at offset 42; the match is what makes the avatar
        // the guild's master.
        world->slGlobal.GetAvatarInfo()->sCharPf.charId = 101;
        // The packet is built by offset over zeros, so fields not written below read as zero or as
        // empty text.
        std::vector<std::uint8_t> info(653, 0);
        // The opcode is stored low byte first: 7015 is 27 * 256 + 103, so the bytes are 103 and
        // 27.
        info[0] = 7015 & 0xFF;
        info[1] = 7015 >> 8;
        info[2] = 7;
        info[6] = 'L';
        info[42] = 101;
        for (std::size_t at = 46; at < 62; ++at)
            info[at] = 0xFF;
        for (std::size_t at = 74; at < 82; ++at)
            info[at] = 0xFF;
        // Set before the packet is handled, so that whatever the handler or the opening window
        // asks about the emblem gets the new answer.
        g_emblemMakerHasEmblem = emblem;
        PacketHandler_TUGuild_Info(info.data(), static_cast<int>(info.size()));
        CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    }
    // Goes through the page's own click handler, so the page creates, places and owns the maker.
    // With one already open it returns that same one, and it gives null when the page has none.
    CGuildEmblemMakerGui* Open()
    {
        window->GuildPage().OnClickedEmblem(nullptr);
        return window->GuildPage().EmblemWindow();
    }
    // Reads the part number in each visible slot from left to right, with 255 for an empty slot.
    static std::vector<int> Row(const CGuildEmblemMakerGui& maker, int row)
    {
        std::vector<int> out;
        for (int j = 0; j < CGuildEmblemMakerGui::kSlots; ++j)
            out.push_back(maker.SlotPart(row, j));
        return out;
    }
    // A press and a release inside the window.
    static void Press(CGuildEmblemMakerGui& maker, CRectangle down, CRectangle up)
    {
        CKey key;
        key.m_fX = static_cast<float>(down.left + 4);
        key.m_fY = static_cast<float>(down.top + 4);
        maker.OnMouseDown(key);
        key.m_fX = static_cast<float>(up.left + 4);
        key.m_fY = static_cast<float>(up.top + 4);
        maker.OnMouseUp(key);
    }
    // Posted dialog events wait in the queue until this call. A check placed before it sees the
    // state from before the close or the reply.
    static void Deliver() { CQelEventQueue::GetInstance()->Process(0.0f); }

    dlgtest::RecordingSender sender;
    // Holds the address of the sender, which is therefore declared first and outlives it.
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CCommunityGui* window = nullptr;
};

TEST_F(GuildEmblemMakerTest, TheRowsScrollRoundTheirPartLists)
{
    JoinWolves(false);
    CGuildEmblemMakerGui* maker = Open();
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(Row(*maker, 0), (std::vector<int>{1, 2, 3, 4})) << "from the lowest part";
    EXPECT_EQ(Row(*maker, 1), (std::vector<int>{7, 8, 9, 255})) << "three frames leave the fourth slot empty";
    // Each step starts from the row the previous one left. Six marks form a ring seen through four
    // slots: three steps right give 4, 5, 6, 1, three steps left return to 1, 2, 3, 4, and a
    // fourth wraps round to 6, 1, 2, 3.
    struct Step {
        const char* button;
        std::vector<int> shown;
    } steps[] = {{"btnRightAType", {2, 3, 4, 5}}, {"btnRightAType", {3, 4, 5, 6}}, {"btnRightAType", {4, 5, 6, 1}},
                 {"btnLeftAType", {3, 4, 5, 6}},  {"btnLeftAType", {2, 3, 4, 5}},  {"btnLeftAType", {1, 2, 3, 4}},
                 {"btnLeftAType", {6, 1, 2, 3}}};
    for (const Step& step : steps) {
        maker->Button(step.button)->SigClicked().Call(maker->Button(step.button));
        EXPECT_EQ(Row(*maker, 0), step.shown) << step.button;
    }
    maker->OnClicked_RightBButton(nullptr);
    // A ring of three is shorter than the row, so the parts rotate within the first three slots
    // and the fourth stays empty instead of repeating a part.
    EXPECT_EQ(Row(*maker, 1), (std::vector<int>{8, 9, 7, 255}));
    maker->OnClicked_LeftBButton(nullptr);
    maker->OnClicked_LeftBButton(nullptr);
    // Two steps back from 8 lead over 7 to 9, past the start of the list.
    EXPECT_EQ(Row(*maker, 1), (std::vector<int>{9, 7, 8, 255}));
    // Rows are numbered 0 and 1, so row 2 must be ignored and leave the others as they were.
    maker->SetTextureStuff(2, 1);
    EXPECT_EQ(Row(*maker, 1), (std::vector<int>{9, 7, 8, 255})) << "no third row";
}

TEST_F(GuildEmblemMakerTest, APressAndReleaseOnTheSameSlotOrSwatchPicksIt)
{
    JoinWolves(false);
    CGuildEmblemMakerGui* maker = Open();
    ASSERT_NE(maker, nullptr);
    using M = CGuildEmblemMakerGui;
    // A reference to the maker's own state, so each check below sees the result of the press
    // before it without fetching it again.
    const sEmblemFactor& f = maker->Factor();
    Press(*maker, M::SlotRect(0, 1), M::SlotRect(0, 2));
    EXPECT_EQ(f.byTypeA, 255) << "released on another slot";
    Press(*maker, M::SlotRect(1, 3), M::SlotRect(1, 3));
    EXPECT_EQ(f.byTypeB, 255) << "the empty fourth frame slot";
    // Slot 1 is the second slot and the row starts at part 1, so the pick is part 2, not the
    // slot's number.
    Press(*maker, M::SlotRect(0, 1), M::SlotRect(0, 1));
    EXPECT_EQ(f.byTypeA, 2);
    Press(*maker, M::SlotRect(1, 2), M::SlotRect(1, 2));
    EXPECT_EQ(f.byTypeB, 9);
    // The maker has no row for backgrounds: picking frame 9 sets the background part to 9 as well.
    EXPECT_EQ(f.byTypeC, 9) << "the background follows the frame";
    Press(*maker, M::PaletteRect(5), M::PaletteRect(5));
    EXPECT_EQ((std::vector<int>{f.byTypeAColor, f.byTypeBColor, f.byTypeCColor}), (std::vector<int>{0, 0, 0}))
        << "no colour button pressed yet";
    // Colours are listed as mark, frame, background. Each round changes the one layer whose button
    // was pressed and keeps the earlier picks, so {0, 12, 0} becomes {31, 12, 0} and then {31, 12,
    // 8}.
    struct Paint {
        const char* button;
        int cell;
        std::vector<int> colours;
    } paints[] = {
        {"btnFrameColor", 12, {0, 12, 0}}, {"btnMarkColor", 31, {31, 12, 0}}, {"btnBackgroundColor", 8, {31, 12, 8}}};
    for (const Paint& paint : paints) {
        maker->Button(paint.button)->SigClicked().Call(maker->Button(paint.button));
        // The disabled button is the sign of the layer being coloured. Choosing another layer has
        // to enable it again, which the check after the loop confirms for the mark.
        EXPECT_FALSE(maker->Button(paint.button)->IsEnabled()) << paint.button << " marks the layer";
        Press(*maker, M::PaletteRect(paint.cell), M::PaletteRect(paint.cell));
        EXPECT_EQ((std::vector<int>{f.byTypeAColor, f.byTypeBColor, f.byTypeCColor}), paint.colours) << paint.button;
    }
    EXPECT_TRUE(maker->Button("btnMarkColor")->IsEnabled());
    // The background is still the chosen layer from the last round, so a wrongly accepted release
    // would show as a change from 8.
    Press(*maker, M::PaletteRect(3), M::PaletteRect(4));
    EXPECT_EQ(f.byTypeCColor, 8) << "released on another swatch";
    // 255 is the answer for a point on no swatch: the first point lies outside and the second in a
    // gap. The third falls on swatch 9.
    EXPECT_EQ(maker->PtInRectPalette(97, 204), 255);
    EXPECT_EQ(maker->PtInRectPalette(114, 204), 255) << "between two swatches";
    EXPECT_EQ(maker->PtInRectPalette(117, 223), 9);
}

// Without an emblem OK creates one, with one it changes it; the bytes go as
// each part followed by its colour. Without a mark nothing is sent.
TEST_F(GuildEmblemMakerTest, OKSendsTheCreateOrTheChangeRequest)
{
    using M = CGuildEmblemMakerGui;
    // Both rounds share one fixture. The first ends with the maker closed, so the second opens a
    // new one instead of getting the old window back.
    for (const bool has : {false, true}) {
        SCOPED_TRACE(has ? "with an emblem" : "without one");
        JoinWolves(has);
        CGuildEmblemMakerGui* maker = Open();
        ASSERT_NE(maker, nullptr);
        // Drops whatever joining and opening may have sent, so that the counts below concern the
        // OK button alone.
        sender.packets.clear();
        // Picks frame 7 and with it background 7, but no mark. That OK sends nothing in both
        // rounds also shows that an existing emblem's mark is not taken over as the starting
        // choice.
        Press(*maker, M::SlotRect(1, 0), M::SlotRect(1, 0));
        maker->OnClicked_OKButton(nullptr);
        EXPECT_TRUE(sender.packets.empty()) << "a frame without a mark";
        Press(*maker, M::SlotRect(0, 3), M::SlotRect(0, 3));
        maker->OnClicked_MarkColorButton(nullptr);
        Press(*maker, M::PaletteRect(6), M::PaletteRect(6));
        maker->OnClicked_FrameColorButton(nullptr);
        Press(*maker, M::PaletteRect(17), M::PaletteRect(17));
        maker->OnClicked_OKButton(nullptr);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.Opcode(0), has ? 4152 : 4151);
        // The first two bytes are the opcode and are skipped. Slot 3 gave mark 4 with colour 6,
        // the frame is 7 with colour 17, and the background followed the frame to 7 with its
        // colour left at 0.
        EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()),
                  (std::vector<std::uint8_t>{4, 6, 7, 17, 7, 0}));
        EXPECT_TRUE(maker->GetRoot()->IsEnabled()) << "unchanged until the reply";
        // The reply: a refusal enables it again, a success closes it.
        CVyrEventGenerator::DialogPostEvent(M::kRefused, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
        Deliver();
        // The refusal must keep the same window, as the player may try again; the pointer is
        // compared before the next event closes it.
        ASSERT_EQ(window->GuildPage().EmblemWindow(), maker);
        CVyrEventGenerator::DialogPostEvent(M::kClosed, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
        Deliver();
        EXPECT_EQ(window->GuildPage().EmblemWindow(), nullptr);
    }
}

// The server's word that the emblem changed swaps the page's emblem button
// for the modify button; leaving the guild swaps them back.
TEST_F(GuildEmblemMakerTest, AChangedEmblemSwitchesThePagesEmblemButtons)
{
    JoinWolves(false);
    CCommunityGuild& page = window->GuildPage();
    gui::CButton* create = page.EmblemButton();
    ASSERT_TRUE(create->IsVisible());
    // Changed before the notice is handled, because the page asks the avatar's emblem again and
    // must now be told of one.
    g_emblemMakerHasEmblem = true;
    // Two bytes of opcode, four for the guild and six for the emblem. The 7 is the guild number
    // JoinWolves used; 5516 is 21 * 256 + 140, low byte first.
    std::vector<std::uint8_t> changed(12, 0);
    changed[0] = 5516 & 0xFF;
    changed[1] = 5516 >> 8;
    changed[2] = 7;
    // Part and colour alternate as in the request: mark 2 with colour 1, frame 8 with colour 2,
    // background 8 with colour 3. The parts agree with what the emblem callback answers.
    const std::uint8_t mark[6] = {2, 1, 8, 2, 8, 3};
    std::memcpy(changed.data() + 6, mark, sizeof mark);
    PacketHandler_GSGuild_Change_Emblem_Nfy(changed.data(), static_cast<int>(changed.size()));
    EXPECT_FALSE(create->IsVisible()) << "the guild shows an emblem now";
    // The emblem flag is still true here, so the button comes back because the guild is left, not
    // because the avatar lost its emblem.
    window->GuildPage().GuildLeave();
    EXPECT_TRUE(create->IsVisible());
}

TEST_F(GuildEmblemMakerTest, TheGuildPageOpensItOverItselfAndACancelClosesIt)
{
    JoinWolves(false);
    CGuildEmblemMakerGui* maker = Open();
    ASSERT_NE(maker, nullptr);
    EXPECT_TRUE(maker->IsShow());
    EXPECT_EQ(Open(), maker) << "one at a time";
    EXPECT_FALSE(window->GuildPage().NoticeButton()->IsEnabled()) << "no notice while the emblem is made";
    const CRectangle page = window->GetRoot()->GetScreenRect(), at = maker->GetRoot()->GetScreenRect();
    // Centred on the page's width by integer division and set a fixed 128 below its top, so the
    // place follows the community window wherever it stands.
    EXPECT_EQ(at.left, page.left + (page.GetWidth() - at.GetWidth()) / 2);
    EXPECT_EQ(at.top, page.top + 128);
    // Leaving the tab hides the maker and keeps it; the same window shows again when the tab
    // returns.
    window->GuildPage().ActiveTab(false);
    EXPECT_FALSE(maker->IsShow()) << "it goes with the guild tab";
    window->GuildPage().ActiveTab(true);
    EXPECT_TRUE(maker->IsShow());
    // The exit disables the maker and posts the close instead of destroying it inside its own
    // button's handler. Until the event is processed the page still holds it.
    maker->Button("btnExit")->SigClicked().Call(maker->Button("btnExit"));
    EXPECT_FALSE(maker->GetRoot()->IsEnabled()) << "disabled at once";
    EXPECT_EQ(window->GuildPage().EmblemWindow(), maker) << "until the close is delivered";
    Deliver();
    EXPECT_EQ(window->GuildPage().EmblemWindow(), nullptr);
    EXPECT_TRUE(window->GuildPage().NoticeButton()->IsEnabled());
    // Closing the window and leaving the guild take it with them.
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    // Starts a second maker, as the first was destroyed by the cancel.
    maker = Open();
    ASSERT_NE(maker, nullptr);
    // Closing the community window hides the maker and opening it again brings it back, while
    // leaving the guild destroys it and enables the notice button again.
    CDialogManager::GetInstance()->CloseDialog(CCommunityGui::kDialogId);
    EXPECT_FALSE(maker->IsShow());
    CDialogManager::GetInstance()->OpenDialog(CCommunityGui::kDialogId);
    EXPECT_TRUE(maker->IsShow());
    window->GuildPage().GuildLeave();
    EXPECT_EQ(window->GuildPage().EmblemWindow(), nullptr);
    EXPECT_TRUE(window->GuildPage().NoticeButton()->IsEnabled());
}

// A press on the emblem maker brings the community window up with it, as the two stand linked.
TEST_F(GuildEmblemMakerTest, APressOnTheMakerRaisesTheCommunityWindowWithIt)
{
    JoinWolves(false);
    CGuildEmblemMakerGui* maker = Open();
    ASSERT_NE(maker, nullptr);
    const CRectangle page = window->GetRoot()->GetScreenRect(), at = maker->GetRoot()->GetScreenRect();
    dlgtest::WriteDialogPage("gui/Plain.frm", 40, 40);
    dlgtest::PlainDialog cover("CommunityCover");
    ASSERT_EQ(cover.Create(), 1);
    // The cover is 40 by 40 and sits on the community window's top left corner, so the point 5
    // pixels inside that corner tells which of the two is in front.
    cover.SetPosition(page.left, page.top);
    gui::CComponent* root = window->GetRoot()->GetParent();
    // Without this the later check could pass although the press raised nothing: the cover has to
    // be in front first.
    ASSERT_EQ(root->GetChildComponentReverseAt(page.left + 5, page.top + 5), cover.GetRoot());
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Goes through the GUI manager, unlike Press, because bringing a window to the front belongs
    // to the real mouse path. The point is near the maker's lower left corner.
    screen->OnMouseDown(0, at.left + 5, at.bottom - 5, 0, false);
    screen->OnMouseUp(0, at.left + 5, at.bottom - 5, 0);
    EXPECT_EQ(root->GetChildComponentReverseAt(page.left + 5, page.top + 5), window->GetRoot());
    EXPECT_EQ(root->GetChildComponentReverseAt(at.left + 5, at.top + 5), maker->GetRoot()) << "the maker stays on top";
    // The cover is a local object, so it is taken down before it goes out of scope.
    cover.Destroy();
}

// The guild tab's coming and going raises the maker over its siblings, hidden or shown.
TEST_F(GuildEmblemMakerTest, TheGuildTabRaisesTheMakerAsItShowsOrHidesIt)
{
    JoinWolves(false);
    CGuildEmblemMakerGui* maker = Open();
    ASSERT_NE(maker, nullptr);
    // Refers to the parent's live child list, so each call of the lambda below sees the order of
    // that moment.
    const auto& siblings = maker->GetRoot()->GetParent()->GetChildren();
    // The top-most child stands first.
    const auto makerAbove = [&] {
        // Whichever of the two windows is met first is the one in front. Other children are passed
        // over.
        for (const gui::CComponent* c : siblings) {
            if (c == maker->GetRoot())
                return true;
            if (c == window->GetRoot())
                return false;
        }
        return false;
    };
    // Hides first and shows second, as the maker is visible after Open and both changes are
    // wanted.
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show);
        // Puts the community window in front again at the start of each round. Otherwise the
        // second round would find the maker already on top from the first and prove nothing.
        window->RaiseTop();
        ASSERT_FALSE(makerAbove());
        window->GuildPage().ActiveTab(show);
        EXPECT_EQ(maker->IsShow(), show);
        EXPECT_TRUE(makerAbove());
    }
}

} // namespace
