// The mail window against the avatar's mail system: the mail start answer
// opens it, the mail box pages six rows from the newest, deletion, locking and
// reading ask the server, and the send page derives the mail's kind and fee
// and sends what the player confirmed.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/mail/CMailSlotGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemReadGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Client/Main/ui/mail/MailWindowLinks.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CListBox.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/MailPackets.h"
#include "tests/support/WrittenOnce.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CTexture.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The handle the mail start answer gives the window. Requests sent afterwards must carry it in
// bytes 2 to 5, low byte first, so the packet checks look for 0x90, 0, 0, 0 there.
constexpr std::uint32_t kMailBox = 0x90;

// Value initialisation leaves read, lock, accept, sender and money at zero, so a test sets just
// the members it cares about. It also supplies the terminators, because the two copies write the
// characters alone. Nothing checks the lengths: a name or text must be shorter than its array.
sMAIL_PROFILE MailOf(std::uint32_t id, std::uint8_t type = CMailSystemMsg::MAIL_TYPE_BASIC,
                     const char16_t* from = u"Bea", const char16_t* text = u"Hola")
{
    sMAIL_PROFILE m{};
    m.mailID = id;
    m.byMailType = type;
    std::u16string name = from, body = text;
    std::copy(name.begin(), name.end(), m.wszFromName);
    std::copy(body.begin(), body.end(), m.wszText);
    m.endTime = 4102444800; // far ahead
    return m;
}

// Reads four bytes in the host's byte order, through memcpy because fields sit at odd offsets such
// as 7. There is no bounds check, so a test should establish the packet's size before relying on
// the result.
std::uint32_t MailU32(const std::vector<std::uint8_t>& p, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

// Wires both mail windows to a live avatar and swaps the packet generator for one that records.
// Tests raise the server's answers as events, call the windows' handlers directly, then look at
// the widgets, at sender.packets for what was asked of the server and at lines for what the player
// was told.
class MailWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // The check comes before the base SetUp. When it skips, nothing has been built and window
        // is still null, which is how TearDown knows that there is nothing to undo.
        if (withFonts) {
            VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        }
        GuiFixture::SetUp();
        // Loaded before the windows are made, so that their texts are drawn.
        if (withFonts) {
            ASSERT_TRUE(gui_test::LoadGameFonts());
        }
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // Each text differs from the others, so a recorded line tells which message was raised.
        // The conversions show the argument order as well: "Enviar por %s con %s" takes the fee
        // and then the amount, giving "Enviar por 20 con 1,500".
        LoadTexts({{"DST_MAILSYSTEM_TAB_MAILBOX", L"Buzón"},
                   {"DST_MAILSYSTEM_TAB_SENDMAIL", L"Escribir"},
                   {"DST_MAILSYSTEM_MSG_NOTFIND_SELECTED_MAIL", L"Marca un correo"},
                   {"DST_MAILSYSTEM_MSG_PLEASE_TARGETNAME", L"Falta el destinatario"},
                   {"DST_MAILSYSTEM_MSG_PLEASE_MAILCONTENT", L"Falta el texto"},
                   {"DST_MAILSYSTEM_MSG_SEND_BASIC", L"Enviar por %s"},
                   {"DST_MAILSYSTEM_MSG_SEND_KOLDA", L"Enviar por %s con %s"},
                   {"DST_MAILSYSTEM_MSG_MAIL_NOT_LOCK", L"No se bloquea"},
                   {"DST_MAILSYSTEM_NEGATIVE_CHECK_ATTACH", L"Tiene adjunto"},
                   {"DST_MAILSYSTEM_MSG_REPLY_MAIL_KOLDA", L"%s pagó %s"},
                   {"DST_MAILSYSTEM_MSG_REPLY_MAIL_ITEM", L"%s recibió %s"},
                   {"DST_MAILSYSTEM_NOT_IDENTIFICATION", L"sin identificar"},
                   {"DST_MAILSYSTEM_MAIL_EXPIRED_DAY", L"%u días"},
                   {"DST_TOLVAR_TIME_DAY", L"%d días"},
                   {"DST_MAILSYSTEM_MAIL_SENDDATE", L"%u/%u/%u %s %u:%02u"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM", L"am"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM", L"pm"},
                   {"DST_MAILSYSTEM_MAIL_KOLDA_SEND", L"Enviado"},
                   {"DST_MAILSYSTEM_MAIL_KOLDA_REQ", L"Pedido"},
                   {"DST_MAILSYSTEM_MAIL_EXPIRED_DAY_LOCK", L"Guardado"},
                   {"DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_ACCEPT", L"¿Tomar %s?"},
                   {"DST_MAILSYSTEM_MSG_RECEIVE_KOLDA", L"Recibes %s"},
                   {"DST_MAILSYSTEM_MSG_RECEIVE_ACCEPT_MAIL", L"Correo de %s aceptado"},
                   {"DST_MAILSYSTEM_MSG_DELETE", L"¿Borrar?"}});
        // The dialog manager has to exist before the windows, since each one is registered with it
        // below under its dialog id. Without that registration the tests could not ask whether a
        // window is open.
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar, nullptr);
        // Requests made by the windows go through this global generator and end up in
        // sender.packets. The generator is a member of the fixture, so TearDown has to take the
        // pointer out again.
        global->SetGamePacketGenerator(&game);
        // The fixture keeps plain pointers to both windows for the tests to use. It hands them to
        // the GUI manager and deletes neither of them itself.
        window = new CMailSystemGui("MailSystemGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CMailSystemGui::kDialogId, window, &CMailSystemGui::SwitchDialog);
        reader = new CMailSystemReadGui("MailSystemReadGui");
        ASSERT_EQ(reader->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(reader);
        CDialogManager::GetInstance()->RegistDialog(CMailSystemReadGui::kDialogId, reader,
                                                    &CMailSystemReadGui::SwitchDialog);
        // Spoken messages and message boxes land in one list, in the order they were raised. A
        // test can therefore check a warning and a confirmation question in the same way, without
        // caring which event carried it.
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage, &g_EventMsgBoxShow});
        said->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSayMessage.GetRegisteredMsgs())
                lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
            else
                lines.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pwcText);
        };
    }
    void TearDown() override
    {
        // The base TearDown is left out too, because a skip at the top of SetUp happens before the
        // base SetUp has run.
        if (IsSkipped() && !window)
            return;
        // The recorder goes first, as its callback writes into this fixture. The rest comes down
        // roughly in reverse of SetUp: dialogs are unregistered while their manager still exists,
        // the avatar's world goes before that manager, and the GUI base goes last apart from the
        // fonts.
        said.reset();
        CDialogManager::GetInstance()->UnRegistDialog(CMailSystemReadGui::kDialogId);
        CDialogManager::GetInstance()->UnRegistDialog(CMailSystemGui::kDialogId);
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
        if (withFonts)
            gui::g_FontMgr.Terminate();
    }
    // The server's answers as the mail replies raise them.
    void Open(int mails)
    {
        // The last argument is the outcome: true opens the box, and false leaves it shut, as the
        // first test shows. The records follow with ids 1 to mails, so the highest id is the
        // newest and belongs at the top of page 0.
        CQelSLEventGenerator::MailStart(kMailBox, false, true);
        for (int i = 1; i <= mails; ++i)
            CQelSLEventGenerator::MailLoadInfo(MailOf(static_cast<std::uint32_t>(i)));
        window->SetMailBoxPage(0);
    }
    // Lists the ids from the top row down and passes over hidden rows. Comparing the result checks
    // order, count and visibility together; with seven mails, page 1 gives just {1}.
    std::vector<std::uint32_t> Shown() const
    {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < CMailSystemGui::kRows; ++i)
            if (window->Row(i)->IsShow())
                ids.push_back(std::uint32_t{window->Row(i)->Mail().mailID});
        return ids;
    }
    // Matches a whole line, not a part of it, among everything recorded so far. A message from an
    // earlier step still counts, so a test that expects the same text a second time has to clear
    // lines first.
    bool Said(const std::wstring& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

    // SetUp reads this flag, so a derived fixture must set it in its constructor.
    bool withFonts = false;
    // The generator below holds this object's address. Members are destroyed in reverse order, so
    // declaring the sender first lets it outlive the generator.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CMailSystemGui* window = nullptr;
    CMailSystemReadGui* reader = nullptr;
    std::unique_ptr<sltest::Recorder> said;
    std::vector<std::wstring> lines;
};

// An empty box still counts as one page, which is why the text reads "1 / 1" and not "1 / 0", with
// both page buttons disabled. Closing removes the two tabs, so the count of 0 shows that a later
// opening starts without leftovers.
TEST_F(MailWindowTest, TheStartAnswerOpensTheBoxOnItsTwoTabsAndAFailureKeepsItShut)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, false);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    ASSERT_EQ(window->Tabs()->GetButtonCount(), 2);
    EXPECT_EQ(window->MailBoxTab(), 0);
    EXPECT_EQ(window->SendTab(), 1);
    EXPECT_EQ(window->Tabs()->GetSelectedButtonIndex(), 0);
    EXPECT_TRUE(window->EmptyText()->IsVisible()) << "no mails";
    EXPECT_EQ(std::wstring(window->PageText()->GetText()), L"1 / 1");
    EXPECT_FALSE(window->PrevPage()->IsEnabled());
    EXPECT_FALSE(window->NextPage()->IsEnabled());

    CQelSLEventGenerator::MailCloseNfy();
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    EXPECT_EQ(window->Tabs()->GetButtonCount(), 0);
}

TEST_F(MailWindowTest, OnlyAnItemUpdateOfTheAvatarClosesTheWindowOnceItsMailboxIsGone)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    // The mailbox goes without the window hearing of it.
    RWS::CMsg gone(g_EventMailCloseNfy, nullptr);
    // The message goes straight to the mail system instead of through the event, so the window
    // stays open although its mailbox is gone. That is the state the cases below need.
    Mail_AvatarMailSystem()->HandleEvents(gone);
    ASSERT_EQ(Mail_AvatarMailSystem()->GetAbility(), 0u);
    const std::uint32_t avatar = world->avatar->GetSerialID();
    struct Case {
        const char* what;
        std::uint32_t serial, bits;
        bool closes;
    } cases[] = {
        {"another object's item update", avatar + 1, 0x4, false},
        {"the avatar's money update", avatar, 0x1000, false},
        {"the avatar's item update", avatar, 0x4 | 0x1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQelSLEventGenerator::SobInfoUpdate(c.serial, c.bits, 0);
        EXPECT_EQ(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId), !c.closes);
    }
}

TEST_F(MailWindowTest, ADisabledAttachmentAreaIsCoveredJustInsideItsFrame)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    window->OpenSendMail();
    gui::CComponent* area = window->AttachArea();
    ASSERT_NE(area, nullptr);
    // Paints the attachment overlay once and returns the number of draw calls it took. The counter
    // is shared by the whole renderer, so it is set to zero before every measurement.
    const auto drawn = [this] {
        gui::g_GuiRenderer.m_nDrawCalls = 0;
        window->OnPaintPostDlgAttach();
        return gui::g_GuiRenderer.m_nDrawCalls;
    };
    ASSERT_TRUE(area->IsEnabled()) << "the send page enables it";
    // The enabled area's own count is the baseline, so the test does not depend on how many calls
    // the overlay needs otherwise. Disabling must add exactly one call, and enabling again must
    // bring the count back.
    const int open = drawn();
    area->Enable(false);
    EXPECT_EQ(drawn(), open + 1) << "the cover is drawn over a disabled area";
    const CRectangle at = area->GetScreenRect();
    // The cover is shifted from the area's corner: for an area at (100, 50) it starts at (106,
    // 49).
    EXPECT_EQ(window->AttachDisableSurface().GetRect().left, at.left + 6);
    EXPECT_EQ(window->AttachDisableSurface().GetRect().top, at.top - 1);
    area->Enable(true);
    EXPECT_EQ(drawn(), open);
}

TEST_F(MailWindowTest, TheBoxPagesSixRowsFromTheNewest)
{
    struct Row {
        int mails;
        unsigned int asked;
        const wchar_t* page;
        std::vector<std::uint32_t> shown;
    };
    // The page count is the number of mails divided by six and rounded up, so 13 mails make three
    // pages. Asking for page 9 then stops at index 2, the last one, where the oldest mail stands
    // alone.
    const Row rows[] = {
        {6, 0, L"1 / 1", {6, 5, 4, 3, 2, 1}},
        {7, 0, L"1 / 2", {7, 6, 5, 4, 3, 2}},
        {7, 1, L"2 / 2", {1}},
        {13, 9, L"3 / 3", {1}},
    };
    for (const Row& row : rows) {
        // The mails of the row before must go first. Otherwise they would stay in the same mail
        // system and the counts and ids of this row would be wrong.
        world->avatar->GetMailSystem()->Destroy();
        Open(row.mails);
        window->SetMailBoxPage(row.asked);
        EXPECT_EQ(std::wstring(window->PageText()->GetText()), row.page) << row.mails << " " << row.asked;
        EXPECT_EQ(Shown(), row.shown) << row.mails << " " << row.asked;
        // Next is free exactly while a later page exists and Previous exactly while an earlier one
        // does. For 13 mails on index 2, 2 + 1 < 3 is false and 2 > 0 is true.
        EXPECT_EQ(window->NextPage()->IsEnabled(), window->Page() + 1 < window->PageCount());
        EXPECT_EQ(window->PrevPage()->IsEnabled(), window->Page() > 0);
        EXPECT_FALSE(window->EmptyText()->IsVisible());
    }
}

TEST_F(MailWindowTest, DeletingAsksForTheMarkedMailsAndNoneMarkedSendsNothing)
{
    Open(3);
    window->OnClickedBtnDelete(nullptr);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_TRUE(Said(L"Marca un correo"));

    // Marking takes two steps here: the check box is put down and then its handler is called, as a
    // click by the player would do both. Rows 0 and 2 of three mails hold the ids 3 and 1.
    window->Row(0)->CheckButton()->SetDown(true);
    window->Row(0)->OnToggledBtnCheck(nullptr, true);
    window->Row(2)->CheckButton()->SetDown(true);
    window->Row(2)->OnToggledBtnCheck(nullptr, true);
    EXPECT_TRUE(window->DeleteButton()->IsEnabled()) << "a marked row frees the button";
    window->OnClickedBtnDelete(nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& p = sender.packets[0];
    // Two bytes of packet number, four of handle and one of count make seven, which leaves 24
    // bytes, room for six four-byte ids. The size stays the same although just two are filled, and
    // the count tells how many to read.
    ASSERT_EQ(p.size(), 31u);
    // The packet number is stored low byte first: 0x2E | 0x10 << 8 is 0x102E, or 4142. The shift
    // binds tighter than the or, so no brackets are needed.
    EXPECT_EQ(p[0] | p[1] << 8, 4142);
    EXPECT_EQ(MailU32(p, 2), kMailBox);
    EXPECT_EQ(p[6], 2);
    EXPECT_EQ(MailU32(p, 7), 3u) << "the newest first";
    EXPECT_EQ(MailU32(p, 11), 1u);

    // The rows change with the server's answer and not with the request. The temporary vector
    // lives until the end of this statement, which is long enough for its data to be read during
    // the call.
    CQelSLEventGenerator::MailMultiDel(kMailBox, 2, std::vector<std::uint32_t>{3, 1}.data());
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{2}));
    EXPECT_FALSE(window->DeleteButton()->IsEnabled()) << "the refreshed page has no mark";
}

// The read mail arrives last and so takes row 0, while the one asking for money sits in row 1. The
// refusals are tried first, while no packet has been sent, so the later counts belong to the
// accepted actions alone.
TEST_F(MailWindowTest, ARowOpensLocksAndMarksItsMailByItsKind)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    sMAIL_PROFILE asked = MailOf(1, CMailSystemMsg::MAIL_TYPE_KOLDA_REQ);
    CQelSLEventGenerator::MailLoadInfo(asked);
    sMAIL_PROFILE read = MailOf(2);
    read.bIsRead = 1;
    CQelSLEventGenerator::MailLoadInfo(read);
    window->SetMailBoxPage(0);
    CMailSlotGui* readRow = window->Row(0);
    CMailSlotGui* askedRow = window->Row(1);
    EXPECT_EQ(readRow->Icon(), CMailSlotGui::ICON_MAIL_READ);
    EXPECT_EQ(askedRow->Icon(), CMailSlotGui::ICON_MAIL_ATTACH);
    EXPECT_EQ(std::wstring(askedRow->NameBox()->GetText()), L"Bea");

    askedRow->OnClickedBtnLock(nullptr);
    EXPECT_TRUE(sender.packets.empty()) << "asked money not yet paid cannot be locked";
    EXPECT_TRUE(Said(L"No se bloquea"));
    askedRow->CheckButton()->SetDown(true);
    // The check box is already down when the handler refuses the mark. The handler has to lift it
    // again, or the row would look marked while IsChecked says that it is not.
    askedRow->OnToggledBtnCheck(nullptr, true);
    EXPECT_FALSE(askedRow->IsChecked());
    EXPECT_FALSE(askedRow->CheckButton()->IsDown()) << "the check box springs back";
    EXPECT_TRUE(Said(L"Tiene adjunto"));

    askedRow->OnClickedBtnSlot(nullptr);
    ASSERT_EQ(sender.packets.size(), 1u) << "an unread mail is read through the server";
    // Packet 0x1027, the mailbox handle and then the mail's id, each low byte first. The id 1
    // belongs to the second row, which shows that the row asks for its own mail.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x27, 0x10, 0x90, 0, 0, 0, 1, 0, 0, 0}));
    readRow->OnClickedBtnSlot(nullptr);
    EXPECT_EQ(sender.packets.size(), 1u) << "a read mail opens without asking";

    readRow->OnClickedBtnLock(nullptr);
    ASSERT_EQ(sender.packets.size(), 2u);
    // The final byte carries the lock state being asked for. This mail was built unlocked, so a
    // press asks for 1.
    EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0x2D, 0x10, 0x90, 0, 0, 0, 2, 0, 0, 0, 1}));
}

TEST_F(MailWindowTest, TheSendPageDerivesTheKindAndFeeAndSendsWhatWasConfirmed)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    window->SelectTab(static_cast<unsigned int>(window->SendTab()));
    // Both fields are still empty here, so the message reveals which check comes first. Filling
    // them one at a time then moves the complaint from the name to the text.
    window->OnClickedBtnSend(nullptr);
    EXPECT_TRUE(Said(L"Falta el destinatario")) << "the name is looked at first";
    window->TargetNameBox()->SetText(L"Kia");
    window->OnClickedBtnSend(nullptr);
    EXPECT_TRUE(Said(L"Falta el texto"));
    window->ContentBox()->SetText(L"Hola");

    EXPECT_EQ(window->GetSendMailType(), CMailSystemMsg::MAIL_TYPE_BASIC);
    EXPECT_EQ(window->Fee(), 10u);
    // The arguments are the send toggle, the ask toggle and the amount. The kind follows from
    // these rather than being chosen by the player, and attaching money raises the fee from 10 to
    // 20.
    window->SetSendMailKolda(true, false, 500);
    EXPECT_EQ(window->GetSendMailType(), CMailSystemMsg::MAIL_TYPE_KOLDA);
    EXPECT_EQ(window->Fee(), 20u);
    window->SetSendMailKolda(false, true, 500);
    EXPECT_EQ(window->GetSendMailType(), CMailSystemMsg::MAIL_TYPE_KOLDA_REQ);
    // Asking was on with an amount of 500. Switching to sending must lift the other toggle and
    // drop that amount, so a sum entered as a request cannot go out as a payment.
    window->OnToggledBtnAttachSend(nullptr, true);
    EXPECT_FALSE(window->AttachReq()->IsDown()) << "the toggles exclude each other";
    EXPECT_EQ(window->Kolda(), 0u) << "and every change resets the amount";

    // The days are held between 1 and 10: 30 becomes 10 and 0 becomes 1. The button that would
    // step past the limit is disabled at each end.
    window->SetSendMailDay(30);
    EXPECT_EQ(window->Days(), 10u);
    EXPECT_FALSE(window->UpDay()->IsEnabled());
    window->SetSendMailDay(0);
    EXPECT_EQ(window->Days(), 1u);
    EXPECT_FALSE(window->DownDay()->IsEnabled());
    window->SetSendMailDay(3);

    // The amount is set again because the toggle above emptied it. The send handler then only asks
    // its question; the packet waits for the matching answer.
    window->SetSendMailKolda(true, false, 1500);
    window->OnClickedBtnSend(nullptr);
    EXPECT_TRUE(Said(L"Enviar por 20 con 1,500")) << lines.back();
    EXPECT_TRUE(sender.packets.empty()) << "nothing goes before the player confirms";
    // An answer carries the name of the text that asked, which ties it to its question. A first
    // argument of 1 accepts and 0 refuses.
    CVyrEventGenerator::MsgBoxResult(1, "DST_MAILSYSTEM_MSG_SEND_KOLDA", nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& p = sender.packets[0];
    EXPECT_EQ(p[0] | p[1] << 8, 4134);
    EXPECT_EQ(MailU32(p, 2), kMailBox);
    EXPECT_EQ(p[6], CMailSystemMsg::MAIL_TYPE_KOLDA);
    EXPECT_EQ(MailU32(p, 7), 0xFFFFFFFFu) << "no item";
    // The amount sits at offset 13, the days at 17, and the name starts at 18. The name's field
    // runs up to offset 52 whatever its length, so it takes 34 bytes.
    EXPECT_EQ(MailU32(p, 13), 1500u);
    EXPECT_EQ(p[17], 3);
    EXPECT_EQ(p[18], 'K');
    // The text's length is counted in characters, not bytes. "Hola" has four characters of two
    // bytes each, so the packet ends 8 bytes after offset 53, at 61.
    EXPECT_EQ(p[52], 4);
    EXPECT_EQ(p.size(), 53u + 8u);

    CQelSLEventGenerator::MailSend(kMailBox, L"Kia");
    EXPECT_EQ(window->Tabs()->GetSelectedButtonIndex(), window->MailBoxTab()) << "a sent mail goes back to the box";
    EXPECT_EQ(std::wstring(window->TargetNameBox()->GetText()), L"");
}

// The name must survive between the request and the server's answer. No mailbox has been opened
// yet, so the request carries a handle with all bits set, and the start answer then selects the
// send page where it would otherwise select the box.
TEST_F(MailWindowTest, AWriteRequestFromElsewhereOpensTheSendPageWithTheName)
{
    CVyrEventGenerator::OpenSendMail(L"Bo");
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x25, 0x10, 0xFF, 0xFF, 0xFF, 0xFF}));
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    EXPECT_EQ(window->Tabs()->GetSelectedButtonIndex(), window->SendTab());
    EXPECT_EQ(std::wstring(window->TargetNameBox()->GetText()), L"Bo");
}

TEST_F(MailWindowTest, MachineWrittenMailsAreWordedFromTheirContent)
{
    struct Row {
        const char16_t* content;
        const wchar_t* text;
    };
    // The number after T picks the wording: 3 reports a payment with the amount after Z, and 2
    // reports an item, here one without an id and so worded as unidentified. Content with another
    // number or without these tags gives an empty text, so ordinary mails are not reworded.
    const Row rows[] = {
        {u"T:3I:4294967295Z:1500", L"Bea pagó 1,500"},
        {u"T:2", L"Bea recibió sin identificar"},
        {u"T:1I:5Z:9", L""},
        {u"hola", L""},
    };
    for (const Row& row : rows) {
        const sMAIL_PROFILE mail = MailOf(1, CMailSystemMsg::MAIL_TYPE_BASIC, u"Bea", row.content);
        wchar_t out[CMailSystemMsg::kTextBuffer] = {};
        CMailSystemMsg::ModReplyMsg(out, CMailSystemMsg::kTextBuffer, &mail);
        EXPECT_EQ(std::wstring(out), row.text) << std::wstring(row.content, row.content + 4).size();
    }
}

bool ReaderOpen()
{
    return CDialogManager::GetInstance()->IsOpenDialog(CMailSystemReadGui::kDialogId) != 0;
}

TEST_F(MailWindowTest, TheReadNoticeOpensTheMailWithItsSenderTextAndMoneyAsTheyCame)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    // Mark-up and conversions in outside text are shown as typed.
    sMAIL_PROFILE mail = MailOf(7, CMailSystemMsg::MAIL_TYPE_KOLDA, u"[b]Bo%s", u"Toma %n [font]dinero[/font]");
    mail.dwKolda = 1500;
    CQelSLEventGenerator::MailLoadInfo(mail);
    CQelSLEventGenerator::MailRead(kMailBox, 7, mail.endTime);
    ASSERT_TRUE(ReaderOpen());
    EXPECT_EQ(reader->Mail().mailID, 7u);
    EXPECT_EQ(std::wstring(reader->TargetName()->GetText()), L"[b]Bo%s");
    EXPECT_EQ(std::wstring(reader->Content()->GetText()), L"Toma %n [font]dinero[/font]");
    EXPECT_EQ(std::wstring(reader->AttachCategory()->GetText()), L"Enviado");
    EXPECT_EQ(std::wstring(reader->AttachKolda()->GetText()), L"1,500");
    EXPECT_TRUE(reader->KoldaSendIcon()->IsVisible());
    EXPECT_FALSE(reader->KoldaReqIcon()->IsVisible());
    EXPECT_EQ(reader->AbilitySnapshot(), 0xFFFFFFFFu);

    // The same mail again changes nothing; the close button empties the copy.
    CQelSLEventGenerator::MailRead(kMailBox, 7, mail.endTime);
    EXPECT_TRUE(ReaderOpen());
    reader->OnClickedBtnClose(nullptr);
    EXPECT_FALSE(ReaderOpen());
    EXPECT_EQ(reader->Mail().mailID, 0u);
    EXPECT_EQ(std::wstring(reader->TargetName()->GetText()), L"");

    // A mail the system does not hold opens an empty window.
    CQelSLEventGenerator::MailRead(kMailBox, 99, mail.endTime);
    EXPECT_TRUE(ReaderOpen());
    EXPECT_EQ(reader->Mail().mailID, 0u);
    EXPECT_FALSE(reader->AttachAction()->IsClickEnable());
}

TEST_F(MailWindowTest, TheReadWindowsActionsFollowTheMailsKindSenderLockAndTaking)
{
    struct Row {
        std::uint8_t kind, sender, accept, lock;
        bool area, action, reply, back, erase, flicker, sendIcon, askIcon;
    };
    using M = CMailSystemMsg;
    // The rows fit these rules: the action is free until the attachment is taken; the mail can go
    // if it is unlocked and has no attachment left; return needs an untaken attachment, no lock
    // and a sender type other than 1 or 2; sender type 3 cannot be replied to; flickering marks an
    // untaken attachment.
    const Row rows[] = {
        {M::MAIL_TYPE_BASIC, 0, 0, 0, false, true, true, false, true, false, false, false},
        {M::MAIL_TYPE_BASIC, 0, 0, 1, false, true, true, false, false, false, false, false},
        {M::MAIL_TYPE_ITEM, 0, 0, 0, true, true, true, true, false, true, false, false},
        {M::MAIL_TYPE_ITEM, 0, 1, 0, true, false, true, false, true, false, false, false},
        {M::MAIL_TYPE_KOLDA, 1, 0, 0, true, true, true, false, false, true, true, false},
        {M::MAIL_TYPE_ITEM_KOLDA, 2, 0, 0, true, true, true, false, false, true, true, false},
        {M::MAIL_TYPE_ITEM_KOLDA_REQ, 3, 0, 0, true, true, false, true, false, true, false, true},
        {M::MAIL_TYPE_KOLDA_REQ, 4, 0, 0, true, true, true, true, false, true, false, true},
        {M::MAIL_TYPE_KOLDA_REQ, 0, 0, 1, true, true, true, false, false, true, false, true},
        {M::MAIL_TYPE_KOLDA_REQ, 0, 1, 1, true, false, true, false, false, false, false, true},
    };
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    std::uint32_t id = 100;
    for (const Row& row : rows) {
        // A new id for every row, from 101 up, makes the window load the mail afresh; reading the
        // mail it already shows would change nothing.
        sMAIL_PROFILE mail = MailOf(++id, row.kind);
        mail.bySenderType = row.sender;
        mail.bIsAccept = row.accept;
        mail.bIsLock = row.lock;
        // Money and an item are filled in for all kinds, the basic one included. What the window
        // shows must therefore follow from the kind and not from whether these members hold
        // something.
        mail.dwKolda = 10;
        mail.sItemProfile.handle = 5;
        mail.sItemProfile.tblidx = 12;
        CQelSLEventGenerator::MailLoadInfo(mail);
        CQelSLEventGenerator::MailRead(kMailBox, id, mail.endTime);
        ASSERT_EQ(reader->Mail().mailID, id);
        const std::string at = "row of mail " + std::to_string(id);
        EXPECT_EQ(reader->AttachArea()->IsEnabled(), row.area) << at;
        EXPECT_EQ(reader->AttachAction()->IsClickEnable() != 0, row.action) << at;
        EXPECT_EQ(reader->ReplyButton()->IsClickEnable() != 0, row.reply) << at;
        EXPECT_EQ(reader->ReturnButton()->IsClickEnable() != 0, row.back) << at;
        EXPECT_EQ(reader->DeleteButton()->IsClickEnable() != 0, row.erase) << at;
        EXPECT_EQ(reader->IsFlickering(), row.flicker) << at;
        EXPECT_EQ(reader->KoldaSendIcon()->IsVisible(), row.sendIcon) << at;
        EXPECT_EQ(reader->KoldaReqIcon()->IsVisible(), row.askIcon) << at;
        EXPECT_EQ(reader->IsLockShown(), row.lock == 1) << at;
        // A locked mail shows the word for kept in place of the days it has left. Comparing both
        // ways also catches an unlocked mail that shows it.
        EXPECT_EQ(std::wstring(reader->DayText()->GetText()) == L"Guardado", row.lock == 1) << at;
    }
}

TEST_F(MailWindowTest, TheSendDateKeepsNoonInTheMorning)
{
    struct Row {
        std::uint8_t hour, minute;
        const wchar_t* shown;
    };
    // The hour turns to pm only above 12, and 12 is then subtracted: 13:05 becomes pm 1:05, while
    // 12:30 stays am 12:30. Midnight stays 0 and does not become 12, and the minutes are padded to
    // two digits.
    const Row rows[] = {
        {12, 30, L"2026/12/31 am 12:30"},
        {0, 15, L"2026/12/31 am 0:15"},
        {13, 5, L"2026/12/31 pm 1:05"},
        {23, 59, L"2026/12/31 pm 11:59"},
    };
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    std::uint32_t id = 200;
    for (const Row& row : rows) {
        sMAIL_PROFILE mail = MailOf(++id);
        // The year comes low byte first: 0xEA and 0x07 make 0x07EA, which is 2026. Month, day,
        // hour and minute follow with one byte each.
        const std::uint8_t date[7] = {0xEA, 0x07, 12, 31, row.hour, row.minute, 0};
        std::memcpy(mail.abySendDate, date, sizeof date);
        CQelSLEventGenerator::MailLoadInfo(mail);
        CQelSLEventGenerator::MailRead(kMailBox, id, mail.endTime);
        EXPECT_EQ(std::wstring(reader->SendDate()->GetText()), row.shown);
    }
}

TEST_F(MailWindowTest, TakingTheAttachmentAsksFirstAndTheServersAnswerShowsItTaken)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    sMAIL_PROFILE mail = MailOf(7002, CMailSystemMsg::MAIL_TYPE_KOLDA, u"Bo");
    mail.dwKolda = 500;
    CQelSLEventGenerator::MailLoadInfo(mail);
    CQelSLEventGenerator::MailRead(kMailBox, 7002, mail.endTime);
    reader->OnClickedBtnAttachAction(nullptr);
    EXPECT_TRUE(Said(L"¿Tomar 500?"));
    EXPECT_TRUE(sender.packets.empty()) << "nothing goes before the player confirms";
    // The window remembers which mail the question was about, because the answer names just the
    // text and not the mail.
    EXPECT_EQ(reader->PendingMail(), 7002u);

    // Another window's answer clears the mail waiting for its own.
    CVyrEventGenerator::MsgBoxResult(1, "DST_MAILSYSTEM_MSG_AWAY_ON", nullptr);
    EXPECT_EQ(reader->PendingMail(), CMailSystemReadGui::kNoMail);
    sender.packets.clear();
    CVyrEventGenerator::MsgBoxResult(1, "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_ACCEPT", nullptr);
    EXPECT_TRUE(sender.packets.empty()) << "no mail waits for that answer any more";

    // The mail has to be made pending again, since the foreign answer above cleared it. The same
    // press is repeated before the accepting answer further down.
    reader->OnClickedBtnAttachAction(nullptr);
    CVyrEventGenerator::MsgBoxResult(0, "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_ACCEPT", nullptr);
    EXPECT_TRUE(sender.packets.empty()) << "a refusal sends nothing";
    reader->OnClickedBtnAttachAction(nullptr);
    CVyrEventGenerator::MsgBoxResult(1, "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_ACCEPT", nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The id 7002 is 0x1B5A, so its bytes are 0x5A and 0x1B. The packet names the mail alone; what
    // was attached to it is not sent.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x2C, 0x10, 0x90, 0, 0, 0, 0x5A, 0x1B, 0, 0}));
    EXPECT_TRUE(reader->AttachAction()->IsClickEnable()) << "taken only once the server says so";

    // Emptied so that the comparison below sees just what the server's answer raises. It checks
    // the order too: first the money received, then the mail accepted.
    lines.clear();
    CQelSLEventGenerator::MailItemReceive(kMailBox, 7002);
    EXPECT_EQ(reader->Mail().bIsAccept, 1);
    EXPECT_FALSE(reader->AttachAction()->IsClickEnable());
    EXPECT_FALSE(reader->IsFlickering());
    EXPECT_TRUE(reader->DeleteButton()->IsClickEnable()) << "an emptied mail can go";
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"Recibes 500", L"Correo de Bo aceptado"}));

    // Deletion is asked about in the same way as taking. It has become possible only because the
    // attachment is gone; before the server's answer the button would have been disabled for this
    // mail.
    reader->OnClickedBtnDelete(nullptr);
    CVyrEventGenerator::MsgBoxResult(1, "DST_MAILSYSTEM_MSG_DELETE", nullptr);
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0x28, 0x10, 0x90, 0, 0, 0, 0x5A, 0x1B, 0, 0}));
}

TEST_F(MailWindowTest, TheReadWindowClosesWhenItsMailGoes)
{
    struct Row {
        const char* what;
        std::function<void()> gone;
        bool closes;
    };
    // Both lists have two entries and differ in whether they hold 7, the mail being read. The
    // callbacks refer to these arrays, which live until the test ends.
    const std::uint32_t both[] = {3, 7};
    const std::uint32_t other[] = {3, 4};
    const Row rows[] = {
        {"deleted", [] { CQelSLEventGenerator::MailDel(kMailBox, 7); }, true},
        {"another deleted", [] { CQelSLEventGenerator::MailDel(kMailBox, 3); }, false},
        {"returned", [] { CQelSLEventGenerator::MailReturn(kMailBox, 7); }, true},
        {"among those deleted", [&] { CQelSLEventGenerator::MailMultiDel(kMailBox, 2, both); }, true},
        {"not among those deleted", [&] { CQelSLEventGenerator::MailMultiDel(kMailBox, 2, other); }, false},
        {"the box closed", [] { CQelSLEventGenerator::MailCloseNfy(); }, true},
    };
    for (const Row& row : rows) {
        world->avatar->GetMailSystem()->Destroy();
        CQelSLEventGenerator::MailStart(kMailBox, false, true);
        for (std::uint32_t id : {3u, 4u, 7u})
            CQelSLEventGenerator::MailLoadInfo(MailOf(id));
        CQelSLEventGenerator::MailRead(kMailBox, 7, 0);
        ASSERT_TRUE(ReaderOpen()) << row.what;
        row.gone();
        EXPECT_EQ(!ReaderOpen(), row.closes) << row.what;
        // A row that leaves the window open must not pass it on. Mail 7 is read again in the next
        // row, and the window ignores a repeat of the mail it already shows, so it is closed and
        // emptied here.
        if (ReaderOpen())
            reader->OnClickedBtnClose(nullptr);
    }
}

// A press on the read window raises it over the mail window the player brought up last; a press beside it
// leaves the order as it was.
TEST_F(MailWindowTest, APressOnTheReadWindowRaisesIt)
{
    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    CQelSLEventGenerator::MailLoadInfo(MailOf(7));
    CQelSLEventGenerator::MailRead(kMailBox, 7, 0);
    ASSERT_TRUE(ReaderOpen());
    gui::CGUIManager* guis = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // The two frames are moved apart sideways so that a press near the corner of one does not land
    // on the other. The press points are worked out from the frame after the move, which is why it
    // is read below.
    reader->GetRoot()->SetPosition(100, 100);
    window->GetRoot()->SetPosition(700, 100);
    const CRectangle frame = reader->GetRoot()->GetScreenRect();
    const struct {
        const char* what;
        int x, y;
        int top;
    } rows[] = {
        {"on the read window", frame.left + 3, frame.top + 3, CMailSystemReadGui::kDialogId},
        {"beside it", frame.right + 4, frame.bottom + 4, CMailSystemGui::kDialogId},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        window->Show(true);
        // Each row starts with the mail window on top. The second row would prove nothing if the
        // first had left the read window there.
        dialogs->RaiseDialogbyUser(CMailSystemGui::kDialogId);
        ASSERT_EQ(dialogs->GetTopDialog(), CMailSystemGui::kDialogId);
        guis->OnMouseDown(0, row.x, row.y, 1, false);
        guis->OnMouseUp(0, row.x, row.y, 1);
        EXPECT_EQ(dialogs->GetTopDialog(), row.top);
    }
}

TEST_F(MailWindowTest, TheSendPagesFriendListFollowsTheFriendMessagesAndAChoiceNamesTheRecipient)
{
    gui::CComboBox* friends = window->FriendList();
    ASSERT_NE(friends, nullptr);
    const auto names = [friends] {
        std::vector<std::wstring> shown;
        for (int i = 0; i < friends->GetListBox()->GetItemCount(); ++i)
            shown.push_back(friends->GetItemText(i));
        return shown;
    };
    sFRIEND_FULL_INFO list[3]{};
    const char16_t* const who[] = {u"Ana", u"Rival", u"Teo"};
    for (int i = 0; i < 3; ++i) {
        // The ids are 100, 101 and 102 for Ana, Rival and Teo. The later messages remove entries
        // by these numbers, so the order here matters.
        list[i].charID = 100u + static_cast<std::uint32_t>(i);
        std::u16string name = who[i];
        std::copy(name.begin(), name.end(), list[i].wchName);
    }
    list[1].byFlag = 1; // on the black list
    // The mail window has not been opened yet. The list must follow the friend messages even while
    // it is shut, or it would be out of date on the first opening.
    CQelSLEventGenerator::FriendListInfo(3, list);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Ana", L"Teo"})) << "no black-list entry";
    CQelSLEventGenerator::FriendAddRes(300, L"Lua", 200);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Ana", L"Teo", L"Lua"}));
    // Removal goes by the second argument: 100 takes Ana away. The 999 in the next line belongs to
    // nobody and must leave the list as it is.
    CQelSLEventGenerator::FriendDelRes(300, 100);
    CQelSLEventGenerator::FriendMoveRes(300, 999, L"Nadie");
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Teo", L"Lua"})) << "by the character id";
    CQelSLEventGenerator::FriendMoveRes(300, 102, L"Teo");
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Lua"})) << "moved to the black list";

    CQelSLEventGenerator::MailStart(kMailBox, false, true);
    window->SelectTab(static_cast<unsigned int>(window->SendTab()));
    // After the removals Lua has moved from the third place to the first. Choosing index 0 must
    // give her name, so the entries and the names behind them have to move together.
    friends->SelectItem(0, true);
    window->OnSelectedFriend(0);
    EXPECT_EQ(std::wstring(window->TargetNameBox()->GetText()), L"Lua");
}

} // namespace

// The peer's own packets through their handlers, in the orders a server may send them: the rows follow
// what the mail system holds whether or not the records' end comes, and a listed row opens its mail.
TEST_F(MailWindowTest, ThePeersMailsAreListedAsTheyArriveAndOneOpens)
{
    using namespace vyr::netpeer;
    const DemoMail mails[] = {{.id = 7001, .type = 1, .from = u"Bea", .text = u"Te espero."},
                              {.id = 7002, .type = 3, .from = u"Bo", .text = u"Para ti.", .kolda = 500}};
    // Takes the packet by value, as the handlers want a writable pointer and a length. Each
    // delivery thus works on its own copy, which lives until the handler returns.
    const auto deliver = [](Bytes packet, void (*handler)(void*, int)) {
        handler(packet.data(), static_cast<int>(packet.size()));
    };
    struct Order {
        const char* name;
        bool loadEnd;
        bool twice;
    };
    // Three orders of arrival with one expected result. In the last one every record comes twice,
    // and each mail must still have a single row, so a repeated id cannot simply be appended.
    for (const Order order :
         {Order{"records then their end", true, false}, Order{"records without an end", false, false},
          Order{"the box opened twice", true, true}}) {
        world->avatar->GetMailSystem()->Destroy();
        CDialogManager::GetInstance()->CloseDialog(CMailSystemGui::kDialogId, 1);
        deliver(MailReloadNfy(2, 2, 0, {7001, 7002}), &PacketHandler_GUMailReloadNfy);
        for (int opening = 0; opening < (order.twice ? 2 : 1); ++opening) {
            deliver(MailStartRes(kMailBox, 500, false), &PacketHandler_GUMailStartRes);
            for (const DemoMail& mail : mails)
                deliver(MailLoadInfo(mail), &PacketHandler_GUMailLoadInfo);
            if (order.loadEnd)
                deliver(MailLoadRes(kMailBox, 500), &PacketHandler_GUMailLoadRes);
        }
        EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{7002, 7001})) << order.name;
        // The reload names the same two mails, so nothing may vanish or be doubled. It gives ids
        // without contents, which means the rows have to keep the records already delivered.
        deliver(MailReloadRes(kMailBox, 500, 2, 0, {7001, 7002}), &PacketHandler_GUMailReloadRes);
        EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{7002, 7001})) << order.name << ", reloaded";
        EXPECT_FALSE(window->EmptyText()->IsVisible()) << order.name;
        EXPECT_EQ(std::wstring(window->Row(0)->NameBox()->GetText()), L"Bo") << order.name;
    }

    // A reload that no longer lists a mail takes its row away; the server's notice too.
    deliver(MailReloadRes(kMailBox, 500, 1, 0, {7002}), &PacketHandler_GUMailReloadRes);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{7002}));
    deliver(MailReloadNfy(0, 0, 0, {}), &PacketHandler_GUMailReloadNfy);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(window->EmptyText()->IsVisible());

    // A mail that comes while the box is open gets its row, and the row opens it.
    deliver(MailLoadInfo(mails[1]), &PacketHandler_GUMailLoadInfo);
    ASSERT_EQ(Shown(), (std::vector<std::uint32_t>{7002}));
    window->Row(0)->OnClickedBtnSlot(nullptr);
    ASSERT_FALSE(sender.packets.empty());
    // Compares the last packet alone, as earlier deliveries may have caused requests of their own.
    // Clicking the row does not open the mail; the read answer delivered next does.
    EXPECT_EQ(sender.packets.back(), (std::vector<std::uint8_t>{0x27, 0x10, 0x90, 0, 0, 0, 0x5A, 0x1B, 0, 0}));
    deliver(MailReadRes(kMailBox, 7002, 500), &PacketHandler_GUMailReadRes);
    ASSERT_TRUE(ReaderOpen());
    EXPECT_EQ(reader->Mail().mailID, 7002u);
    EXPECT_EQ(std::wstring(reader->TargetName()->GetText()), L"Bo");
    EXPECT_EQ(std::wstring(reader->Content()->GetText()), L"Para ti.");
    EXPECT_EQ(window->Row(0)->Icon(), CMailSlotGui::ICON_MAIL_ATTACH_READ) << "the row shows it read";
}

namespace {

// The box with the game's fonts, so that its rows' texts are rendered into textures.
class MailBoxDrawnTest : public MailWindowTest
{
protected:
    // Set during construction because the base SetUp runs later and decides by this flag whether
    // to load the fonts. Where they are missing, the tests of this fixture are skipped.
    MailBoxDrawnTest() { withFonts = true; }
    // The box opened as the server answers an opening: the start, every record and the load's end.
    static void Deliver(int mails)
    {
        CQelSLEventGenerator::MailStart(kMailBox, false, true);
        // Odd ids come from Bea and even ones from Bo; every third mail has the longer text. The
        // checks on rows 0 and 1 depend on this pattern and on the number of mails: with 30 of
        // them, row 0 would be from Bo and row 1, mail 29, would say "Hola".
        for (int i = 1; i <= mails; ++i)
            CQelSLEventGenerator::MailLoadInfo(MailOf(static_cast<std::uint32_t>(i), CMailSystemMsg::MAIL_TYPE_BASIC,
                                                      i % 2 ? u"Bea" : u"Bo", i % 3 ? u"Hola" : u"Te espero."));
        CQelSLEventGenerator::MailLoad(kMailBox);
    }
    static void Frame() { CQelPLGuiManager::GetInstance()->Render(); }
    // Gathers name, content and day of each row, three boxes for each of the six rows and so 18 in
    // all, whether they are shown or not.
    std::vector<gui::CStaticBox*> RowTexts() const
    {
        std::vector<gui::CStaticBox*> texts;
        for (int i = 0; i < CMailSystemGui::kRows; ++i)
            for (gui::CStaticBox* box :
                 {window->Row(i)->NameBox(), window->Row(i)->ContentBox(), window->Row(i)->DayBox()})
                texts.push_back(box);
        return texts;
    }
    // The shown static boxes under a component.
    static void ShownTexts(gui::CComponent& component, std::vector<gui::CStaticBox*>& out)
    {
        // A hidden component ends the search for its whole branch. Its children may still count as
        // visible themselves, but they are not on the screen and must not raise the upper limit on
        // uploads.
        if (!component.IsVisible())
            return;
        if (auto* box = dynamic_cast<gui::CStaticBox*>(&component))
            out.push_back(box);
        for (gui::CComponent* child : component.GetChildren())
            ShownTexts(*child, out);
    }
};

// A full box filled record by record, each record refreshing the page, and then drawn: the records and the load
// upload nothing; the frame renders each shown text once, each row's text into a texture uploaded once; a frame
// after it with nothing changed uploads nothing. Opened again while open, the same holds, and the hidden send
// page, emptied at every opening, uploads nothing.
TEST_F(MailBoxDrawnTest, FillingThePageRendersEachTextOnceAndUploadsEachTextureOnceAFrame)
{
    constexpr int kMails = static_cast<int>(CQelMailSystem::kFullMailCount);
    for (const char* opening : {"first opening", "opened again"}) {
        SCOPED_TRACE(opening);
        // Just the mails are removed between the passes; the window stays open. The second pass
        // therefore tests an opening on top of rows that have been drawn before.
        world->avatar->GetMailSystem()->Destroy();
        // The upload counter covers all textures and keeps growing, so each check works with the
        // difference from a value read beforehand.
        const std::uint64_t start = gui::CTexture::AllUploads();
        Deliver(kMails);
        ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
        ASSERT_EQ(Shown().size(), static_cast<std::size_t>(CMailSystemGui::kRows));
        EXPECT_EQ(gui::CTexture::AllUploads(), start) << "the records and the load upload nothing";
        Frame();
        const std::uint64_t drawn = gui::CTexture::AllUploads() - start;
        std::vector<gui::CStaticBox*> shown;
        ShownTexts(*window->GetRoot(), shown);
        // The lower limit makes sure that the row texts really were drawn, at least one upload for
        // each. Without it a frame that drew nothing would satisfy the upper limit.
        EXPECT_GE(drawn, RowTexts().size());
        EXPECT_LE(drawn, shown.size()) << "no texture uploaded twice in the frame";
        for (gui::CStaticBox* box : RowTexts()) {
            // Stops the test here if a row's text was not rendered, since the next line goes
            // through the pointer.
            ASSERT_NE(box->GetTexture(), nullptr);
            EXPECT_EQ(box->GetTexture()->Uploads(), 1u) << "a row's text, hidden when the box emptied, drawn once";
        }
        EXPECT_EQ(std::wstring(window->Row(0)->NameBox()->GetText()), L"Bo");
        EXPECT_EQ(std::wstring(window->Row(1)->ContentBox()->GetText()), L"Hola");
        EXPECT_NE(std::wstring(window->Row(0)->DayBox()->GetText()), L"");
        // Read after the first frame and before the second, so any text rendered again without a
        // change shows up as a higher count.
        const std::uint64_t settled = gui::CTexture::AllUploads();
        Frame();
        EXPECT_EQ(gui::CTexture::AllUploads(), settled) << "a frame with nothing changed";
    }
}

} // namespace
