/*
 * Builds and drives the touch version of the mail reading window on top of the desktop one, which
 * stays the source of the data and the actions. Crear makes the widgets once and hides them,
 * Entrar resets the caches and paints, and Actualizar then copies the owner's mail, texts and
 * button states across on each call. Disponer places the widgets for the current size and runs
 * again when the presence of an attachment changes. Taps go back to the owner's own handlers, so
 * this class sends no mail request directly.
 */
#include "VyrClient/Client/Main/ui/mail/CMailLeerMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemReadGui.h"
#include "VyrShared/VyrWire/records/VyrMailDateRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace cmailleermovil_detail {
constexpr const char* kSel = "qirna_sel_boton2.png";
constexpr const char* kSelDown = "qirna_sel_boton2_abajo.png";

gui::CStaticBox* Caja(gui::CComponent* root, int w, int h, int size, unsigned int color, const wchar_t* text = nullptr)
{
    return GuiTouchText(root, w, h, size, color, 0x04, text);
}

// Calls Show only on a real change, because Actualizar passes through here many times per update.
void Mostrar(gui::CComponent* widget, bool show)
{
    if (widget->IsVisible() != show)
        widget->Show(show);
}

// A missing box and a null text both come back as an empty string, so callers can compare and join
// the result without a null test.
std::wstring TextOf(gui::CInputBox* box)
{
    const wchar_t* text = box ? box->GetText() : nullptr;
    return text ? text : L"";
}

// A missing desktop button counts as one that cannot be pressed.
bool Pressable(gui::CButton* button)
{
    return button && button->IsClickEnable() != 0;
}
} // namespace cmailleermovil_detail

namespace lm = cmailleermovil_detail;

CMailLeerMovil::CMailLeerMovil(CMailSystemReadGui* owner) : m_pOwner(owner) {}

// The slots are bound to this object, so their handles are dropped before the other members go.
CMailLeerMovil::~CMailLeerMovil()
{
    m_vecSlots.clear();
}

// Must run before Entrar, Disponer or Actualizar, which use the widget pointers without null
// tests.
void CMailLeerMovil::Crear()
{
    using namespace lm;
    // Done before any touch widget is added to the root, so at this moment the root holds only
    // what was there before. The cast gives null if the root is not a dialog.
    CapturarPc(m_pOwner, dynamic_cast<gui::CDialog*>(m_pOwner->GetRoot()));
    gui::CComponent* root = m_pOwner->GetRoot();
    // Records each widget in m_vecMovil and returns it with its own type, so one expression
    // creates, lists and assigns it. A widget made without it would be missing from that list.
    const auto track = [this](auto* widget) {
        m_vecMovil.push_back(widget);
        return widget;
    };
    // Keeps the slot that Connect returns for as long as this object lives.
    const auto click = [this](gui::CButton* b, void (CMailLeerMovil::*f)(gui::CComponent*)) {
        m_vecSlots.push_back(b->SigClicked().Connect(this, f));
    };
    m_pBackground = track(GuiTouchPanel(root, {"qirna_panel_ancho.png", 20, 24, 40, 235}, 900, 696));
    m_pBackground->Enable(true);
    m_pContentBackground = track(GuiTouchPanel(root, {nullptr, 0, 0, 0, 120}, 100, 100));
    m_pFrame = track(GuiTouchPanel(root, {"qirna_ranura.png", 60, 64, 90, 220}, 84, 84));
    // Uses the desktop window's own length limit, so both forms accept the same amount of text.
    m_pContent = track(MovilW::NuevoInput(root, 400, 300, 170, CMailSystemReadGui::kContentMost, true));
    m_pContent->SetTextColor(0xF5EBEB);
    m_pContent->SetReadOnly(1);
    m_pIcon = track(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, 64, 64));
    m_pTitle = track(Caja(root, 800, 46, 240, 0x32AAFF));
    m_pDate = track(Caja(root, 800, 34, 140, 0xC8B8B4));
    m_pAttachment = track(Caja(root, 300, 34, 170, 0x32AAFF, L"Adjunto"));
    m_pName1 = track(Caja(root, 204, 32, 160, 0xFFFFFF));
    m_pName2 = track(Caja(root, 204, 32, 160, 0xFFFFFF));
    m_pQuantity = track(Caja(root, 204, 30, 140, 0x82CDFF));
    m_pKolda = track(Caja(root, 300, 32, 150, 0xC8B8B4));
    m_pAmount = track(Caja(root, 300, 44, 230, 0x82CDFF));
    m_pReceived = track(Caja(root, 300, 36, 170, 0x82EB78));
    m_pClose = track(MovilW::RoundCloseButton(root));
    click(m_pClose, &CMailLeerMovil::OnCerrar);
    m_pInfo = track(MovilW::NuevoBoton(root, 200, 52, L"Info", 170, kSel, kSelDown, 50, 56, 72));
    click(m_pInfo, &CMailLeerMovil::OnInfo);
    m_pReceive = track(MovilW::NuevoBoton(root, 280, 64, L"Recibir", 190, "qirna_crear_sig.png",
                                          "qirna_crear_sig_abajo.png", 255, 140, 20));
    click(m_pReceive, &CMailLeerMovil::OnRecibir);
    m_pResponder = track(MovilW::NuevoBoton(root, 210, 56, L"Responder", 170, kSel, kSelDown, 50, 56, 72));
    click(m_pResponder, &CMailLeerMovil::OnResponder);
    m_pReturn = track(MovilW::NuevoBoton(root, 210, 56, L"Devolver", 170, kSel, kSelDown, 50, 56, 72));
    click(m_pReturn, &CMailLeerMovil::OnDevolver);
    m_pDelete = track(MovilW::NuevoBoton(root, 210, 56, L"Borrar", 170, kSel, kSelDown, 110, 40, 40));
    click(m_pDelete, &CMailLeerMovil::OnBorrar);
    HideTouch();
}

// Does nothing when EnterBaseOnce refuses, so a repeated call neither clears the caches nor paints
// again.
void CMailLeerMovil::Entrar()
{
    if (!EnterBaseOnce())
        return;
    // Forces Disponer in the first update, even if the new mail matches the last one in having an
    // attachment or not.
    m_bLaidOut = false;
    // The content cache and the input box are emptied together. If only the box were cleared,
    // reopening the same mail would find its text equal to the cache and leave the box blank.
    for (std::wstring* cache : {&m_strTitle, &m_strContent, &m_strItem, &m_strKolda, &m_strAmount})
        cache->clear();
    m_pContent->Clear();
    Actualizar(0.0f);
}

void CMailLeerMovil::Salir()
{
    SalirBase();
}

// Reads m_bWithAttachment, so Actualizar sets that flag before calling it. The right column is
// measured from the right edge and the bottom buttons from the lower edge, so both follow the base
// size.
void CMailLeerMovil::Disponer()
{
    SizeBase(1100, 900, 640, 600);
    const int W = m_iAnchoBase, H = m_iAltoBase;
    // The text area gives up 324 more units when the right column is needed. At a width of 1100 it
    // is 728 wide and ends at 752, 24 short of the column at 776; without an attachment it is 1052
    // wide and ends at 1076.
    const int C = m_bWithAttachment ? W - 372 : W - 48;
    GuiPanelRect(m_pBackground, 0, 0, W, H);
    m_pTitle->SetPosition(CRectangle(28, 18, 28 + W - 140, 18 + 46));
    m_pClose->SetPosition(W - 88, 8);
    m_pDate->SetPosition(CRectangle(28, 76, 28 + W - 60, 76 + 34));
    GuiPanelRect(m_pContentBackground, 24, 120, C, H - 224);
    // Inset from its background by 16 at each side and 12 at top and bottom.
    m_pContent->SetPosition(CRectangle(40, 132, 40 + C - 32, 132 + H - 248));
    m_pAttachment->SetPosition(W - 324, 120);
    GuiPanelRect(m_pFrame, W - 324, 160, 84, 84);
    // Ten units in from the frame on each side, which centres the 64 icon in the 84 frame.
    GuiPanelRect(m_pIcon, W - 314, 170, 64, 64);
    m_pName1->SetPosition(W - 228, 164);
    m_pName2->SetPosition(W - 228, 196);
    m_pQuantity->SetPosition(W - 228, 228);
    m_pKolda->SetPosition(W - 324, 270);
    m_pAmount->SetPosition(W - 324, 302);
    m_pReceived->SetPosition(W - 324, 356);
    m_pInfo->SetPosition(W - 324, 410);
    // The button is 64 high, so it ends at H - 104, level with the bottom of the content
    // background.
    m_pReceive->SetPosition(W - 324, H - 168);
    // The three lower buttons are 210 wide and start 226 apart, which leaves gaps of 16.
    m_pResponder->SetPosition(24, H - 84);
    m_pReturn->SetPosition(250, H - 84);
    m_pDelete->SetPosition(476, H - 84);
}

// The cache must hold exactly what the box shows. Text set on the box by another route would leave
// the two out of step, and a later equal text would be skipped.
void CMailLeerMovil::SetTextIfChanged(gui::CStaticBox* box, std::wstring& cache, const std::wstring& text)
{
    if (text == cache)
        return;
    cache = text;
    box->SetText(text.c_str());
}

// Ignores the elapsed time and compares current values instead, so it can run at any rate. Outside
// the base state it returns before touching anything.
void CMailLeerMovil::Actualizar(float)
{
    using namespace lm;
    if (!m_bEnBase)
        return;
    MantenerBase();
    const sMAIL_PROFILE& mail = m_pOwner->Mail();
    const std::wstring from = TextOf(m_pOwner->TargetName());
    SetTextIfChanged(m_pTitle, m_strTitle, L"Correo de " + from);
    const std::wstring content = TextOf(m_pOwner->Content());
    // Compared by hand because SetTextIfChanged takes a static box and this is an input box.
    if (content != m_strContent) {
        m_strContent = content;
        m_pContent->SetText(content.c_str());
    }
    SMailDateRecord sent;
    // The send date is held as raw bytes in the profile and is read into a record to get at its
    // fields.
    Vyr_ReadRecord(sent, mail.abySendDate, sizeof mail.abySendDate);
    wchar_t date[160];
    // The casts match the %u formats, and %02u pads, so 7 hours and 5 minutes print as 07:05. The
    // line ends at "Vence: " for the expiry added below.
    std::swprintf(date, std::size(date), L"Enviado: %02u/%02u/%u  %02u:%02u      Vence: ",
                  static_cast<unsigned int>(sent.byDay), static_cast<unsigned int>(sent.byMonth),
                  static_cast<unsigned int>(sent.wYear), static_cast<unsigned int>(sent.byHour),
                  static_cast<unsigned int>(sent.byMinute));
    std::wstring line = date;
    // A locked mail shows a fixed text in place of the remaining time.
    if (mail.bIsLock) {
        line += DisplayText("DST_MAILSYSTEM_MAIL_EXPIRED_DAY_LOCK");
    } else {
        // The braces reject a narrowing conversion at compile time, so a change in the type of
        // endTime cannot silently lose bits here.
        const wchar_t* left = Logic_GetMailRemainTimeString(std::int64_t{mail.endTime});
        line += left ? left : L"";
    }
    SetTextIfChanged(m_pDate, m_strDate, line);

    const std::uint8_t kind = mail.byMailType;
    const bool hasAttachment = kind > CMailSystemMsg::MAIL_TYPE_BASIC;
    // Lays out only on entry or when the attachment column appears or goes. The flag is stored
    // first because Disponer takes the content width from it.
    if (!m_bLaidOut || hasAttachment != m_bWithAttachment) {
        m_bLaidOut = true;
        m_bWithAttachment = hasAttachment;
        Disponer();
    }
    const bool item = kind == CMailSystemMsg::MAIL_TYPE_ITEM || kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA ||
                      kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ;
    // A range test, so it depends on the numeric order of the MAIL_TYPE values. A new type placed
    // between these two would also show the kolda texts.
    const bool kolda = kind >= CMailSystemMsg::MAIL_TYPE_KOLDA && kind <= CMailSystemMsg::MAIL_TYPE_KOLDA_REQ;
    const bool received = hasAttachment && mail.bIsAccept == 1;
    Mostrar(m_pAttachment, hasAttachment);
    Mostrar(m_pReceive, hasAttachment);
    // The list type is spelled out because panels, static boxes and buttons have no common type to
    // deduce. The icon is left out, since it also needs a texture.
    for (gui::CComponent* widget :
         std::initializer_list<gui::CComponent*>{m_pFrame, m_pName1, m_pName2, m_pQuantity, m_pInfo})
        Mostrar(widget, item);
    Mostrar(m_pKolda, kolda);
    Mostrar(m_pAmount, kolda);
    Mostrar(m_pReceived, received);
    CRegularSlotGui* slot = m_pOwner->AttachSlot();
    // Read again at each update, so an icon whose texture turns up later still appears. Until then
    // the frame stays visible without it.
    gui::CTexture* texture = item && slot ? slot->GetTexture() : nullptr;
    gui::CSurface surface = GuiColor(255, 255, 255, 255, 64, 64);
    surface.m_pTexture = texture;
    // Replaces the old surface, so repeated updates do not pile surfaces up on the panel.
    m_pIcon->ClearSurface();
    m_pIcon->AddSurface(surface);
    Mostrar(m_pIcon, texture != nullptr);
    if (item) {
        const std::wstring name = CMailSystemMsg::GetItemName(&mail, 1);
        // The cache holds the full name, so the split into two lines is redone only when the item
        // name changes.
        if (name != m_strItem) {
            m_strItem = name;
            std::wstring line1, line2;
            MovilW::PartirNombre(name, line1, line2, 16);
            m_pName1->SetText(line1.c_str());
            m_pName2->SetText(line2.c_str());
        }
        wchar_t count[48];
        std::swprintf(count, std::size(count), L"Cantidad: %d", static_cast<int>(mail.sItemProfile.byStackcount));
        SetTextIfChanged(m_pQuantity, m_strCount, count);
    }
    if (kolda) {
        // Both request types ask the reader to pay, so the label changes while the amount below is
        // formatted the same way.
        const bool asks =
            kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ || kind == CMailSystemMsg::MAIL_TYPE_KOLDA_REQ;
        SetTextIfChanged(m_pKolda, m_strKolda,
              DisplayText(asks ? "DST_MAILSYSTEM_MAIL_KOLDA_REQ" : "DST_MAILSYSTEM_MAIL_KOLDA_SEND"));
        SetTextIfChanged(m_pAmount, m_strAmount, Logic_FormatKold(mail.dwKolda));
    }
    if (received)
        SetTextIfChanged(m_pReceived, m_strReceived, L"Ya lo recibiste");
    // The tap handlers call the owner without looking at its buttons, so each touch button copies
    // the enabled state of its desktop counterpart here.
    m_pReceive->ClickEnable(Pressable(m_pOwner->AttachAction()) ? 1 : 0);
    m_pResponder->ClickEnable(Pressable(m_pOwner->ReplyButton()) ? 1 : 0);
    m_pReturn->ClickEnable(Pressable(m_pOwner->ReturnButton()) ? 1 : 0);
    m_pDelete->ClickEnable(Pressable(m_pOwner->DeleteButton()) ? 1 : 0);
    // With an attachment the button stays in view even while disabled; without one it shows only
    // when the desktop button can be pressed.
    Mostrar(m_pReturn, hasAttachment || Pressable(m_pOwner->ReturnButton()));
}

// Closes through the dialog manager by the desktop window's id, as both forms are the same dialog.
// Without a manager it does nothing.
void CMailLeerMovil::OnCerrar(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(CMailSystemReadGui::kDialogId, 1);
}

void CMailLeerMovil::OnInfo(gui::CComponent*)
{
    m_pOwner->ShowInfoWindow(1);
}

void CMailLeerMovil::OnRecibir(gui::CComponent*)
{
    m_pOwner->OnClickedBtnAttachAction(nullptr);
}

// Opens the new mail first and closes afterwards, because the recipient's name is read from this
// window.
void CMailLeerMovil::OnResponder(gui::CComponent*)
{
    CVyrEventGenerator::OpenSendMail(lm::TextOf(m_pOwner->TargetName()).c_str());
    OnCerrar(nullptr);
}

// Passes null as the sender, as the other forwarded taps do, so the owner's handler must not rely
// on its component argument.
void CMailLeerMovil::OnDevolver(gui::CComponent*)
{
    m_pOwner->OnClickedBtnReturn(nullptr);
}

void CMailLeerMovil::OnBorrar(gui::CComponent*)
{
    m_pOwner->OnClickedBtnDelete(nullptr);
}
