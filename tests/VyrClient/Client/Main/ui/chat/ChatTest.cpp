// The chat: what a typed line becomes on the wire, the lines the receiver
// builds from say messages and how the output window filters them, the
// mode shortcuts and hot keys of the chat window, and the touch bar's layout.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/chat/CChatDisplayGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatOptionGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatReceiver.h"
#include "VyrClient/Client/Main/ui/chat/CChatSender.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsMsg.h"
#include "gui/CTextLayout.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/DialogScriptWriter.h"

#include <string>
#include <vector>

namespace chattest {

constexpr std::uint32_t kBea = 81;

// The wire text of a request: its u16 count at `at`, then the units.
std::wstring WireText(const std::vector<std::uint8_t>& packet, std::size_t at)
{
    const std::size_t n = packet[at] | packet[at + 1] << 8;
    std::wstring text;
    for (std::size_t i = 0; i < n; ++i)
        text.push_back(static_cast<wchar_t>(packet[at + 2 + 2 * i] | packet[at + 3 + 2 * i] << 8));
    return text;
}

class ChatTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        fonts = gui_test::LoadGameFonts();
        LoadTexts({{"DST_CHAT_TYPE_GENERAL", L"%s%s: %s"},
                   {"DST_CHAT_TYPE_WHISPER_TARGET", L"%s to %s: %s"},
                   {"DST_CHAT_TYPE_WHISPER_AVATER", L"%s from %s: %s"},
                   {"DST_CHAT_MODE_TRADE_EXTEND", L"[Trade %s] "},
                   {"DST_CHAT_MODE_PARTY", L"[Party] "},
                   {"DST_CHAT_MODE_WHISPER", L"[W]"},
                   {"DST_CHAT_MODE_GENERAL", L"General"},
                   {"DST_LOBBY_CHANNEL", L"Ch"},
                   {"DST_CHAT_SHORT_CUT_TRADE", L"/tr"},
                   {"DST_CHAT_SHORT_CUT_PARTY", L"/p"},
                   {"DST_CHAT_SHORT_CUT_WHISPER", L"/w"},
                   {"DST_CHAT_SHORT_CUT_HELP", L"/help"},
                   {"DST_CHAT_HELP_TEXT", L"the help"},
                   {"DST_CHAT_SHORT_CUT_INVITE_PARTY", L"/invite "}});
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteChat("."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteChatDisplay("."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteChatOption("."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBalloon("."));
        ASSERT_TRUE(CBalloonManager::CreateInstance());
        world = std::make_unique<dlgtest::AvatarWorld>();
        bea = CQelSLEventGenerator::SobPlayerCreate(2, kBea, {0, 0, 6}, {0, 0, 1}, nullptr, nullptr, 0);
        global->SetGamePacketGenerator(&game);
        global->SetChatPacketGenerator(&chat);
        ASSERT_EQ(gui->Create(), 1);
        display = gui->GetDisplays().front();
    }
    void TearDown() override
    {
        gui->Destroy();
        gui.reset();
        global->SetGamePacketGenerator(nullptr);
        global->SetChatPacketGenerator(nullptr);
        CBalloonManager::DeleteInstance();
        world.reset();
        gui::g_FontMgr.Terminate();
        GuiFixture::TearDown();
    }
    // The lines as the window lays them out at its next paint.
    std::vector<std::wstring> Shown() const
    {
        gui::COutputBox* box = display->GetOutput();
        box->Paint();
        std::vector<std::wstring> lines;
        for (int i = 0; i < box->GetLineCount(); ++i)
            lines.push_back(box->GetLine(i));
        return lines;
    }
    template <class T>
    static void Send(RWS::CEventId& id, T payload)
    {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    void Type(const wchar_t* text)
    {
        gui->GetInput()->SetText(text);
        gui->OnInputSpaceUp();
    }

    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CChatPacketGenerator chat{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CQelSob* bea = nullptr;
    CInputActionMap keys;
    std::unique_ptr<CChatGui> gui = std::make_unique<CChatGui>();
    CChatDisplayGui* display = nullptr;
    bool fonts = false;
};

// Each kind of say message as the window shows it, and where its balloon goes.
TEST_F(ChatTest, SayMessagesBecomeLinesAndBalloons)
{
    struct Case {
        std::uint8_t kind;
        std::uint32_t serial;
        const wchar_t* name;
        std::uint8_t channel;
        const wchar_t* line;
    } cases[] = {
        {0, kBea, L"Bea", 255, L"Bea: hi"},         {1, kBea, L"Bea", 3, L"[Trade Ch 3] Bea: hi"},
        {4, kBea, L"Bea", 255, L"[Party] Bea: hi"}, {5, 0xFFFFFFFF, L"Bea", 255, L"[W] from Bea: hi"},
        {5, 1, L"Bo", 255, L"[W] to Bo: hi"},       {7, 0xFFFFFFFF, L"", 255, L"hi"},
    };
    std::vector<std::wstring> expected;
    for (const Case& c : cases) {
        CVyrEventGenerator::SayMessage(c.kind, c.name, 2, L"hi", c.serial, c.channel);
        expected.push_back(c.line);
    }
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(gui->GetLastWhisperName(), L"Bea") << "an incoming whisper names its sender; the echo of one does not";
    const auto& balloons = CBalloonManager::GetInstance()->GetBalloons();
    EXPECT_EQ(balloons.count(bea), 1u)
        << "a general or party line raises a balloon over its speaker, a trade line none";

    CVyrEventGenerator::SayMessage(0, L"Me", 3, L"hey", 70, 255);
    EXPECT_EQ(balloons.count(world->avatar), 1u) << "the avatar's own line over the avatar";
    EXPECT_EQ(Shown().back(), L"Me: hey");
}

// The chat log keeps the newest 51 lines; the window shows its newest 50 and replays the log by its switches.
TEST_F(ChatTest, TheLogKeepsFiftyOneAndTheWindowFiltersByKind)
{
    CChatReceiver* receiver = gui->GetReceiver();
    for (int i = 0; i < 52; ++i)
        receiver->Chatlog_Save(i % 2 ? 4 : 0, std::to_wstring(i).c_str());
    EXPECT_EQ(std::distance(receiver->Begin(), receiver->End()), 51);
    EXPECT_EQ(receiver->Begin()->strText, L"1") << "the 52nd line dropped the first";

    display->EnableLogType(CHAT_TYPE_PARTY, 0);
    display->Refresh();
    EXPECT_EQ(Shown().size(), 25u) << "party lines are left out";
    EXPECT_EQ(Shown().front(), L"2");
    display->EnableLogType(CHAT_TYPE_PARTY, 1);
    display->SetKindMask(1u << CHAT_TYPE_PARTY);
    display->Refresh();
    EXPECT_EQ(Shown().size(), 26u) << "the mask lets only party lines through";
    EXPECT_EQ(Shown().front(), L"1");
    display->SetKindMask(0);
    display->Refresh();
    EXPECT_EQ(Shown().size(), 50u) << "the window keeps its newest 50";

    display->AddText(11, L"dropped");
    EXPECT_EQ(Shown().back(), L"51") << "kinds above 10 are dropped";
}

// A line of kind 9 or 10 without its own colour is shown in white after a report, unless its switch or the mask
// drops it: then it is dropped before anything is said.
TEST_F(ChatTest, AKindWithoutItsColourIsReportedOnlyWhenItsLineIsShown)
{
    struct Case {
        const char* what;
        bool enabled;
        std::uint32_t mask;
        bool shown;
    };
    const Case cases[] = {
        {"shown", true, 0, true},
        {"its switch off", false, 0, false},
        {"outside the mask", true, 1u << CHAT_TYPE_PARTY, false},
    };
    for (const Case& c : cases) {
        display->GetOutput()->Clear();
        display->EnableLogType(9, c.enabled ? 1 : 0);
        display->SetKindMask(c.mask);
        rwstest::ReportCapture reports;
        display->AddText(9, L"nine");
        EXPECT_EQ(reports.Text().find("Wrong Chat type : 9") != std::string::npos, c.shown) << c.what;
        EXPECT_EQ(Shown().size(), c.shown ? 1u : 0u) << c.what;
    }
    display->EnableLogType(9, 1);
    display->SetKindMask(0);
}

// The window's own alpha follows the weight, its text stays opaque; resting on it fades it up in half a second.
TEST_F(ChatTest, TheOutputWindowFadesUpWhileThePointerRests)
{
    EXPECT_EQ(display->GetCurrentAlpha(), 100);
    display->StartFade();
    display->Update(0.4f);
    EXPECT_EQ(display->GetCurrentAlpha(), 100) << "nothing before half a second";
    display->Update(0.35f);
    EXPECT_GT(display->GetCurrentAlpha(), 100);
    EXPECT_LT(display->GetCurrentAlpha(), 254);
    display->Update(0.5f);
    EXPECT_EQ(display->GetCurrentAlpha(), 254);
    display->StopFade();
    EXPECT_EQ(display->GetCurrentAlpha(), 100) << "leaving gives the weight back";
    EXPECT_FALSE(display->IsFading());
}

// The pointer the GUI manager moves from the window's frame onto its text, and back, still rests on the
// window: the fade stays up; only leaving the window gives the weight back.
TEST_F(ChatTest, ThePointerCrossingFromTheFrameOntoTheTextKeepsTheFadeUp)
{
    gui::CGUIManager* g = CQelPLGuiManager::GetInstance()->GetGuiManager();
    display->Show(true);
    // A frame whose text keeps a margin inside it, as a layout with a border gives.
    const CRectangle inside = display->GetRoot()->GetPosition();
    display->GetOutput()->SetPosition(CRectangle(12, 8, inside.GetWidth() - 12, inside.GetHeight()));
    const CRectangle frame = display->GetRoot()->GetScreenRect();
    const CRectangle text = display->GetOutput()->GetScreenRect();
    ASSERT_GT(text.left, frame.left) << "the text lies inside the frame's margin";
    const int frameX = frame.left + (text.left - frame.left) / 2, y = (text.top + text.bottom) / 2;
    const int textX = (text.left + text.right) / 2;
    struct Step {
        const char* what;
        int x, y;
        bool fading;
        int alpha;
    };
    g->OnMouseMove(0, frameX, y);
    ASSERT_TRUE(display->IsFading()) << "resting on the frame starts the fade";
    display->Update(1.0f);
    ASSERT_EQ(display->GetCurrentAlpha(), 254);
    for (const Step& s : {Step{"onto the text", textX, y, true, 254}, Step{"back onto the frame", frameX, y, true, 254},
                          Step{"out of the window", frame.right + 20, frame.bottom + 20, false, 100}}) {
        g->OnMouseMove(0, s.x, s.y);
        EXPECT_EQ(display->IsFading(), s.fading) << s.what;
        EXPECT_EQ(display->GetCurrentAlpha(), s.alpha) << s.what;
    }
}

// What each typed line puts on the wire.
TEST_F(ChatTest, TypedLinesGoToTheirServers)
{
    CChatSender* send = gui->GetSender();
    send->InputText(L"@hide 1");
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4043) << "a server command goes to the game server unfiltered";
    EXPECT_EQ(WireText(sender.packets[0], 2), L"@hide 1");
    EXPECT_EQ(sender.packets[0].size(), 6u + 2 * 7) << "its units and their terminator";

    send->InputText(L"hello");
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.Opcode(1), 6002);
    EXPECT_EQ(WireText(sender.packets[1], 2), L"hello");

    gui->SetChatType(CHAT_TYPE_WHISPER, L"Bea");
    send->InputText(L"psst");
    ASSERT_EQ(sender.packets.size(), 3u);
    EXPECT_EQ(sender.Opcode(2), 6004) << "a whisper to the window's target";

    send->InputText(L"/nothing");
    send->InputText(L"/HELP");
    EXPECT_EQ(sender.packets.size(), 3u) << "an unknown slash command and the help go nowhere";
    EXPECT_EQ(Shown().back(), L"the help") << "the help shows as a system line, also typed in capitals";

    std::wstring out;
    unsigned char sub = 9;
    EXPECT_EQ(send->Process_Parsing(out, L"/autox", sub), CChatSender::kParsePlain) << "not the battle command";
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(send->Process_Parsing(out, L"/auto", sub), CChatSender::kParseLocal);
    EXPECT_EQ(send->Process_Parsing(out, L"/INVITE Bo", sub), CChatSender::kParsePlain)
        << "the invitation matches only as written";
}

// The mode shortcuts, the party refusal and the Tab key's cycle.
TEST_F(ChatTest, ShortcutsAndTheTabKeyChangeTheMode)
{
    Type(L"/tr ");
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_TRADE);
    EXPECT_STREQ(gui->GetInput()->GetText(), L"") << "the shortcut is taken out of the line";
    Type(L"/tr ");
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_TRADE);
    EXPECT_STREQ(gui->GetInput()->GetText(), L"/tr ") << "the mode's own shortcut stays as text";

    Type(L"/p ");
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_TRADE) << "no party, no party mode";
    EXPECT_STREQ(gui->GetInput()->GetText(), L"");

    Type(L"/w Bea hello");
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_WHISPER);
    EXPECT_EQ(gui->GetWhisperTarget(), L"Bea") << "the third token is the name";

    gui->SetChatType(CHAT_TYPE_SHOUT, nullptr);
    gui->ActionMapTabKey();
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_GENERAL) << "shout goes round to general";
    gui->SetChatType(CHAT_TYPE_FIND_PARTY, nullptr);
    gui->ActionMapTabKey();
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_WHISPER) << "no guild nor party; the whisper target is kept";
}

// The escape key in the input line eats the next open request; the one after opens the bar.
TEST_F(ChatTest, EscapeIgnoresTheNextOpenRequest)
{
    gui->OnESCKeyUp();
    CVyrEventGenerator::ChatGuiMode(1);
    EXPECT_FALSE(gui->IsTouchExpanded());
    CVyrEventGenerator::ChatGuiMode(1);
    EXPECT_TRUE(gui->IsTouchExpanded());
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->GetGuiManager()->GetFocus(), gui->GetInput());
}

// The touch bar's panel and the output window inside it, and the strip's lines when folded.
TEST_F(ChatTest, TheTouchBarOpensAndFolds)
{
    global->m_iClientWidth = 1334;
    global->m_iClientHeight = 750;
    gui->MovilExpandir();
    const CRectangle panel = gui->GetRoot()->GetScreenRect();
    EXPECT_EQ(panel.left, 48);
    EXPECT_EQ(panel.right, 1008);
    EXPECT_EQ(panel.top, 182);
    EXPECT_EQ(panel.GetHeight(), 560);
    const CRectangle out = display->GetRoot()->GetScreenRect();
    EXPECT_EQ(out.GetWidth(), 848) << "the output fills the panel but for the page buttons";
    EXPECT_EQ(out.top, 182 + 256);
    EXPECT_EQ(gui->GetTouchStatus()->GetText(), std::wstring(L"Enviando a: General"));

    gui->OnClickMovilCerrar(nullptr);
    EXPECT_FALSE(gui->IsTouchExpanded());
    // Folded, the strip is back at the screen's foot, its last lines above it: not where the open
    // panel's top was, over the HP panel.
    const CRectangle strip = gui->GetRoot()->GetScreenRect();
    EXPECT_EQ(strip.left, 0);
    EXPECT_EQ(strip.bottom, 750);
    const CRectangle lines = display->GetRoot()->GetScreenRect();
    EXPECT_EQ(lines.top, 750 - 6 - 150) << "the last lines sit above the strip";
    EXPECT_EQ(lines.GetWidth(), 680);
}

// A column of windows at the screen's left edge (the party's strip and its members' panels) reaching
// into where the panel opens: at both sizes the game runs at, the panel opens beside it, no text of
// either covers the other's and the panel's rows stay inside it; without the column, at its own place.
TEST_F(ChatTest, TheTouchBarOpensBesideTheWindowsAtTheScreensLeftEdge)
{
    dlgtest::WriteDialogPage("gui/Columna.frm", 150, 400);
    dlgtest::PlainDialog* column = MakeDialog("Columna", "gui\\Columna.frm");
    column->SetPosition(0, 228);
    auto* name = new gui::CStaticBox(CRectangle(10, 40, 140, 70), column->GetRoot(), nullptr,
                                     gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_UP, 0);
    name->SetText("Bea");
    gui::CComponent* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 720}}) {
        SCOPED_TRACE(size.width);
        global->m_iClientWidth = size.width;
        global->m_iClientHeight = size.height;
        gui->MovilExpandir();
        const CRectangle panel = gui->GetRoot()->GetScreenRect();
        EXPECT_GE(panel.left, 150);
        EXPECT_LE(panel.right, size.width);
        EXPECT_GE(gui->GetInput()->GetScreenRect().left, 150) << "the input line right of the column";
        const std::vector<gui::CTextLayout::SLine> lines =
            gui::CTextLayout::Collect(*screen, {{column->GetRoot(), "Columna"}, {gui->GetRoot(), "Chat"}});
        for (const gui::CTextLayout::SOverlap& o : gui::CTextLayout::Overlaps(lines))
            ADD_FAILURE() << o.a.window << ":" << o.a.box << " " << o.b.window << ":" << o.b.box;
        // Each of its rows' buttons inside the panel, the tabs clear of the close button.
        for (const gui::CComponent* part : gui->GetComponent("dlgManager")->GetChildren()) {
            const CRectangle r = part->GetScreenRect();
            EXPECT_LE(r.right, panel.right) << r.left << "," << r.top;
        }
        gui->OnClickMovilCerrar(nullptr);
    }
    column->Show(false);
    gui->MovilExpandir();
    EXPECT_EQ(gui->GetRoot()->GetScreenRect().left, 48) << "without the column, at its own place";
    // Its font goes with the fixture's fonts, before the windows do.
    delete name;
}

// On a 1024 x 768 screen the quick slot bar stands at the screen's foot where the folded chat's last lines
// run: laid out with the other dialogs, the lines end short of the bar, and a long line lies on none of
// its numbers; at 1280 x 720 too.
TEST_F(ChatTest, TheFoldedLinesEndShortOfTheQuickSlotBar)
{
    gui::CComponent* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dlgtest::WriteDialogPage("gui/Barra.frm", 618, 44);
    dlgtest::WriteDialogPage("gui/Boton.frm", 48, 48);
    dlgtest::WriteDialogPage("gui/Bolsas.frm", 40, 85);
    dlgtest::PlainDialog* bar = MakeDialog("Barra", "gui\\Barra.frm");
    dlgtest::PlainDialog* menu = MakeDialog("Boton", "gui\\Boton.frm");
    dlgtest::PlainDialog* bags = MakeDialog("Bolsas", "gui\\Bolsas.frm");
    // A slot's number down the bar's left end, as tall as the bar's rows.
    auto* number = new gui::CStaticBox(CRectangle(2, 4, 14, 40), bar->GetRoot(), nullptr,
                                       gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_UP, 0);
    number->SetText("1");
    dialogs->RegistDialog(DIALOG_QUICKSLOT, bar, &dlgtest::PlainDialog::SwitchDialog);
    dialogs->RegistDialog(7, menu, &dlgtest::PlainDialog::SwitchDialog);
    dialogs->RegistDialog(5, bags, &dlgtest::PlainDialog::SwitchDialog);
    dialogs->RegistDialog(DIALOG_CHAT, gui.get(), &CChatGui::SwitchDialog);
    bar->Show(true);
    gui->SwitchDialog(true);
    for (const wchar_t* line : {L"Bo se une al grupo", L"Recoges 1 Té verde.", L"Poner en el gaugel", L"Hola"})
        CVyrEventGenerator::SayMessage(7, L"", 2, line, 0xFFFFFFFF, 255);
    CVyrEventGenerator::SayMessage(7, L"", 2, L"La batalla por el dojo ha terminado y el campamento celebra", 0xFFFFFFFF,
                                   255);
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 720}}) {
        SCOPED_TRACE(size.width);
        global->m_iClientWidth = size.width;
        global->m_iClientHeight = size.height;
        screen->SetSize(size.width, size.height);
        gui->SetPosition(0, size.height - gui->GetHeight());
        dialogs->LocationDialogs(size.width, size.height);
        const CRectangle at = bar->GetPosition();
        const CRectangle lines = display->GetRoot()->GetScreenRect();
        ASSERT_LT(at.top, lines.bottom) << "the bar stands beside the lines' rows";
        EXPECT_LE(lines.right, at.left) << "the lines end short of the bar";
        display->GetOutput()->Paint();
        const std::vector<gui::CTextLayout::SLine> layout =
            gui::CTextLayout::Collect(*screen, {{bar->GetRoot(), "Barra"}, {display->GetRoot(), "Lineas"}});
        EXPECT_TRUE(std::any_of(layout.begin(), layout.end(),
                                [](const gui::CTextLayout::SLine& l) { return l.window == "Lineas"; }));
        for (const gui::CTextLayout::SOverlap& o : gui::CTextLayout::Overlaps(layout))
            ADD_FAILURE() << o.a.window << ":" << o.a.box << " \"" << o.a.text << "\" " << o.b.window << ":" << o.b.box;
    }
    dialogs->UnRegistDialog(DIALOG_CHAT);
    dialogs->UnRegistDialog(DIALOG_QUICKSLOT);
    dialogs->UnRegistDialog(7);
    dialogs->UnRegistDialog(5);
    // Its font goes with the fixture's fonts, before the windows do.
    delete number;
    CDialogManager::DestoryInstance();
}

// The mode list: which rows can be chosen as the party, the guild and the whisper target come and go.
TEST_F(ChatTest, TheModeListGreysTheModesTheAvatarCannotUse)
{
    CChatOptionGui* modes = gui->GetOption();
    ASSERT_NE(modes, nullptr);
    EXPECT_FALSE(modes->IsShow());
    const auto available = [modes] {
        std::vector<int> rows;
        for (int i = 0; i < CChatOptionGui::kModes; ++i)
            rows.push_back(modes->GetModeButton(i)->IsClickEnable() && modes->GetToggle(i)->IsVisible() ? 1 : 0);
        return rows;
    };
    EXPECT_EQ(available(), (std::vector<int>{1, 1, 1, 0, 0, 0, 1})) << "no guild, party or whisper at first";

    Send(g_EventPartyUpdateValue, SQelEventPartyUpdateValue{0, 70, 0, 0});
    EXPECT_EQ(available()[CHAT_TYPE_PARTY], 1) << "joining a party";
    modes->GetToggle(CHAT_TYPE_PARTY)->SetDown(true);
    Send(g_EventPartyUpdateValue, SQelEventPartyUpdateValue{1, 70, 0, 0});
    EXPECT_EQ(available()[CHAT_TYPE_PARTY], 0) << "leaving it";
    EXPECT_FALSE(modes->GetToggle(CHAT_TYPE_PARTY)->IsDown()) << "its toggle released";

    gui->OnClickModeSel(nullptr);
    EXPECT_TRUE(modes->IsShow());
    modes->OnClicked_ChatTypeButton(modes->GetModeButton(CHAT_TYPE_SHOUT));
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_SHOUT);
    EXPECT_FALSE(modes->IsShow()) << "a choice closes the list";

    gui->SetChatType(CHAT_TYPE_WHISPER, L"Bea");
    EXPECT_EQ(available()[CHAT_TYPE_WHISPER], 1) << "a whisper target held";
    Send(g_EventGameServerChangeOut, 0);
    gui->SetChatType(CHAT_TYPE_GENERAL, nullptr);
    EXPECT_EQ(available()[CHAT_TYPE_WHISPER], 1) << "with a target held no row goes off";
    modes->OnClicked_ChatTypeButton(modes->GetModeButton(CHAT_TYPE_WHISPER));
    EXPECT_EQ(gui->GetChatType(), CHAT_TYPE_WHISPER);
    EXPECT_EQ(gui->GetWhisperTarget(), L"Bea");
}

// The desktop form's mode buttons and panels carry their mode's name as their tooltip.
TEST_F(ChatTest, TheModeButtonsAndPanelsShowTheModeNameAsTooltip)
{
    const struct {
        const char* button;
        const char* panel;
        const wchar_t* name;
    } cases[] = {
        {"btnGeneral", "pnlGeneral", L"General"},
        {"btnParty", "pnlParty", L"[Party] "},
        {"btnWhisper", "pnlWhisper", L"[W]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(gui->GetComponent(c.button), nullptr);
        ASSERT_NE(gui->GetComponent(c.panel), nullptr);
        EXPECT_EQ(gui->GetComponent(c.button)->GetToolTip(), c.name);
        EXPECT_EQ(gui->GetComponent(c.panel)->GetToolTip(), c.name);
    }
}

} // namespace chattest
