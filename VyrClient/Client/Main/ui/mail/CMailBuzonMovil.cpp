// CMailBuzonMovil: the frame, the "Buzón" page and the "Escribir" page of the
// touch mail window. Every value it shows is read from the desktop window or
// the mail system each frame; texts change only when their source does.
#include "VyrClient/Client/Main/ui/mail/CMailBuzonMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/MailWindowLinks.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace cmailbuzonmovil_detail {
// The colours are written with blue first and red in the lowest byte: kOrange 0x32AAFF is blue 32,
// green AA, red FF. A usual RGB value pasted here would come out with red and blue swapped.
constexpr unsigned int kWhite = 0xFFFFFF, kGray = 0xC8B8B4, kOrange = 0x32AAFF, kUnreadColor = 0x82CDFF,
                       kAttachmentColor = 0x82EB78, kRed = 0x2D13ED;
// kTextBufferSize is the 128 characters of kBodyMost plus the terminating zero. kPreviewMost
// counts the characters before the dots, so a cut preview is 29 long.
constexpr std::size_t kSenderMost = 17, kTextBufferSize = 129, kPreviewMost = 26;
constexpr const char* kSel = "qirna_sel_boton2.png";
constexpr const char* kSelDown = "qirna_sel_boton2_abajo.png";
constexpr const char* kArrow = "qirna_crear_flecha.png";
constexpr const char* kArrowDown = "qirna_crear_flecha_abajo.png";
// Upper limit handed to the amount popup and also told to the player in the message shown beside
// it, so both stay in step.
constexpr std::uint32_t kMaxKolda = 100000000;
// Limits the message input and is the second number of the length counter. If it grows,
// kTextBufferSize has to grow with it.
constexpr int kBodyMost = 128;

// Stops at the first zero or after most units, whichever comes first, so a full array without a
// terminator is read only up to the given size. Units are copied one for one, and a surrogate pair
// stays two elements.
std::wstring Units(const char16_t* units, std::size_t most)
{
    std::wstring out;
    for (std::size_t i = 0; i < most && units[i]; ++i)
        out.push_back(static_cast<wchar_t>(units[i]));
    return out;
}

// The flag is global to the client, not owned by this window. The focus handlers switch it, and
// Cerrar clears it as well; without a global object the call does nothing.
void SetTyping(int on)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = on;
}

// Show is called only when the visibility really differs, because the refresh code asks for the
// same state again and again. A null widget is ignored.
void Mostrar(gui::CComponent* widget, bool show)
{
    if (widget && widget->IsVisible() != show)
        widget->Show(show);
}

// The old surface is cleared first; otherwise each call would add one more to the panel. The
// texture may be null, and ActualizarEscribir then hides the panel.
void SetIcon(gui::CPanel* panel, gui::CTexture* texture, int w, int h)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, w, h);
    surface.m_pTexture = texture;
    panel->ClearSurface();
    panel->AddSurface(surface);
}
} // namespace cmailbuzonmovil_detail

namespace bm = cmailbuzonmovil_detail;

// Carriage returns and line feeds each become one space, so a Windows line end gives two. The cut
// comes afterwards: with most at 26, a text of 30 characters becomes 26 plus three dots, while one
// of exactly 26 stays whole.
std::wstring MailMovilW::Linea(const std::wstring& text, std::size_t most)
{
    std::wstring out = text;
    std::replace_if(
        out.begin(), out.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
    if (out.size() > most)
        out = out.substr(0, most) + L"...";
    return out;
}

// Sender types 1 and 2 have their text composed by CMailSystemMsg from the profile; for other
// types the text stored in the mail is used.
std::wstring MailMovilW::TextoCorreo(const sMAIL_PROFILE& mail)
{
    if (mail.bySenderType == 1 || mail.bySenderType == 2) {
        wchar_t buffer[bm::kTextBufferSize] = {};
        if (mail.bySenderType == 2)
            CMailSystemMsg::ModReturnMsg(buffer, bm::kTextBufferSize, &mail);
        else
            CMailSystemMsg::ModReplyMsg(buffer, bm::kTextBufferSize, &mail);
        // Ends the buffer whatever the helper wrote, so that building the returned string cannot
        // read past it.
        buffer[bm::kTextBufferSize - 1] = 0;
        return buffer;
    }
    // The smaller of the two sizes is the limit, so neither a longer text array nor a shorter one
    // is read beyond its end.
    return bm::Units(mail.wszText, std::min<std::size_t>(bm::kTextBufferSize, std::size(mail.wszText)));
}

CMailBuzonMovil::CMailBuzonMovil(CMailSystemGui* mailGui) : m_pMailGui(mailGui) {}

CMailBuzonMovil::~CMailBuzonMovil()
{
    // The destructor body runs before the members are destroyed, so the signal slots go while the
    // rest of this object still exists.
    m_vecSlots.clear();
}

// Each touch widget is put in m_vecMovil, and page widgets also in the list that Actualizar shows
// or hides. Frame widgets pass null and so stay out of page switching. The widget comes back with
// its own type, so it can be created and stored in one expression.
template <class W>
W* CMailBuzonMovil::AddToPage(W* widget, std::vector<gui::CComponent*>* page)
{
    m_vecMovil.push_back(widget);
    if (page)
        page->push_back(widget);
    return widget;
}

// Builds both pages and the frame under the desktop window's root, without final positions; those
// come from Disponer. A new widget needs an entry there too, and must go to the right page list.
void CMailBuzonMovil::Crear()
{
    using namespace bm;
    // Runs before any touch widget joins the root that both layouts share, so at this moment the
    // root holds none of them. Keep it first.
    CapturarPc(m_pMailGui, dynamic_cast<gui::CDialog*>(m_pMailGui->GetRoot()));
    gui::CComponent* root = m_pMailGui->GetRoot();
    auto* B = &m_vecBuzon;
    auto* E = &m_vecEscribir;
    // Connects a button to a member handler and keeps the resulting slot in m_vecSlots, which the
    // destructor clears.
    const auto click = [this](gui::CButton* b, void (CMailBuzonMovil::*f)(gui::CComponent*)) {
        m_vecSlots.push_back(b->SigClicked().Connect(this, f));
    };
    m_pBackground = AddToPage(GuiTouchPanel(root, {"qirna_panel_ancho.png", 20, 24, 40, 235}, 900, 696), nullptr);
    m_pBackground->Enable(true);
    const SGuiTouchLook card{"qirna_sel_tarjeta.png", 50, 56, 72, 230};
    const SGuiTouchLook cardOn{"qirna_sel_tarjeta_on.png", 80, 50, 10, 230};
    // All widgets of a row share one index with m_aCorreo and m_abFila. RowOf relies on this to
    // turn a clicked button back into its mail.
    for (std::size_t i = 0; i < kRows; ++i) {
        m_apCard[i] = AddToPage(GuiTouchButton(root, 614, 100, card, cardOn, cardOn, card), B);
        GuiTouchButtonText(m_apCard[i], L"", 150, kWhite, 0);
        click(m_apCard[i], &CMailBuzonMovil::OnCard);
        m_apSender[i] = AddToPage(GuiTouchText(root, 300, 36, 170, kWhite, 0x04), B);
        m_apPreview[i] = AddToPage(GuiTouchText(root, 310, 30, 135, kGray, 0x04), B);
        m_apState[i] = AddToPage(GuiTouchText(root, 190, 30, 130, kOrange, 0x10), B);
        m_apSubtracts[i] = AddToPage(GuiTouchText(root, 190, 30, 130, kWhite, 0x10), B);
        m_apLock[i] = AddToPage(MovilW::NuevoBoton(root, 70, 40, L"Libre", 120, kSel, kSelDown, 50, 56, 72), B);
        click(m_apLock[i], &CMailBuzonMovil::OnLock);
        m_apCheck[i] = AddToPage(MovilW::NuevoBoton(root, 70, 40, L"[ ]", 150, kSel, kSelDown, 50, 56, 72), B);
        click(m_apCheck[i], &CMailBuzonMovil::OnCheck);
    }
    m_pEmpty = AddToPage(GuiTouchText(root, 800, 60, 220, kGray, 0x08, L"No tienes correos"), B);
    m_pPageText = AddToPage(GuiTouchText(root, 140, 36, 180, kWhite, 0x08), B);
    m_pPrev = AddToPage(MovilW::NuevoBoton(root, 64, 56, L"<", 280, kArrow, kArrowDown, 50, 56, 72), B);
    click(m_pPrev, &CMailBuzonMovil::OnPrev);
    m_pNext = AddToPage(MovilW::NuevoBoton(root, 64, 56, L">", 280, kArrow, kArrowDown, 50, 56, 72), B);
    click(m_pNext, &CMailBuzonMovil::OnNext);
    m_pReload = AddToPage(MovilW::NuevoBoton(root, 220, 56, L"Actualizar", 170, kSel, kSelDown, 50, 56, 72), B);
    click(m_pReload, &CMailBuzonMovil::OnReload);
    m_pAway = AddToPage(MovilW::NuevoBoton(root, 220, 56, L"Ausente: No", 160, kSel, kSelDown, 50, 56, 72), B);
    click(m_pAway, &CMailBuzonMovil::OnAusente);
    m_pDelete = AddToPage(MovilW::NuevoBoton(root, 260, 56, L"Borrar marcados", 170, kSel, kSelDown, 110, 40, 40), B);
    click(m_pDelete, &CMailBuzonMovil::OnBorrar);

    // The writing page.
    const SGuiTouchLook field{"qirna_login_campo.png", 235, 235, 240, 255};
    // The 560 by 64 size is only a start for both fields: Disponer makes them W - 472 wide and the
    // message one H - 420 high.
    m_pRecipientBackground = AddToPage(GuiTouchPanel(root, field, 560, 64), E);
    m_pBodyBackground = AddToPage(GuiTouchPanel(root, field, 560, 64), E);
    m_pAttachments = AddToPage(GuiTouchPanel(root, {nullptr, 0, 0, 0, 120}, 100, 100), E);
    m_pFrame = AddToPage(GuiTouchPanel(root, {"qirna_ranura.png", 60, 64, 90, 220}, 84, 84), E);
    m_pRecipient = AddToPage(MovilW::NuevoInput(root, 530, 44, 200, CMailSystemGui::kNameMost, false), E);
    m_pBody = AddToPage(MovilW::NuevoInput(root, 530, 230, 170, kBodyMost, true), E);
    // Both inputs share the same pair of handlers, since only the fact that some box has the
    // keyboard matters, not which one.
    for (gui::CInputBox* box : {m_pRecipient, m_pBody}) {
        m_vecSlots.push_back(box->SigGotFocus().Connect(this, &CMailBuzonMovil::OnGotFocus));
        m_vecSlots.push_back(box->SigLostFocus().Connect(this, &CMailBuzonMovil::OnLostFocus));
    }
    m_pItemIcon = AddToPage(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, 64, 64), E);
    m_pToLabel = AddToPage(GuiTouchText(root, 300, 34, 170, kOrange, 0x04, L"Para"), E);
    m_pMessage = AddToPage(GuiTouchText(root, 300, 34, 170, kOrange, 0x04, L"Mensaje"), E);
    m_pLength = AddToPage(GuiTouchText(root, 200, 30, 130, kGray, 0x10), E);
    m_pAttachmentsTitle = AddToPage(GuiTouchText(root, 300, 34, 170, kOrange, 0x04, L"Adjuntos"), E);
    m_pName1 = AddToPage(GuiTouchText(root, 280, 32, 160, kWhite, 0x04), E);
    m_pName2 = AddToPage(GuiTouchText(root, 280, 32, 160, kWhite, 0x04), E);
    m_pItemCount = AddToPage(GuiTouchText(root, 280, 30, 140, kUnreadColor, 0x04), E);
    m_pKolda = AddToPage(GuiTouchText(root, 200, 32, 150, kWhite, 0x04, L"Kolda"), E);
    m_pAmount = AddToPage(GuiTouchText(root, 300, 44, 230, kUnreadColor, 0x04), E);
    m_pDays = AddToPage(GuiTouchText(root, 240, 36, 150, kWhite, 0x04), E);
    m_pCost = AddToPage(GuiTouchText(root, 560, 30, 140, kGray, 0x04), E);
    m_pChoose = AddToPage(MovilW::NuevoBoton(root, 200, 52, L"Elegir objeto", 150, kSel, kSelDown, 50, 56, 72), E);
    click(m_pChoose, &CMailBuzonMovil::OnElegir);
    m_pRemove = AddToPage(MovilW::NuevoBoton(root, 130, 52, L"Quitar", 170, kSel, kSelDown, 110, 40, 40), E);
    click(m_pRemove, &CMailBuzonMovil::OnQuitarItem);
    // The three tabs work as one choice: ActualizarEscribir disables the one for the current mode
    // and leaves the other two pressable.
    m_pSinKolda = AddToPage(MovilW::NuevoTab(root, 150, 52, L"Sin kolda", 150), E);
    click(m_pSinKolda, &CMailBuzonMovil::OnSinKolda);
    m_pSendKolda = AddToPage(MovilW::NuevoTab(root, 170, 52, L"Enviar kolda", 150), E);
    click(m_pSendKolda, &CMailBuzonMovil::OnEnviarKolda);
    m_pChargeKolda = AddToPage(MovilW::NuevoTab(root, 170, 52, L"Cobrar kolda", 150), E);
    click(m_pChargeKolda, &CMailBuzonMovil::OnCobrarKolda);
    m_pQuantity = AddToPage(MovilW::NuevoBoton(root, 180, 52, L"Cantidad", 150, kSel, kSelDown, 50, 56, 72), E);
    click(m_pQuantity, &CMailBuzonMovil::OnCantidad);
    m_pFewerDays = AddToPage(MovilW::NuevoBoton(root, 64, 52, L"-", 260, kArrow, kArrowDown, 50, 56, 72), E);
    click(m_pFewerDays, &CMailBuzonMovil::OnDiasMenos);
    m_pMoreDays = AddToPage(MovilW::NuevoBoton(root, 64, 52, L"+", 260, kArrow, kArrowDown, 50, 56, 72), E);
    click(m_pMoreDays, &CMailBuzonMovil::OnDiasMas);
    m_pSend = AddToPage(MovilW::NuevoBoton(root, 240, 64, L"Enviar", 190, "qirna_crear_sig.png",
                                         "qirna_crear_sig_abajo.png", 255, 140, 20),
                      E);
    click(m_pSend, &CMailBuzonMovil::OnEnviar);
    m_pClear = AddToPage(MovilW::NuevoBoton(root, 200, 56, L"Limpiar", 170, kSel, kSelDown, 50, 56, 72), E);
    click(m_pClear, &CMailBuzonMovil::OnLimpiar);

    // The frame.
    m_pTitle = AddToPage(GuiTouchText(root, 600, 46, 260, kOrange, 0x04, L"Correo"), nullptr);
    m_pMailboxTab = AddToPage(MovilW::NuevoTab(root, 240, 56, L"Buzón", 170), nullptr);
    click(m_pMailboxTab, &CMailBuzonMovil::OnTabBuzon);
    m_pWriteTab = AddToPage(MovilW::NuevoTab(root, 240, 56, L"Escribir", 170), nullptr);
    click(m_pWriteTab, &CMailBuzonMovil::OnTabEscribir);
    m_pClose = AddToPage(MovilW::RoundCloseButton(root),
                      nullptr);
    click(m_pClose, &CMailBuzonMovil::OnCerrar);
    // Nothing built above is to be seen before Abrir, so the touch layout is hidden again at the
    // end.
    HideTouch();
}

// Resets the view and draws the first frame. When EnterBaseOnce refuses, the page, the marks and
// the remembered values stay as they are.
void CMailBuzonMovil::Abrir()
{
    if (!EnterBaseOnce())
        return;
    // Makes the first Actualizar take its page-switch branch even if the page equals the one shown
    // last time, so that the right widgets are shown.
    m_bIniciado = false;
    m_bRefrescar = true;
    m_iPagina = 0;
    m_vecMarcados.clear();
    m_bAusenteValido = false;
    // kNothing stands for "not shown yet", so the next comparison with a real value differs and
    // the text is written.
    m_uiDiasPrevio = m_uiCostoPrevio = m_iLargoPrevio = m_iModoKoldaPrevio = m_iCantidadPrevia = m_uiMontoPrevio =
        kNothing;
    m_strObjetoPrevio.clear();
    // Rows count as empty until RefrescarBuzon fills them, so RowOf rejects a click that comes
    // earlier.
    m_abFila.fill(false);
    // Fills the window at once instead of leaving old texts until the next frame.
    Actualizar(0.0f);
}

// Does nothing when the touch layout is not active, so repeated calls are harmless. The selector
// is closed first because it was opened with a pointer to this object.
void CMailBuzonMovil::Cerrar()
{
    if (!m_bEnBase)
        return;
    if (CMovilSelectorItems* selector = CMovilSelectorItems::Existing())
        selector->Cerrar();
    // Cleared here directly, so the flag does not depend on a focused input reporting its loss of
    // focus when the window closes.
    bm::SetTyping(0);
    ClearInputs();
    SalirBase();
}

void CMailBuzonMovil::ClearInputs()
{
    m_pRecipient->Clear();
    m_pBody->Clear();
}

// Mail requests and the read event carry this serial. Without an avatar mail system it is
// kNoMailbox, so callers need no null test of their own.
std::uint32_t CMailBuzonMovil::MailboxSerial() const
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    return mail ? mail->GetMailboxSerial() : CQelMailSystem::kNoMailbox;
}

void CMailBuzonMovil::Disponer()
{
    // Sets the base width and height read on the next line, so it has to come before any
    // placement.
    SizeBase(1300, 1000, 700, 640);
    const int W = m_iAnchoBase, H = m_iAltoBase;
    // The 72 is three gaps of 24: left, middle and right. At W = 1300 a column is 614 wide; the
    // right one starts at 662 and ends at 1276, 24 short of the edge.
    const int C = (W - 72) / 2;
    GuiPanelRect(m_pBackground, 0, 0, W, H);
    for (int i = 0; i < kRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Even rows go left and odd rows right, with each pair 112 lower. Row 3, for example, sits
        // at x = C + 48 and y = 146 + 112 = 258.
        const int x = i % 2 == 0 ? 24 : C + 48, y = 146 + 112 * (i / 2);
        // Departure [mailbox-touch-cards-fit-column]: a card is no wider than its column; at the full 614 the
        // left ones would run under the right ones on a narrow window.
        GuiButtonRect(m_apCard[k], x, y, std::min(614, C), 100);
        m_apSender[k]->SetPosition(x + 18, y + 8);
        m_apPreview[k]->SetPosition(x + 18, y + 54);
        // Measured from the column's right edge, so it moves with the width. The text is 190 wide
        // and ends at C - 100, which leaves 16 before the lock button at C - 84.
        m_apState[k]->SetPosition(x + C - 290, y + 10);
        m_apSubtracts[k]->SetPosition(x + C - 290, y + 56);
        m_apLock[k]->SetPosition(x + C - 84, y + 8);
        m_apCheck[k]->SetPosition(x + C - 84, y + 52);
    }
    m_pEmpty->SetPosition((W - 800) / 2, 266);
    m_pPageText->SetPosition(94, H - 78);
    m_pPrev->SetPosition(24, H - 88);
    m_pNext->SetPosition(240, H - 88);
    // At 1180 the away button ends at 656 + 220 = 876 and the delete button starts at 896, which
    // leaves 20 between them. Wider windows only increase that gap.
    if (W >= 1180) {
        m_pReload->SetPosition(424, H - 88);
        m_pAway->SetPosition(656, H - 88);
        m_pDelete->SetPosition(W - 284, H - 88);
    } else {
        // Departure [mailbox-touch-buttons-close-up]: on a narrower window the three buttons close up and
        // shrink, where the away button would run under "Borrar marcados".
        GuiButtonRect(m_pReload, 316, H - 88, 200, 56);
        GuiButtonRect(m_pAway, 528, H - 88, 200, 56);
        GuiButtonRect(m_pDelete, W - 264, H - 88, 240, 56);
    }

    // The left column ends at W - 448, 24 before the attachments panel at W - 424. Changing one
    // width means changing the other.
    GuiPanelRect(m_pRecipientBackground, 24, 188, W - 472, 64);
    GuiPanelRect(m_pBodyBackground, 24, 296, W - 472, H - 420);
    GuiPanelRect(m_pAttachments, W - 424, 146, 400, H - 258);
    m_pFrame->SetPosition(W - 408, 188);
    // CRectangle takes edges, not sizes, so the width is added to the left edge. The input lies 16
    // inside its background at each side: 40 to W - 464 within 24 to W - 448.
    m_pRecipient->SetPosition(CRectangle(40, 198, 40 + W - 504, 198 + 44));
    m_pBody->SetPosition(CRectangle(40, 308, 40 + W - 504, 308 + H - 444));
    // Centres the 64 pixel icon in the 84 pixel frame, 10 in from each side, so the two must move
    // together.
    GuiPanelRect(m_pItemIcon, W - 398, 198, 64, 64);
    m_pToLabel->SetPosition(28, 150);
    m_pMessage->SetPosition(28, 262);
    m_pLength->SetPosition(W - 648, 262);
    m_pAttachmentsTitle->SetPosition(W - 408, 152);
    m_pName1->SetPosition(W - 308, 188);
    m_pName2->SetPosition(W - 308, 220);
    m_pItemCount->SetPosition(W - 308, 254);
    m_pKolda->SetPosition(W - 408, 346);
    m_pAmount->SetPosition(W - 408, 492);
    m_pDays->SetPosition(W - 408, 552);
    m_pCost->SetPosition(28, H - 62);
    m_pChoose->SetPosition(W - 408, 282);
    m_pRemove->SetPosition(W - 198, 282);
    m_pSinKolda->SetPosition(W - 408, 380);
    m_pSendKolda->SetPosition(W - 254, 380);
    m_pChargeKolda->SetPosition(W - 408, 436);
    m_pQuantity->SetPosition(W - 228, 436);
    m_pFewerDays->SetPosition(W - 158, 548);
    m_pMoreDays->SetPosition(W - 88, 548);
    m_pSend->SetPosition(W - 264, H - 88);
    m_pClear->SetPosition(W - 480, H - 84);

    m_pTitle->SetPosition(28, 18);
    m_pMailboxTab->SetPosition(24, 80);
    m_pWriteTab->SetPosition(276, 80);
    m_pClose->SetPosition(W - 88, 8);
}

// The page is not stored here but read from the desktop window's tabs, so a tab change made by the
// desktop code is followed too. The kNoTab test keeps a window without a send tab from matching a
// selected index of the same value.
bool CMailBuzonMovil::Writing() const
{
    gui::CTabButton* tabs = m_pMailGui->Tabs();
    return tabs && m_pMailGui->SendTab() != CMailSystemGui::kNoTab &&
           tabs->GetSelectedButtonIndex() == m_pMailGui->SendTab();
}

// Runs the frame in a fixed order: keep the base state, find the page, switch widgets if it
// changed, then refresh only the visible page.
void CMailBuzonMovil::Actualizar(float dt)
{
    if (!m_bEnBase)
        return;
    MantenerBase();
    const bool writing = Writing();
    // Entered on the first frame after Abrir and on each change of page, not on every frame.
    if (!m_bIniciado || writing != m_bEscribirPrevio) {
        if (writing) {
            // Brings over a recipient already set in the desktop box, a name filled in by other
            // code for instance. An empty desktop box leaves the touch input alone.
            const wchar_t* to = m_pMailGui->TargetNameBox()->GetText();
            if (to && *to)
                m_pRecipient->SetText(to);
        } else if (m_bIniciado && m_bEnviado) {
            // The inputs are emptied only when the window returns to the mailbox after OnEnviar.
            // While the send page stays selected, the player keeps the written text.
            ClearInputs();
            m_bEnviado = false;
        }
        // The hidden page's inputs give up the keyboard, so that typing stops with them.
        if (!writing && m_bIniciado)
            if (gui::CGUIManager* guis = CQelPLGuiManager::GetInstance()->GetGuiManager())
                guis->SetFocus(nullptr);
        m_bEscribirPrevio = writing;
        m_bIniciado = true;
        m_bRefrescar = true;
        for (gui::CComponent* widget : m_vecBuzon)
            widget->Show(!writing);
        for (gui::CComponent* widget : m_vecEscribir)
            widget->Show(writing);
        // The loop above has just shown every widget of the writing page, this one included.
        // ActualizarEscribir shows it again only when there is a texture.
        m_pItemIcon->Show(false);
        // Values shown before belong to the other page's last visit.
        m_uiDiasPrevio = m_uiCostoPrevio = m_iLargoPrevio = m_iModoKoldaPrevio = m_iCantidadPrevia = m_uiMontoPrevio =
            kNothing;
        m_strObjetoPrevio.clear();
    }
    const std::uint32_t ability = m_pMailGui->Ability();
    bm::Mostrar(m_pMailboxTab, (ability & CMailSystemGui::kAbilityMailBox) != 0);
    bm::Mostrar(m_pWriteTab, (ability & CMailSystemGui::kAbilitySend) != 0);
    // The tab of the current page is disabled, so only the other one can be pressed.
    m_pMailboxTab->Enable(writing);
    m_pWriteTab->Enable(!writing);
    if (writing)
        ActualizarEscribir();
    else
        ActualizarBuzon(dt);
}

void CMailBuzonMovil::ActualizarBuzon(float dt)
{
    m_fTiempo += dt;
    // Lists again at once after an action that set m_bRefrescar, otherwise each time more than
    // kRefresh has passed. Both cases restart the clock.
    if (m_bRefrescar || m_fTiempo > kRefresh) {
        m_bRefrescar = false;
        m_fTiempo = 0.0f;
        RefrescarBuzon();
    }
    // Copies the state of the desktop reload button, which OnReload disables, so both layouts wait
    // for the same button to be enabled again.
    m_pReload->Enable(m_pMailGui->ReloadButton()->IsEnabled());
    const auto away = static_cast<std::uint8_t>(m_pMailGui->Away() ? 1 : 0);
    // Both 0 and 1 are real states, so a separate flag tells that nothing has been shown yet.
    if (!m_bAusenteValido || away != m_byAusentePrevio) {
        m_bAusenteValido = true;
        m_byAusentePrevio = away;
        GuiTouchButtonText(m_pAway, away ? L"Ausente: Sí" : L"Ausente: No", 160, 0x969696);
    }
}

void CMailBuzonMovil::RefrescarBuzon()
{
    using namespace bm;
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    // Leaves the rows as last shown; page count and buttons do not change either.
    if (!mail)
        return;
    const unsigned int n = mail->GetMailCount();
    m_uiCorreos = n;
    // Rounds up: kRows mails fill one page and kRows + 1 need two. An empty mailbox still counts
    // as one page, so the text reads "1 / 1".
    m_iPaginas = n == 0 ? 1 : static_cast<int>((n + kRows - 1) / kRows);
    // The mailbox may have shrunk since the last refresh, so a page that no longer exists falls
    // back to the last one. This must follow the new page count.
    m_iPagina = std::clamp(m_iPagina, 0, m_iPaginas - 1);
    for (int i = 0; i < kRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        sMAIL_PROFILE& m = m_aCorreo[k];
        // Empties the record first, so a failed GetMail does not leave the previous mail's data in
        // this row.
        m = sMAIL_PROFILE{};
        const auto position = static_cast<std::uint32_t>(m_iPagina * kRows + i);
        // A mail of type 0 is treated as no mail. The click handlers depend on this flag through
        // RowOf.
        m_abFila[k] = mail->GetMail(m, position, 1) && m.byMailType != 0;
        for (gui::CComponent* widget :
             std::initializer_list<gui::CComponent*>{m_apCard[k], m_apSender[k], m_apPreview[k], m_apState[k],
                                                     m_apSubtracts[k], m_apLock[k], m_apCheck[k]})
            Mostrar(widget, m_abFila[k]);
        if (!m_abFila[k])
            continue;
        m_apSender[k]->SetText(Units(m.wszFromName, kSenderMost).c_str());
        m_apSender[k]->SetTextColor(m.bIsRead ? kWhite : kUnreadColor, 0);
        m_apPreview[k]->SetText(MailMovilW::Linea(MailMovilW::TextoCorreo(m), kPreviewMost).c_str());
        // An attachment still to be taken: any type but 1 that is not accepted yet. OnCheck
        // refuses to mark a mail by the same test.
        const bool pendiente = m.byMailType != 1 && !m.bIsAccept;
        std::wstring estado = m.bIsRead ? L"" : L"NUEVO";
        // A read mail with an attachment shows "ADJUNTO" and an unread one "NUEVO + ADJUNTO"; a
        // read mail with nothing pending shows an empty text.
        if (pendiente)
            estado += estado.empty() ? L"ADJUNTO" : L" + ADJUNTO";
        m_apState[k]->SetText(estado.c_str());
        m_apState[k]->SetTextColor(pendiente ? kAttachmentColor : kOrange, 0);
        // A locked mail shows a fixed text in place of the time left, always in white.
        if (m.bIsLock) {
            m_apSubtracts[k]->SetText(DisplayText("DST_MAILSYSTEM_MAIL_EXPIRED_DAY_LOCK").c_str());
            m_apSubtracts[k]->SetTextColor(kWhite, 0);
        } else {
            const wchar_t* left = Logic_GetMailRemainTimeString(m.endTime);
            m_apSubtracts[k]->SetText(left ? left : L"");
            m_apSubtracts[k]->SetTextColor(Logic_IsMailRemainTimeOverDay(m.endTime) ? kWhite : kRed, 0);
        }
        GuiTouchButtonText(m_apLock[k], m.bIsLock ? L"Bloq." : L"Libre", 120, 0x969696);
        // Marks are kept by mail id and not by row, so they stay on the right mail when a refresh
        // moves it to another row.
        const bool marked = std::find(m_vecMarcados.begin(), m_vecMarcados.end(), m.mailID) != m_vecMarcados.end();
        GuiTouchButtonText(m_apCheck[k], marked ? L"[x]" : L"[ ]", 150, 0x969696);
    }
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%d / %d", m_iPagina + 1, m_iPaginas);
    m_pPageText->SetText(text);
    // With one page both arrows are off, which also covers the empty mailbox.
    m_pPrev->Enable(m_iPagina > 0);
    m_pNext->Enable(m_iPagina < m_iPaginas - 1);
    Mostrar(m_pEmpty, n == 0);
    m_pDelete->Enable(!m_vecMarcados.empty());
}

// Texts are rewritten only when their value differs from the remembered one, although this runs on
// each frame of the writing page.
void CMailBuzonMovil::ActualizarEscribir()
{
    using namespace bm;
    const auto length = static_cast<std::uint32_t>(m_pBody->GetLength());
    if (length != m_iLargoPrevio) {
        m_iLargoPrevio = length;
        wchar_t text[32];
        std::swprintf(text, std::size(text), L"(%d/%d)", static_cast<int>(length), kBodyMost);
        m_pLength->SetText(text);
    }
    CRegularSlotGui* slot = m_pMailGui->AttachSlot();
    // The attachment is the desktop page's: its slot's icon, name and count, as that page shows them.
    const std::uint32_t serial = m_pMailGui->AttachedItem();
    const bool item = serial != CMailSystemGui::kNoItem;
    // The texture stays null without an item or without a slot, and the icon is then hidden while
    // the name and count labels depend on the item alone.
    gui::CTexture* texture = item && slot ? slot->GetTexture() : nullptr;
    SetIcon(m_pItemIcon, texture, 64, 64);
    Mostrar(m_pItemIcon, texture != nullptr);
    for (gui::CComponent* widget :
         std::initializer_list<gui::CComponent*>{m_pRemove, m_pName1, m_pName2, m_pItemCount})
        Mostrar(widget, item);
    if (!item) {
        // Forgetting the name and count makes the next item write its labels, even when it is the
        // same item attached again.
        m_strObjetoPrevio.clear();
        m_iCantidadPrevia = kNothing;
        GuiTouchButtonText(m_pChoose, L"Elegir objeto", 150, 0x969696);
    } else {
        CQelSobItemAttr* attr = slot ? slot->GetSobItemAttr() : nullptr;
        // An attached item whose attributes are not available still gets a name line, taken from
        // the display strings.
        const std::wstring name =
            attr ? MovilW::NombreItem(attr) : DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM");
        if (name != m_strObjetoPrevio) {
            m_strObjetoPrevio = name;
            std::wstring line1, line2;
            MovilW::PartirNombre(name, line1, line2, 18);
            m_pName1->SetText(line1.c_str());
            m_pName2->SetText(line2.c_str());
        }
        const std::uint32_t count = slot ? slot->GetCount() : 0;
        if (count != m_iCantidadPrevia) {
            m_iCantidadPrevia = count;
            wchar_t text[48];
            std::swprintf(text, std::size(text), L"Cantidad: %d", static_cast<int>(count));
            m_pItemCount->SetText(text);
        }
        GuiTouchButtonText(m_pChoose, L"Cambiar objeto", 150, 0x969696);
    }
    // Gives 1 while the desktop's send button is down, 2 while its request button is down and 0
    // for neither. If both were down, send would win.
    const std::uint32_t modo = m_pMailGui->AttachSend()->IsDown() ? 1u : m_pMailGui->AttachReq()->IsDown() ? 2u : 0u;
    m_pSinKolda->Enable(modo != 0);
    m_pSendKolda->Enable(modo != 1);
    m_pChargeKolda->Enable(modo != 2);
    Mostrar(m_pAmount, modo != 0);
    Mostrar(m_pQuantity, modo != 0);
    // The amount is compared together with the mode, so a change of either one rewrites the text.
    if (modo != m_iModoKoldaPrevio || m_pMailGui->Kolda() != m_uiMontoPrevio) {
        m_iModoKoldaPrevio = modo;
        m_uiMontoPrevio = m_pMailGui->Kolda();
        m_pAmount->SetText(Logic_FormatKold(m_uiMontoPrevio).c_str());
    }
    if (m_pMailGui->Days() != m_uiDiasPrevio) {
        m_uiDiasPrevio = m_pMailGui->Days();
        wchar_t text[48];
        std::swprintf(text, std::size(text), L"Vence en %d días", static_cast<int>(m_uiDiasPrevio));
        m_pDays->SetText(text);
    }
    if (m_pMailGui->Fee() != m_uiCostoPrevio) {
        m_uiCostoPrevio = m_pMailGui->Fee();
        wchar_t text[64];
        std::swprintf(text, std::size(text), L"Costo del envío: %d kolda", static_cast<int>(m_uiCostoPrevio));
        m_pCost->SetText(text);
    }
}

// Returns -1 both for a button that is not in the array and for a row without mail, so a handler
// needs one test before it indexes m_aCorreo.
int CMailBuzonMovil::RowOf(gui::CComponent* pComponent, const std::array<gui::CButton*, kRows>& buttons) const
{
    const auto at = std::find(buttons.begin(), buttons.end(), pComponent);
    if (at == buttons.end())
        return -1;
    const auto i = static_cast<std::size_t>(at - buttons.begin());
    return m_abFila[i] ? static_cast<int>(i) : -1;
}

void CMailBuzonMovil::OnCard(gui::CComponent* pComponent)
{
    const int i = RowOf(pComponent, m_apCard);
    if (i < 0 || !CQelSLGlobal::FindAvatar())
        return;
    const sMAIL_PROFILE& m = m_aCorreo[static_cast<std::size_t>(i)];
    // A mail already read is opened by a local event, while an unread one first goes out as a read
    // request. Neither path changes m_aCorreo here.
    if (m.bIsRead)
        CQelSLEventGenerator::MailRead(MailboxSerial(), m.mailID, m.endTime);
    else if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailReadReq(MailboxSerial(), m.mailID);
}

void CMailBuzonMovil::OnLock(gui::CComponent* pComponent)
{
    const int i = RowOf(pComponent, m_apLock);
    if (i < 0 || !CQelSLGlobal::FindAvatar())
        return;
    const sMAIL_PROFILE& m = m_aCorreo[static_cast<std::size_t>(i)];
    // A mail that asks for kolda cannot be locked until it is accepted; the player is told so and
    // no request is sent.
    if ((m.byMailType == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ ||
         m.byMailType == CMailSystemMsg::MAIL_TYPE_KOLDA_REQ) &&
        !m.bIsAccept) {
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_MAIL_NOT_LOCK);
        return;
    }
    // Sends the opposite of the state last listed. The button's text changes only when a later
    // refresh reads the new state.
    if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailLockReq(MailboxSerial(), m.mailID, !m.bIsLock);
}

void CMailBuzonMovil::OnCheck(gui::CComponent* pComponent)
{
    const int i = RowOf(pComponent, m_apCheck);
    if (i < 0)
        return;
    const sMAIL_PROFILE& m = m_aCorreo[static_cast<std::size_t>(i)];
    const auto at = std::find(m_vecMarcados.begin(), m_vecMarcados.end(), m.mailID);
    // Unmarking comes before the two refusals, so a marked mail that was locked in the meantime
    // can still be unmarked.
    if (at != m_vecMarcados.end())
        m_vecMarcados.erase(at);
    else if (m.byMailType != 1 && !m.bIsAccept)
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_NEGATIVE_CHECK_ATTACH");
    else if (m.bIsLock)
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_NEGATIVE_CHECK_LOCK");
    else
        m_vecMarcados.push_back(m.mailID);
    m_bRefrescar = true;
}

void CMailBuzonMovil::OnPrev(gui::CComponent*)
{
    if (m_iPagina <= 0)
        return;
    --m_iPagina;
    // Changing page drops the marks, so mails that are out of sight are not deleted with the
    // visible ones.
    m_vecMarcados.clear();
    m_bRefrescar = true;
}

void CMailBuzonMovil::OnNext(gui::CComponent*)
{
    // m_iPaginas is at least 1 after a refresh, so with a single page this returns at once.
    if (m_iPagina >= m_iPaginas - 1)
        return;
    ++m_iPagina;
    m_vecMarcados.clear();
    m_bRefrescar = true;
}

void CMailBuzonMovil::OnReload(gui::CComponent*)
{
    if (!CQelSLGlobal::FindAvatar())
        return;
    // Disabling the desktop button also greys the touch one on its next update, which holds back
    // repeated requests.
    m_pMailGui->ReloadButton()->Enable(false);
    if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailReloadReq(MailboxSerial());
}

void CMailBuzonMovil::OnAusente(gui::CComponent*)
{
    // Only opens the question box for the opposite state. The button's text follows Away() once
    // that has changed.
    CMailSystemMsg::MsgBox(m_pMailGui->Away() ? CMailSystemMsg::BOX_AWAY_OFF : CMailSystemMsg::BOX_AWAY_ON);
}

void CMailBuzonMovil::OnBorrar(gui::CComponent*)
{
    if (!CQelSLGlobal::FindAvatar())
        return;
    if (m_vecMarcados.empty()) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_MSG_NOTFIND_SELECTED_MAIL");
        return;
    }
    // Capped at kRows before it is narrowed to a byte, so the count sent never exceeds one page of
    // mails.
    const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(m_vecMarcados.size(), kRows));
    if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailMultiDelReq(MailboxSerial(), count, m_vecMarcados.data());
    // Must follow the send call, which is given a pointer into this vector.
    m_vecMarcados.clear();
    m_bRefrescar = true;
}

void CMailBuzonMovil::OnTabBuzon(gui::CComponent*)
{
    // Page and away state are set before the tab is selected. The touch page itself changes in the
    // next Actualizar, when Writing sees the new tab.
    m_pMailGui->SetMailBoxPage(m_pMailGui->Page());
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    m_pMailGui->SetMailBoxAway(mail && mail->IsAway());
    m_pMailGui->SelectTab(static_cast<unsigned int>(m_pMailGui->MailBoxTab()));
}

void CMailBuzonMovil::OnTabEscribir(gui::CComponent*)
{
    m_pMailGui->TargetNameBox()->SetFocus();
    m_pMailGui->SelectTab(static_cast<unsigned int>(m_pMailGui->SendTab()));
}

void CMailBuzonMovil::OnCerrar(gui::CComponent*)
{
    // Closes the whole mail dialog by its id and not just the touch layout.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(CMailSystemGui::kDialogId);
}

void CMailBuzonMovil::OnGotFocus()
{
    bm::SetTyping(1);
}

void CMailBuzonMovil::OnLostFocus()
{
    bm::SetTyping(0);
}

void CMailBuzonMovil::OnElegir(gui::CComponent*)
{
    CMovilSelectorItems* selector = CMovilSelectorItems::Instancia();
    if (!selector)
        return;
    // The item already attached is left out of the choice. Passing this lets the selector report
    // the chosen one to ItemElegido.
    std::vector<std::uint32_t> excluded;
    if (m_pMailGui->AttachedItem() != CMailSystemGui::kNoItem)
        excluded.push_back(m_pMailGui->AttachedItem());
    selector->Abrir(this, CMovilSelectorItems::USE_MAIL_OR_SALE, std::move(excluded),
                    L"Elige el objeto que vas a adjuntar");
}

void CMailBuzonMovil::OnQuitarItem(gui::CComponent*)
{
    m_pMailGui->SetSendMailItem(CMailSystemGui::kNoItem, 0, 0, 0);
}

namespace cmailbuzonmovil_detail {
// Each change of mode sets the amount back to 0, both in the mail window and in the shared adjust
// info, so a sum entered for sending is not carried over to a request.
void SetKoldaMode(CMailSystemGui* gui, bool send, bool request)
{
    gui->SetSendMailKolda(send, request, 0);
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->GetAdjustKoldaInfo()->SetAdjustKolda(2, 0);
}
} // namespace cmailbuzonmovil_detail

void CMailBuzonMovil::OnSinKolda(gui::CComponent*)
{
    bm::SetKoldaMode(m_pMailGui, false, false);
}

void CMailBuzonMovil::OnEnviarKolda(gui::CComponent*)
{
    bm::SetKoldaMode(m_pMailGui, true, false);
}

void CMailBuzonMovil::OnCobrarKolda(gui::CComponent*)
{
    bm::SetKoldaMode(m_pMailGui, false, true);
}

void CMailBuzonMovil::OnCantidad(gui::CComponent*)
{
    const bool request = m_pMailGui->AttachReq()->IsDown();
    // An amount makes sense only in the send or request mode. ActualizarEscribir hides the button
    // in the third mode, and this test covers a click that still arrives.
    if (!m_pMailGui->AttachSend()->IsDown() && !request)
        return;
    CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_ATTACH_KOLDA, Logic_FormatKold(bm::kMaxKolda));
    // The popup is placed at the button's corner in screen coordinates, so it follows the window's
    // layout.
    const CRectangle at = m_pQuantity->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, request ? 1 : 0, CMailSystemGui::kKoldaPopup, at.left, at.top, bm::kMaxKolda,
                                      false);
}

void CMailBuzonMovil::OnDiasMenos(gui::CComponent*)
{
    // Together with OnDiasMas this keeps the days from 1 to 10: at 1 this does nothing, while
    // there 9 still becomes 10 and 10 stays.
    if (m_pMailGui->Days() > 1)
        m_pMailGui->SetSendMailDay(m_pMailGui->Days() - 1);
}

void CMailBuzonMovil::OnDiasMas(gui::CComponent*)
{
    if (m_pMailGui->Days() <= 9)
        m_pMailGui->SetSendMailDay(m_pMailGui->Days() + 1);
}

void CMailBuzonMovil::OnEnviar(gui::CComponent*)
{
    const wchar_t* to = m_pRecipient->GetText();
    const wchar_t* text = m_pBody->GetText();
    // The touch texts are copied to the desktop boxes because the desktop window does the sending.
    // A null text is written as empty, so no earlier content remains in the box.
    m_pMailGui->TargetNameBox()->SetText(to ? to : L"");
    m_pMailGui->ContentBox()->SetText(text ? text : L"");
    // Only notes that a send was tried. Actualizar uses it to empty the inputs on the way back to
    // the mailbox.
    m_bEnviado = true;
    m_pMailGui->OnClickedBtnSend(nullptr);
}

void CMailBuzonMovil::OnLimpiar(gui::CComponent*)
{
    // The desktop's send data and the touch inputs are separate copies, so both have to be
    // cleared.
    m_pMailGui->ClearSendMail();
    ClearInputs();
}

void CMailBuzonMovil::ItemElegido(std::uint32_t serial)
{
    // kNothing means that no item was chosen, and the present attachment stays.
    if (serial == kNothing)
        return;
    CQelSobManager* objects = CQelSobManager::GetInstance();
    // The object is looked up by serial and may be gone by now. Each step passes null on, so the
    // one test of attr below covers a missing manager, object or attribute.
    auto* item = objects ? dynamic_cast<CQelSobItem*>(objects->GetSobObject(serial)) : nullptr;
    auto* attr = item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
    if (!attr)
        return;
    // Detaches the previous item before the new one is set. This happens only once the new item is
    // known to exist, so a failed lookup leaves the old attachment in place.
    if (m_pMailGui->AttachedItem() != CMailSystemGui::kNoItem)
        m_pMailGui->SetSendMailItem(CMailSystemGui::kNoItem, 0, 0, 0);
    m_pMailGui->SetSendMailItem(serial, Logic_WhichBagHasItem(serial),
                                static_cast<std::uint8_t>(item->GetItemSlotIdx()), attr->m_byStackCount);
}
