// The touch forms of the mail windows while the touch routes are on: the
// mailbox restyles the mail window with its six cards a page, its checks and
// its writing page with the item picked in the touch item picker; the reader
// restyles the read window. The requests are the desktop window's own.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/mail/CMailBuzonMovil.h"
#include "VyrClient/Client/Main/ui/mail/CMailLeerMovil.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemReadGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The mailbox handle goes into the events that play the server and is expected back at offset 2 of
// the read request. The other two are row numbers in the item table that SetUp writes.
constexpr std::uint32_t kTouchMailBox = 0x90, kTouchBag = 1000, kTouchPotion = 3000;

// Builds a mail for the server events to carry. The texts are copied without their terminator,
// which the zeroed profile supplies, so a name or body must be shorter than its array. The end
// time is a fixed value that tests hand on to MailRead unchanged.
sMAIL_PROFILE TouchMailOf(std::uint32_t id, std::uint8_t type = CMailSystemMsg::MAIL_TYPE_BASIC,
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

// Reads four bytes of a packet in the host's byte order. memcpy is used because the fields sit at
// odd or unaligned offsets such as 7 and 11; the caller must make sure that four bytes remain from
// the offset.
std::uint32_t TouchU32(const std::vector<std::uint8_t>& p, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

// The touch layer is there: the mail windows take their touch forms.
struct TouchMailLayer final : IVyrTouchTaker {
    // The layer answers false for any dialog id, and the mail windows still open through the
    // dialog manager, where the tests look for them with IsOpenDialog.
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

// Wires both mail windows to the real event system. A test plays the server with
// CQelSLEventGenerator events, calls a touch handler or sends a tap, runs Actualizar so that the
// widgets are filled again, and then reads the widgets, the packets in sender or the messages in
// lines. The touch forms keep working on the desktop windows' data, so several tests check both
// sides.
class MailTouchWindowTest : public dlgtest::GuiFixture
{
protected:
    // Builds from the ground up: files and texts, the item table, the dialog manager with its
    // touch layer, the avatar and packet generator, then the windows and the recorder. A failed
    // ASSERT leaves SetUp, and gtest then skips the test body.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        // The wording that assertions compare against. "Guardado" turns up twice: as the time left
        // on a locked mail's card and in the reader's date line.
        LoadTexts({{"DST_MAILSYSTEM_TAB_MAILBOX", L"Buzón"},
                   {"DST_MAILSYSTEM_TAB_SENDMAIL", L"Escribir"},
                   {"DST_MAILSYSTEM_MSG_SEND_ITEM", L"Enviar por %s con %s"},
                   {"DST_MAILSYSTEM_MSG_RECEIVE_ITEM_ACCEPT", L"¿Tomar %s?"},
                   {"DST_MAILSYSTEM_NEGATIVE_CHECK_ATTACH", L"Tiene adjunto"},
                   {"DST_MAILSYSTEM_NEGATIVE_CHECK_LOCK", L"Está guardado"},
                   {"DST_MAILSYSTEM_MAIL_EXPIRED_DAY_LOCK", L"Guardado"}});
        // Cells follow the column names in order. The bag has 16 places, so slot 4 used by the
        // tests lies inside it, and the potion stacks to 20, so a stack of 7 is allowed.
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability", "Icon_Name"},
            {{std::to_string(kTouchBag), "1", "27", "255", "1", "16", "10", "bolsa.png"},
             {std::to_string(kTouchPotion), "1", "10", "255", "20", "0", "1", "pocion.png"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // The global points at a fixture member, so TearDown has to clear it before the fixture
        // goes.
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CDialogManager::GetInstance()->RegistTouchLayer(&layer);
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar, nullptr);
        // From here a request made by a window is written by game and ends up in sender.packets,
        // where a test can read its bytes.
        global->SetGamePacketGenerator(&game);
        window = new CMailSystemGui("MailSystemGui");
        ASSERT_EQ(window->Create(), 1);
        // The windows are created with new and handed to the GUI manager; the fixture keeps plain
        // pointers and never deletes them itself.
        CQelPLGuiManager::GetInstance()->AddGui(window);
        // The id ties the window to its switch function, which lets IsOpenDialog and the server
        // events work on it. TearDown takes both ids out again.
        CDialogManager::GetInstance()->RegistDialog(CMailSystemGui::kDialogId, window, &CMailSystemGui::SwitchDialog);
        reader = new CMailSystemReadGui("MailSystemReadGui");
        ASSERT_EQ(reader->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(reader);
        CDialogManager::GetInstance()->RegistDialog(CMailSystemReadGui::kDialogId, reader,
                                                    &CMailSystemReadGui::SwitchDialog);
        // The touch form is borrowed from the window, so it must not be used once the window is
        // gone.
        touch = window->Movil();
        ASSERT_NE(touch, nullptr);
        // Listens to two events only, so the handler can take whatever is not a say message for a
        // message box.
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage, &g_EventMsgBoxShow});
        // The message id decides which struct pData points at; a third event in the list above
        // would need its own branch. The text is copied into a wstring, so lines does not depend
        // on the event's buffer.
        said->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSayMessage.GetRegisteredMsgs())
                lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
            else
                lines.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pwcText);
        };
    }
    // Undoes SetUp roughly backwards. Ids and the touch layer are taken out while the dialog
    // manager still exists, and globals that point at fixture members are set to null before those
    // members are destroyed.
    void TearDown() override
    {
        // Goes first because its handler writes into this fixture, and the steps below may still
        // raise events.
        said.reset();
        // Runs after each test, also those that never opened the item picker, so that a picker
        // opened in one test cannot be found by the next through Existing().
        CMovilSelectorItems::Destruir();
        CDialogManager::GetInstance()->UnRegistDialog(CMailSystemReadGui::kDialogId);
        CDialogManager::GetInstance()->UnRegistDialog(CMailSystemGui::kDialogId);
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // Opens the mailbox as the server would and loads mails with ids 1 to the given count, so the
    // highest id is the newest. Open(0) gives an empty box. The closing Frame is needed because
    // the cards are filled by the update, not by the load event.
    void Open(int mails)
    {
        CQelSLEventGenerator::MailStart(kTouchMailBox, false, true);
        for (int i = 1; i <= mails; ++i)
            CQelSLEventGenerator::MailLoadInfo(TouchMailOf(static_cast<std::uint32_t>(i)));
        Frame();
    }
    // Returns the ids in card order, skipping hidden cards, so one comparison checks order, paging
    // and how many cards are shown. A hidden card's mail is not read.
    std::vector<std::uint32_t> Cards() const
    {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < CMailBuzonMovil::kRows; ++i)
            if (touch->Card(i)->IsVisible())
                ids.push_back(std::uint32_t{touch->Mail(i).mailID});
        return ids;
    }
    // Past the list's refresh time.
    void Frame() { touch->Actualizar(CMailBuzonMovil::kRefresh + 0.01f); }
    // Looks for the exact whole text among everything said since SetUp; lines is not cleared
    // between steps, so an earlier message also counts.
    bool Said(const std::wstring& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

    CTableContainer tables;
    TouchMailLayer layer;
    dlgtest::RecordingSender sender;
    // Takes the address of sender, which therefore has to be declared above it; members are built
    // in order of declaration and destroyed in reverse.
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CMailSystemGui* window = nullptr;
    CMailSystemReadGui* reader = nullptr;
    CMailBuzonMovil* touch = nullptr;
    std::unique_ptr<sltest::Recorder> said;
    std::vector<std::wstring> lines;
};

// Follows one visit to the mailbox: opening, what the first page shows, a tap on an unread mail
// and closing.
TEST_F(MailTouchWindowTest, TheMailboxOpensInItsTouchFormWithTheNewestMailFirst)
{
    Open(2);
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    EXPECT_TRUE(touch->EnBase());
    EXPECT_FALSE(window->GetComponent("dlgMailBox")->IsVisible()) << "the desktop page gives way";
    EXPECT_TRUE(touch->Background()->IsVisible());
    // Mails 1 and 2 were loaded in that order, so card 0 holds mail 2 and card 1 holds mail 1.
    EXPECT_EQ(Cards(), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(touch->Sender(0)->GetText(), L"Bea");
    EXPECT_EQ(touch->Preview(0)->GetText(), L"Hola");
    EXPECT_EQ(touch->Estado(0)->GetText(), L"NUEVO");
    EXPECT_EQ(touch->PageText()->GetText(), L"1 / 1");
    EXPECT_FALSE(touch->EmptyText()->IsVisible());
    // Two mails fit on one page, so neither arrow has anywhere to go.
    EXPECT_FALSE(touch->Prev()->IsEnabled());
    EXPECT_FALSE(touch->Next()->IsEnabled());
    EXPECT_FALSE(touch->MailboxTab()->IsEnabled()) << "the page shown refuses its own tab";
    EXPECT_TRUE(touch->WriteTab()->IsEnabled());
    // 1024 x 768 makes a window of 1000 x 700 in the middle.
    const CRectangle r = window->GetRoot()->GetScreenRect();
    EXPECT_EQ(r.right - r.left, 1000);
    EXPECT_EQ(r.bottom - r.top, 700);
    // (1024 - 1000) / 2 leaves 12 on the left.
    EXPECT_EQ(r.left, 12);

    // Card 1 is the older mail, so the request must carry id 1. The packet holds the opcode in its
    // first two bytes, the mailbox handle at 2 and the mail id at 6.
    touch->OnCard(touch->Card(1));
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4135) << "an unread mail is asked for";
    EXPECT_EQ(TouchU32(sender.packets[0], 2), kTouchMailBox);
    EXPECT_EQ(TouchU32(sender.packets[0], 6), 1u);

    touch->OnCerrar(touch->CloseButton());
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    // Closing must also end the touch form and hide its background, not only mark the dialog as
    // closed.
    EXPECT_FALSE(touch->EnBase());
    EXPECT_FALSE(touch->Background()->IsVisible());
}

// SetUp has already made the touch form, so this shows that its existence alone changes nothing:
// with the routes off before opening, it stays inactive and the desktop page remains visible.
TEST_F(MailTouchWindowTest, WithoutTheTouchRoutesTheDesktopWindowOpens)
{
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    Open(2);
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    EXPECT_FALSE(touch->EnBase());
    EXPECT_FALSE(touch->Background()->IsVisible());
    EXPECT_TRUE(window->GetComponent("dlgMailBox")->IsVisible());
}

// With six cards a page, mails 7 to 2 fill the first page and mail 1 is left for the second.
TEST_F(MailTouchWindowTest, SevenMailsMakeTwoPagesAndTurningThePageUnchecks)
{
    Open(7);
    EXPECT_EQ(Cards(), (std::vector<std::uint32_t>{7, 6, 5, 4, 3, 2}));
    touch->OnCheck(touch->CheckButton(0));
    // An update of zero seconds refreshes the widgets without letting any time pass. The delete
    // button is read only after it.
    touch->Actualizar(0.0f);
    EXPECT_EQ(touch->Marked(), (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(touch->DeleteButton()->IsEnabled());
    touch->OnNext(touch->Next());
    touch->Actualizar(0.0f);
    // A mark does not outlive its page, so a mail that is no longer on screen cannot be deleted by
    // the button.
    EXPECT_TRUE(touch->Marked().empty());
    EXPECT_EQ(Cards(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(touch->PageText()->GetText(), L"2 / 2");
    EXPECT_FALSE(touch->DeleteButton()->IsEnabled());
}

// Covers the two refusals, the toggle and the delete request. Refused mails never reach the marks,
// which is why the later lists hold only 12 and 9.
TEST_F(MailTouchWindowTest, ChecksRefuseAnAttachmentAndALockAndTheCheckedGoInOneRequest)
{
    // Starts the mailbox by hand instead of through Open, since these mails need their own type,
    // money and lock.
    CQelSLEventGenerator::MailStart(kTouchMailBox, false, true);
    sMAIL_PROFILE money = TouchMailOf(10, CMailSystemMsg::MAIL_TYPE_KOLDA);
    money.dwKolda = 500;
    sMAIL_PROFILE locked = TouchMailOf(11);
    locked.bIsLock = 1;
    for (const sMAIL_PROFILE& m : {TouchMailOf(9), money, locked, TouchMailOf(12)})
        CQelSLEventGenerator::MailLoadInfo(m);
    Frame();
    // Loaded as 9, 10, 11, 12 and shown newest first: card 0 is 12, card 1 the locked 11, card 2
    // the money mail 10 and card 3 is 9. The card numbers below rest on this order.
    ASSERT_EQ(Cards(), (std::vector<std::uint32_t>{12, 11, 10, 9}));
    EXPECT_EQ(touch->Estado(2)->GetText(), L"NUEVO + ADJUNTO");
    EXPECT_EQ(touch->Subtracts(1)->GetText(), L"Guardado");
    EXPECT_EQ(touch->Lock(1)->GetTextComponent()->GetText(), L"Bloq.");
    // The message is what tells the player why the check was refused: first for the attached
    // money, then for the lock.
    touch->OnCheck(touch->CheckButton(2));
    EXPECT_TRUE(Said(L"Tiene adjunto"));
    touch->OnCheck(touch->CheckButton(1));
    EXPECT_TRUE(Said(L"Está guardado"));
    touch->OnCheck(touch->CheckButton(0));
    touch->OnCheck(touch->CheckButton(3));
    touch->Actualizar(0.0f);
    EXPECT_EQ(touch->Marked(), (std::vector<std::uint32_t>{12, 9}));
    EXPECT_EQ(touch->CheckButton(0)->GetTextComponent()->GetText(), L"[x]");
    touch->OnCheck(touch->CheckButton(0));
    EXPECT_EQ(touch->Marked(), (std::vector<std::uint32_t>{9})) << "a second tap unchecks";
    // Mail 12 is checked again after 9, and the request below carries 9 before 12.
    touch->OnCheck(touch->CheckButton(0));

    touch->OnBorrar(touch->DeleteButton());
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& p = sender.packets[0];
    EXPECT_EQ(sender.Opcode(0), 4142);
    // The number of mails is one byte at 6, and the ids follow at four bytes each, so the first is
    // at 7 and the second at 11.
    EXPECT_EQ(p[6], 2);
    EXPECT_EQ(TouchU32(p, 7), 9u);
    EXPECT_EQ(TouchU32(p, 11), 12u);
    // The marks are dropped with the request itself; no answer from the server has been played
    // here.
    EXPECT_TRUE(touch->Marked().empty());
}

// Follows an attachment from the picker into the send request, then through the server's answer
// back to the box.
TEST_F(MailTouchWindowTest, AMailWrittenWithAPickedItemSendsTheItemsPlaceAndSlot)
{
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    // The bag goes in before the potion, which lies in BAG1. The potion's handle 0x7A01, slot 4
    // and count of 7 are the values looked for later on the page and in the packet.
    CQelSLEventGenerator::SobItemAdd(70, 500, kTouchBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x7A01, kTouchPotion, &options, CONTAINER_TYPE_BAG1, 4, 7, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    Open(0);
    EXPECT_TRUE(touch->EmptyText()->IsVisible());
    touch->OnTabEscribir(touch->WriteTab());
    touch->Actualizar(0.0f);
    EXPECT_TRUE(touch->Recipient()->IsVisible());
    EXPECT_FALSE(touch->Card(0)->IsVisible());
    EXPECT_EQ(touch->DaysText()->GetText(), L"Vence en 10 días");
    // The fee is 10 without an item and becomes 20 once the potion is attached.
    EXPECT_EQ(touch->Cost()->GetText(), L"Costo del envío: 10 kolda");
    EXPECT_FALSE(touch->Quitar()->IsVisible());
    // The page starts at 10 days, which is already the limit, so one more press must change
    // nothing.
    touch->OnDiasMas(touch->MoreDays());
    EXPECT_EQ(window->Days(), 10u) << "at most 10";

    touch->OnElegir(touch->ChooseButton());
    CMovilSelectorItems* selector = CMovilSelectorItems::Existing();
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->IsShow());
    EXPECT_EQ(selector->m_iUso, CMovilSelectorItems::USE_MAIL_OR_SALE);
    // The picker offers the potion but not the bag that holds it, although both are in the
    // inventory.
    ASSERT_EQ(selector->m_vecItems, (std::vector<std::uint32_t>{0x7A01}));
    // Picking a cell sets the attachment on the desktop window; the touch page only shows it after
    // the next update.
    selector->OnCelda(selector->GetCell(0));
    EXPECT_EQ(window->AttachedItem(), 0x7A01u);
    touch->Actualizar(0.0f);
    EXPECT_TRUE(touch->Quitar()->IsVisible());
    EXPECT_EQ(touch->ItemCount()->GetText(), L"Cantidad: 7");
    EXPECT_EQ(touch->ChooseButton()->GetTextComponent()->GetText(), L"Cambiar objeto");
    EXPECT_EQ(touch->Cost()->GetText(), L"Costo del envío: 20 kolda");
    touch->OnElegir(touch->ChooseButton());
    EXPECT_TRUE(selector->m_vecItems.empty()) << "the attached item is not offered again";
    // Closing the picker without a choice keeps the earlier attachment, as the request below still
    // carries the potion.
    selector->OnCerrar(selector->GetCancel());

    touch->Recipient()->SetText(L"Kia");
    touch->Body()->SetText(L"Toma");
    touch->OnEnviar(touch->SendButton());
    EXPECT_TRUE(sender.packets.empty()) << "nothing goes before the player confirms";
    // Answers the question with 1, the accepting result. The key must be the one for sending an
    // item; a plain mail is confirmed under BOX_SEND_BASIC.
    CVyrEventGenerator::MsgBoxResult(1, CMailSystemMsg::BoxKey(CMailSystemMsg::BOX_SEND_ITEM), nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& p = sender.packets[0];
    EXPECT_EQ(sender.Opcode(0), 4134);
    // The mail type is at 6, the item handle at 7 to 10, its container at 11 and its slot at 12.
    // The recipient's name begins at 18.
    EXPECT_EQ(p[6], CMailSystemMsg::MAIL_TYPE_ITEM);
    EXPECT_EQ(TouchU32(p, 7), 0x7A01u);
    EXPECT_EQ(p[11], CONTAINER_TYPE_BAG1) << "the item's bag";
    EXPECT_EQ(p[12], 4) << "its slot";
    EXPECT_EQ(p[18], 'K');

    // Plays the server's confirmation. The return to the box and the emptied recipient are checked
    // only after it.
    CQelSLEventGenerator::MailSend(kTouchMailBox, L"Kia");
    touch->Actualizar(0.0f);
    EXPECT_TRUE(touch->Card(0) != nullptr && !touch->Recipient()->IsVisible()) << "back on the box";
    EXPECT_EQ(std::wstring(touch->Recipient()->GetText()), L"") << "sent, the typed texts go";
}

// The writing page shows the attachment as the desktop page's slot holds it: its count is the slot's, not
// whatever the bag's stack reads.
TEST_F(MailTouchWindowTest, TheWritingPageCountsTheAttachmentAsTheDesktopSlotHoldsIt)
{
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    CQelSLEventGenerator::SobItemAdd(70, 500, kTouchBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x7A01, kTouchPotion, &options, CONTAINER_TYPE_BAG1, 4, 7, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    Open(0);
    touch->OnTabEscribir(touch->WriteTab());
    // The bag's stack stays at 7 throughout, so the row with 3 fails if the page reads the bag
    // instead of the slot. The last 7 shows that the text also goes back up.
    const struct {
        std::uint8_t count;
        const wchar_t* shown;
    } rows[] = {{7, L"Cantidad: 7"}, {3, L"Cantidad: 3"}, {7, L"Cantidad: 7"}};
    for (const auto& row : rows) {
        // The cast makes the trace print a number; a uint8_t would be written as a character.
        SCOPED_TRACE(static_cast<int>(row.count));
        // Takes the item off first, so each row attaches it anew rather than changing an
        // attachment already there.
        window->SetSendMailItem(CMailSystemGui::kNoItem, 0, 0, 0);
        window->SetSendMailItem(0x7A01, CONTAINER_TYPE_BAG1, 4, row.count);
        ASSERT_EQ(window->AttachSlot()->GetCount(), row.count);
        touch->Actualizar(0.0f);
        EXPECT_TRUE(touch->ItemCount()->IsVisible());
        EXPECT_EQ(touch->ItemCount()->GetText(), row.shown);
    }
}

// The mail must be loaded before MailRead, which opens the reader on it by its id. Taking the
// money then goes through a question, a request and the server's answer.
TEST_F(MailTouchWindowTest, TheTouchReaderShowsTheMailAndItsTakeButtonAsksTheServer)
{
    Open(0);
    sMAIL_PROFILE mail = TouchMailOf(7002, CMailSystemMsg::MAIL_TYPE_KOLDA, u"Bo", u"Para ti");
    mail.dwKolda = 500;
    CQelSLEventGenerator::MailLoadInfo(mail);
    CQelSLEventGenerator::MailRead(kTouchMailBox, 7002, mail.endTime);
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemReadGui::kDialogId));
    CMailLeerMovil* read = reader->Movil();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->EnBase());
    EXPECT_EQ(read->BaseWidth(), 984);
    EXPECT_EQ(read->BaseHeight(), 640);
    EXPECT_EQ(read->Title()->GetText(), L"Correo de Bo");
    EXPECT_EQ(std::wstring(read->Content()->GetText()), L"Para ti");
    EXPECT_TRUE(read->ReceiveButton()->IsVisible());
    EXPECT_TRUE(read->Amount()->IsVisible());
    EXPECT_EQ(read->Amount()->GetText(), L"500");
    EXPECT_FALSE(read->NombreItem(0)->IsVisible()) << "money alone";
    EXPECT_FALSE(read->ReceivedText()->IsVisible());
    // Drops whatever opening the mail sent, so the counts below belong to the take button alone.
    sender.packets.clear();
    read->OnRecibir(read->ReceiveButton());
    EXPECT_TRUE(sender.packets.empty()) << "asked first";
    // A money mail is confirmed under its own key, apart from the question for items.
    CVyrEventGenerator::MsgBoxResult(1, "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_ACCEPT", nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4140);
    // The server's answer, followed by an update, turns the mail into a received one: the note
    // appears and the button stops taking clicks.
    CQelSLEventGenerator::MailItemReceive(kTouchMailBox, 7002);
    read->Actualizar(0.0f);
    EXPECT_TRUE(read->ReceivedText()->IsVisible());
    EXPECT_EQ(read->ReceivedText()->GetText(), L"Ya lo recibiste");
    EXPECT_FALSE(read->ReceiveButton()->IsClickEnable());

    read->OnCerrar(read->CloseButton());
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemReadGui::kDialogId));
    EXPECT_FALSE(read->EnBase());
}

// The reader sizes itself for the screen, gives the text the width of the
// window without an attachment and leaves the attachment's column and buttons out.
TEST_F(MailTouchWindowTest, TheTouchReaderFitsTheScreenAndWidensTheTextWithoutAnAttachment)
{
    Open(0);
    // The expected widths agree with the screen's width less 40, held between 900 and 1100: 1024
    // gives 984, 1366 would give 1326 and stops at 1100, 800 would give 760 and is raised to 900.
    // An attachment takes 372 from the text's width instead of 48, so 984 leaves 612 rather than
    // 936.
    const struct {
        int screenW, screenH;
        std::uint8_t kind;
        int w, h, text;
        bool column;
    } cases[] = {
        {1024, 768, CMailSystemMsg::MAIL_TYPE_BASIC, 984, 640, 984 - 48, false},
        {1366, 1024, CMailSystemMsg::MAIL_TYPE_BASIC, 1100, 640, 1100 - 48, false},
        {800, 600, CMailSystemMsg::MAIL_TYPE_BASIC, 900, 600, 900 - 48, false},
        {1024, 768, CMailSystemMsg::MAIL_TYPE_ITEM, 984, 640, 984 - 372, true},
    };
    std::uint32_t id = 7100;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << " x " << c.screenH << ", kind " << int{c.kind});
        // The screen size is changed before MailRead opens the reader, since the window is
        // expected to fit the size found at that moment.
        global->m_iClientWidth = c.screenW;
        global->m_iClientHeight = c.screenH;
        // A new id for each case, 7101 to 7104, keeps one case from reading the mail of another.
        const sMAIL_PROFILE mail = TouchMailOf(++id, c.kind, u"Bo", u"Hola");
        CQelSLEventGenerator::MailLoadInfo(mail);
        CQelSLEventGenerator::MailRead(kTouchMailBox, id, mail.endTime);
        ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemReadGui::kDialogId));
        CMailLeerMovil* read = reader->Movil();
        read->Actualizar(0.0f);
        EXPECT_EQ(read->BaseWidth(), c.w);
        EXPECT_EQ(read->BaseHeight(), c.h);
        const CRectangle text = read->ContentBackground()->GetPosition();
        EXPECT_EQ(text.GetWidth(), c.text);
        // The text's height depends on the window alone: 640 - 224 is 416 and 600 - 224 is 376,
        // with or without the column.
        EXPECT_EQ(text.GetHeight(), c.h - 224);
        EXPECT_EQ(read->Attachment()->IsVisible(), c.column);
        EXPECT_EQ(read->ReceiveButton()->IsVisible(), c.column);
        EXPECT_EQ(read->ReturnButton()->IsVisible(), c.column) << "a basic mail is never returned";
        // Closes the reader so that the next case opens it again under its own screen size.
        read->OnCerrar(read->CloseButton());
    }
}

// The date line: day, month, year and the 24-hour time of the sending, then
// what the mailbox keeps the mail for.
TEST_F(MailTouchWindowTest, TheTouchReaderDatesTheMailAndReplyingClosesItForTheWritingPage)
{
    Open(0);
    sMAIL_PROFILE mail = TouchMailOf(7200, CMailSystemMsg::MAIL_TYPE_BASIC, u"Bo", u"Hola");
    // The year takes two bytes with the low one first: 0xE8, 0x07 is 0x07E8, which is 2024.
    const std::uint8_t sent[7] = {0xE8, 0x07, 3, 5, 9, 7, 0}; // 2024, March, the 5th, 09:07
    std::copy(std::begin(sent), std::end(sent), mail.abySendDate);
    // The lock makes the date line end in "Guardado" where an unlocked mail would have its
    // remaining time.
    mail.bIsLock = 1;
    CQelSLEventGenerator::MailLoadInfo(mail);
    CQelSLEventGenerator::MailRead(kTouchMailBox, 7200, mail.endTime);
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemReadGui::kDialogId));
    CMailLeerMovil* read = reader->Movil();
    EXPECT_EQ(read->Date()->GetText(), L"Enviado: 05/03/2024  09:07      Vence: Guardado");

    // Replying closes the reader and puts the mail's sender into the desktop window's recipient
    // box, the field both forms of the mailbox write from.
    read->OnResponder(read->Responder());
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemReadGui::kDialogId));
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId));
    EXPECT_EQ(std::wstring(window->TargetNameBox()->GetText()), L"Bo");
}

// Taps through the GUI manager: the X closes the mailbox after a mail was written and sent.
TEST_F(MailTouchWindowTest, TheXClosesTheMailboxAfterAMailWasSent)
{
    gui::CGUIManager* guis = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // A tap is a press and a release at the same point.
    const auto tap = [guis](int x, int y) {
        guis->OnMouseDown(0, x, y, 1, false);
        guis->OnMouseUp(0, x, y, 1);
    };
    Open(1);
    touch->OnTabEscribir(touch->WriteTab());
    touch->Actualizar(0.0f);
    const CRectangle to = touch->Recipient()->GetScreenRect();
    // The tap goes to the recipient box, which is hidden again once the mail is sent. The later
    // tap on the X must work even so.
    tap((to.left + to.right) / 2, (to.top + to.bottom) / 2);
    touch->Recipient()->SetText(L"Kia");
    touch->Body()->SetText(L"Hola");
    touch->OnEnviar(touch->SendButton());
    CVyrEventGenerator::MsgBoxResult(1, CMailSystemMsg::BoxKey(CMailSystemMsg::BOX_SEND_BASIC), nullptr);
    CQelSLEventGenerator::MailSend(kTouchMailBox, L"Kia");
    Frame();
    // An ASSERT, because the tap on the X only proves something once the writing page is really
    // gone.
    ASSERT_FALSE(touch->Recipient()->IsVisible());
    const CRectangle x = touch->CloseButton()->GetScreenRect();
    tap((x.left + x.right) / 2, (x.top + x.bottom) / 2);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CMailSystemGui::kDialogId)) << "the X closes it";
}

// The desktop page, the touch routes off: a bag item dragged onto the attachment slot.
TEST_F(MailTouchWindowTest, ABagStackDroppedWholeOnTheDesktopSlotIsAttachedAndARightClickTakesItOff)
{
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    CQelSLEventGenerator::SobItemAdd(70, 500, kTouchBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x7A01, kTouchPotion, &options, CONTAINER_TYPE_BAG1, 4, 7, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    Open(0);
    window->SelectTab(static_cast<unsigned int>(window->SendTab()));
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    CKey left;
    // The point (5, 5) lies inside the slot. The other two keys are copies that differ in one
    // field each: the button for the right click and x for the miss.
    left.m_fX = left.m_fY = 5.0f;
    CKey right = left;
    right.m_nID = 1;
    CKey outside = left;
    outside.m_fX = 500.0f;

    // Picks up 3 of the 7 potions from slot 4. Only a whole stack may be attached, so the drop is
    // refused.
    ASSERT_TRUE(moves->IconMovePickUp(0x7A01, 2, 4, 3, nullptr));
    window->OnMouseDownDlgAttachItem(left);
    window->OnMouseUpDlgAttachItem(left);
    EXPECT_EQ(window->AttachedItem(), CMailSystemGui::kNoItem) << "part of a stack stays in the bag";
    ASSERT_TRUE(moves->IconMovePickUp(0x7A01, 2, 4, 7, nullptr));
    // Letting go at x 500 attaches nothing and leaves the drag running: the next release attaches
    // the potion without a new pick-up.
    window->OnMouseUpDlgAttachItem(outside);
    EXPECT_EQ(window->AttachedItem(), CMailSystemGui::kNoItem) << "let go beside the slot";
    window->OnMouseUpDlgAttachItem(left);
    EXPECT_EQ(window->AttachedItem(), 0x7A01u);
    EXPECT_FALSE(moves->IsPickedUp()) << "the drag ends in the slot";
    EXPECT_EQ(window->Fee(), 20u);
    // Nothing is compared here; the call only has to get through with an item attached.
    window->OnPaintDlgAttachItem();

    // The right button takes the item off on release, with no press before it, and the fee falls
    // back to 10.
    window->OnMouseUpDlgAttachItem(right);
    EXPECT_EQ(window->AttachedItem(), CMailSystemGui::kNoItem);
    EXPECT_EQ(window->Fee(), 10u);
    // The icon manager was made by this test, not by SetUp, so it is removed here while the GUI
    // manager still exists.
    CIconMoveManager::DeleteInstance();
}

// The desktop window by the pointer and the keys: a press raises it over the read window, Tab moves between
// the recipient and the message, the pointer on the attached item lights the slot and shows its information,
// and bag money dragged onto the amount drops on the mail's money, lowering the shown money, with no
// calculator.
TEST_F(MailTouchWindowTest, TheDesktopWindowRaisesTabsShowsTheAttachmentAndTakesDroppedMoney)
{
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    CQelSLEventGenerator::SobItemAdd(70, 500, kTouchBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x7A01, kTouchPotion, &options, CONTAINER_TYPE_BAG1, 4, 7, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // The game's dialogs end a drop's drag, as the item move asks.
    CVyrItemMoveLink::SHooks hooks;
    hooks.pIconMoveEnd = [] { CIconMoveManager::GetInstance()->IconMoveEnd(); };
    CVyrItemMoveLink::Link(hooks);
    // A local object, so that the clean-up also runs when a failed ASSERT leaves the test early.
    // The hooks are unlinked first because they call the icon manager deleted next.
    struct Undo {
        ~Undo()
        {
            CVyrItemMoveLink::Link({});
            CIconMoveManager::DeleteInstance();
            CInfoWndManager::DeleteInstance();
        }
    } undo;
    gui::CGUIManager* guis = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Gives the middle of a widget on screen, where a click is sure to fall within its rectangle.
    const auto centre = [](gui::CComponent* c) {
        const CRectangle r = c->GetScreenRect();
        return std::pair{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    Open(0);
    ASSERT_TRUE(dialogs->IsOpenDialog(CMailSystemGui::kDialogId));
    window->SelectTab(static_cast<unsigned int>(window->SendTab()));

    // Raised by a press on it, over another dialog the player brought up last.
    reader->Show(true);
    dialogs->RaiseDialogbyUser(CMailSystemReadGui::kDialogId);
    // Without this check the test could pass with the mail window on top from the start.
    ASSERT_NE(dialogs->GetTopDialog(), CMailSystemGui::kDialogId);
    const CRectangle frame = window->GetRoot()->GetScreenRect();
    // Three pixels in from the corner falls on the window's frame, away from its boxes and
    // buttons.
    guis->OnMouseDown(0, frame.left + 3, frame.top + 3, 1, false);
    guis->OnMouseUp(0, frame.left + 3, frame.top + 3, 1);
    EXPECT_EQ(dialogs->GetTopDialog(), CMailSystemGui::kDialogId) << "the press raised the mail window";
    reader->Show(false);

    // Tab from the recipient to the message and back.
    window->TargetNameBox()->SetFocus();
    ASSERT_EQ(guis->GetFocus(), window->TargetNameBox());
    // 9 is the character code of Tab; it is pressed and released in turn, as a key stroke would
    // be.
    guis->OnKeyPress(9, 0);
    guis->OnKeyRelease(9);
    EXPECT_EQ(guis->GetFocus(), window->ContentBox()) << "Tab to the message";
    guis->OnKeyPress(9, 0);
    guis->OnKeyRelease(9);
    EXPECT_EQ(guis->GetFocus(), window->TargetNameBox()) << "and back";

    // The attached potion under the pointer: the slot's light and its information, gone as the pointer leaves.
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    ASSERT_TRUE(moves->IconMovePickUp(0x7A01, 2, 4, 7, nullptr));
    const auto [sx, sy] = centre(window->AttachSlotArea());
    // The whole stack of 7 is in hand, so this click drops it on the slot and attaches it.
    guis->OnMouseDown(0, sx, sy, 1, false);
    guis->OnMouseUp(0, sx, sy, 1);
    ASSERT_EQ(window->AttachedItem(), 0x7A01u);
    // Moves the pointer away first, so that the next move really enters the slot.
    guis->OnMouseMove(0, frame.left + 3, frame.top + 3);
    guis->OnMouseMove(0, sx, sy);
    EXPECT_TRUE(window->Hovering());
    EXPECT_EQ(info->GetRequestGui(), CMailSystemGui::kDialogId);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_ITEM);
    const CRectangle slot = window->AttachSlotArea()->GetScreenRect();
    // The light must sit on the slot's own corner, so its surface is compared with the slot's
    // screen position.
    EXPECT_EQ(window->FocusSurface().GetRect().left, slot.left) << "the light on the slot";
    EXPECT_EQ(window->FocusSurface().GetRect().top, slot.top);
    guis->OnMouseMove(0, frame.left + 3, frame.top + 3);
    EXPECT_FALSE(window->Hovering());
    EXPECT_EQ(info->GetRequestGui(), CInfoWndManager::INFOWND_REQUEST_NONE);

    // Bag money dragged while sending is chosen: the amount lights up, and a click on it drops the money there.
    sltest::Recorder popups({&g_EventCalcPopupShow});
    guis->OnMouseDown(0, centre(window->AttachSend()).first, centre(window->AttachSend()).second, 1, false);
    guis->OnMouseUp(0, centre(window->AttachSend()).first, centre(window->AttachSend()).second, 1);
    ASSERT_TRUE(window->AttachSend()->IsDown());
    // Money has no item handle, so all bits set stand in its place; 400 is the amount in hand.
    ASSERT_TRUE(moves->IconMovePickUp(0xFFFFFFFF, 36, 0, 400, nullptr));
    EXPECT_TRUE(window->KoldaDropEffect()) << "the amount lit for the money";
    const auto [kx, ky] = centre(window->AttachKoldaButton());
    EXPECT_EQ(window->KoldaEffectSurface().GetRect().left, window->AttachKoldaButton()->GetScreenRect().left);
    guis->OnMouseDown(0, kx, ky, 1, false);
    guis->OnMouseUp(0, kx, ky, 1);
    // The dropped 400 is held as a correction of -400 on the money shown, while the window's own
    // amount is still 0 below.
    EXPECT_EQ(CQelSLGlobal::GetInstance()->GetAdjustKoldaInfo()->GetAdjustKolda(2), -400) << "the shown money drops";
    EXPECT_FALSE(moves->IsPickedUp()) << "the drag ended there";
    EXPECT_FALSE(window->KoldaDropEffect());
    EXPECT_EQ(popups.Count(g_EventCalcPopupShow), 0) << "no calculator for dropped money";
    EXPECT_EQ(window->Kolda(), 0u) << "the page's amount stays";
}

// Needs no window or fixture, as the line helpers work on plain text.
TEST(MailMovilWTest, ALineTakesSpacesForBreaksAndEndsInDotsPastItsLength)
{
    // A carriage return and a line feed each become a space, hence two between "uno" and "dos".
    // The 40 digits are cut to 26 and the dots are added after them, so the result is 29
    // characters long. Empty text stays empty and gets no dots.
    const struct {
        const wchar_t* in;
        std::size_t most;
        const wchar_t* out;
    } rows[] = {
        {L"Hola", 26, L"Hola"},
        {L"uno\r\ndos", 26, L"uno  dos"},
        {L"0123456789012345678901234567890123456789", 26, L"01234567890123456789012345..."},
        {L"", 26, L""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MailMovilW::Linea(row.in, row.most), row.out) << row.in;
    // The zeroed profile ends the copied text, and the helper turns its 16-bit characters into a
    // wide string.
    sMAIL_PROFILE m{};
    const std::u16string body = u"Texto propio";
    std::copy(body.begin(), body.end(), m.wszText);
    EXPECT_EQ(MailMovilW::TextoCorreo(m), L"Texto propio");
}

} // namespace
