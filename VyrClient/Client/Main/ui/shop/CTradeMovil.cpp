// CTradeMovil: the touch trade window over the trade cart. Texts change only
// when what they show does; every request goes through the cart, which holds
// counts and money to what the avatar has.
#include "VyrClient/Client/Main/ui/shop/CTradeMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <cwchar>

namespace ctrademovil_detail {
constexpr unsigned int kWhite = 0xFFFFFF, kNaranja = 0x32AAFF, kGris = 0xC8B8B4, kCeleste = 0x82CDFF, kVerde = 0x82EB78,
                       kPlaceholder = 0xBEBEBE, kAvisoColor = 0x788CFF;
constexpr const wchar_t* kPista = L"Los dos deben aceptar para completar el intercambio.";
constexpr const char* kSel = "qirna_sel_boton2.png";
constexpr const char* kSelAbajo = "qirna_sel_boton2_abajo.png";
constexpr const char* kSig = "qirna_crear_sig.png";
constexpr const char* kSigAbajo = "qirna_crear_sig_abajo.png";
constexpr int kCelda = 84, kPaso = 96, kIcono = 64;
constexpr std::uint32_t kNada = 0xFFFFFFFF;

CQelSobItem* Item(std::uint32_t handle)
{
    return handle == kNada ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
}

CQelSobItemAttr* Attr(std::uint32_t handle)
{
    CQelSobItem* item = Item(handle);
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

void PonerIcono(gui::CPanel* panel, gui::CTexture* texture)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, kIcono, kIcono);
    surface.m_pTexture = texture;
    panel->ClearSurface();
    panel->AddSurface(surface);
}

std::wstring NombreDeTabla(const sITEM_TBLDAT* record, bool unidentified)
{
    if (!record || unidentified)
        return DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM");
    const wchar_t* name = Logic_GetItemName(record->tblidx);
    return name ? name : L"";
}
} // namespace ctrademovil_detail

namespace ctm = ctrademovil_detail;

CTradeMovil::CTradeMovil(CTradeCart* cart) : m_pCart(cart) {}

CTradeMovil::~CTradeMovil()
{
    m_vecSlots.clear();
    for (gui::CTexture*& texture : m_apTexturaSuya)
        if (texture) {
            Logic_DeleteTexture(texture);
            texture = nullptr;
        }
}

void CTradeMovil::Crear()
{
    using namespace ctm;
    gui::CComponent* root = m_pCart->GetRoot();
    CapturarPc(m_pCart, dynamic_cast<gui::CDialog*>(root));
    if (!root)
        return;
    const auto poner = [this](auto* widget) {
        m_vecMovil.push_back(widget);
        return widget;
    };
    const auto clic = [this](gui::CButton* b, void (CTradeMovil::*f)(gui::CComponent*)) {
        m_vecSlots.push_back(b->SigClicked().Connect(this, f));
    };
    m_pBackground = poner(GuiTouchPanel(root, {"qirna_panel_ancho.png", 20, 24, 40, 235}, 1000, 700));
    m_pBackground->Enable(true);
    for (gui::CPanel*& column : m_apColumna)
        column = poner(GuiTouchPanel(root, {nullptr, 0, 0, 0, 120}, 100, 100));
    const SGuiTouchLook ranura{"qirna_ranura.png", 60, 64, 90, 220};
    for (std::size_t k = 0; k < m_apCell.size(); ++k) {
        m_apCell[k] = poner(GuiTouchButton(root, kCelda, kCelda, ranura, ranura, ranura, ranura));
        clic(m_apCell[k], &CTradeMovil::OnCelda);
    }
    m_pSeleccion = poner(GuiTouchPanel(root, {"qirna_ranura_on.png", 255, 150, 30, 200}, kCelda, kCelda));
    for (std::size_t k = 0; k < m_apIcon.size(); ++k)
        m_apIcon[k] = poner(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, kIcono, kIcono));
    for (std::size_t k = 0; k < m_apCount.size(); ++k)
        m_apCount[k] = poner(GuiTouchText(root, 60, 26, 150, kWhite, 0x04));
    m_pTitle = poner(GuiTouchText(root, 700, 46, 260, kNaranja, 0x04));
    m_pAviso = poner(GuiTouchText(root, 900, 28, 140, kGris, 0x04, kPista));
    for (std::size_t lado = 0; lado < 2; ++lado) {
        m_apCabecera[lado] = poner(GuiTouchText(root, 260, 36, 200, kNaranja, 0x04));
        m_apAcepta[lado] = poner(GuiTouchText(root, 180, 34, 190, kGris, 0x10));
        m_apKoldaTexto[lado] = poner(GuiTouchText(root, 80, 30, 160, kWhite, 0x04, L"Kolda"));
        m_apMonto[lado] = poner(GuiTouchText(root, 200, 40, 230, kCeleste, 0x04));
        m_apNombre1[lado] = poner(GuiTouchText(root, 250, 30, 165, kWhite, 0x04));
        m_apNombre2[lado] = poner(GuiTouchText(root, 250, 30, 165, kWhite, 0x04));
        m_apCantidad[lado] = poner(GuiTouchText(root, 200, 28, 150, kCeleste, 0x04));
        m_apElige[lado] = poner(GuiTouchText(root, 300, 30, 150, kPlaceholder, 0x04, L"Toca un objeto"));
        m_apInfo[lado] = poner(MovilW::NuevoBoton(root, 100, 48, L"Info", 160, kSel, kSelAbajo, 50, 56, 72));
        clic(m_apInfo[lado], &CTradeMovil::OnInfo);
    }
    m_pClose = poner(MovilW::NuevoBoton(root, 72, 72, L"X", 260, "qirna_boton_redondo.png",
                                        "qirna_boton_redondo_abajo.png", 160, 60, 40));
    clic(m_pClose, &CTradeMovil::OnCancelar);
    m_pCancel = poner(MovilW::NuevoBoton(root, 220, 60, L"Cancelar", 180, kSel, kSelAbajo, 110, 40, 40));
    clic(m_pCancel, &CTradeMovil::OnCancelar);
    m_pAceptar = poner(MovilW::NuevoBoton(root, 240, 60, L"Aceptar", 190, kSig, kSigAbajo, 255, 140, 20));
    clic(m_pAceptar, &CTradeMovil::OnAceptar);
    m_pAgregar = poner(MovilW::NuevoBoton(root, 260, 60, L"Agregar objeto", 180, kSig, kSigAbajo, 255, 140, 20));
    clic(m_pAgregar, &CTradeMovil::OnAgregar);
    m_pKolda = poner(MovilW::NuevoBoton(root, 120, 48, L"Kolda", 160, kSel, kSelAbajo, 50, 56, 72));
    clic(m_pKolda, &CTradeMovil::OnKolda);
    m_pQuitar = poner(MovilW::NuevoBoton(root, 100, 48, L"Quitar", 160, kSel, kSelAbajo, 110, 40, 40));
    clic(m_pQuitar, &CTradeMovil::OnQuitar);
    m_pMenos = poner(MovilW::NuevoBoton(root, 60, 48, L"-1", 170, kSel, kSelAbajo, 50, 56, 72));
    clic(m_pMenos, &CTradeMovil::OnMenos);
    m_pMas = poner(MovilW::NuevoBoton(root, 60, 48, L"+1", 170, kSel, kSelAbajo, 50, 56, 72));
    clic(m_pMas, &CTradeMovil::OnMas);
    m_strAceptar = L"Aceptar";
    HideTouch();
}

void CTradeMovil::Entrar()
{
    if (m_bEnBase || !m_pDialogoPc)
        return;
    EntrarBase();
    m_pSeleccion->Show(false);
    for (gui::CPanel* icon : m_apIcon)
        icon->Show(false);
    m_iLado = kNinguno;
    m_iCelda = 0;
    m_fAviso = 0.0f;
    m_astrNombre = {};
    m_aiCantidadDetalle = {-1, -1};
    m_aiCuenta.fill(-1);
    m_iKoldaMia = m_iKoldaSuya = -1;
    m_bAceptasLlenas = false;
    m_pAviso->SetText(ctm::kPista);
    m_pAviso->SetTextColor(ctm::kGris, 0);
    std::wstring partner;
    if (CQelSob* other = CQelSobManager::Find(m_pCart->GetTargetSerial()))
        if (const wchar_t* name = Logic_GetName(other))
            partner = name;
    m_pTitle->SetText((L"Intercambio con " + partner).c_str());
    m_apCabecera[kMio]->SetText(L"Tu oferta");
    m_apCabecera[kSuyo]->SetText(partner.empty() ? L"Oferta del otro" : partner.c_str());
    Actualizar(0.0f);
}

void CTradeMovil::Salir()
{
    if (!m_bEnBase)
        return;
    if (CMovilSelectorItems* selector = CMovilSelectorItems::Existing())
        if (selector->m_pElegidor == this)
            selector->Cerrar();
    SalirBase();
}

void CTradeMovil::Disponer()
{
    SizeBase(1300, 1000, 700, 640);
    const int W = m_iAnchoBase, H = m_iAltoBase;
    const int C = (W - 72) / 2;
    GuiPanelRect(m_pBackground, 0, 0, W, H);
    m_pTitle->SetPosition(28, 16);
    m_pClose->SetPosition(W - 88, 8);
    for (int lado = 0; lado < 2; ++lado) {
        const auto s = static_cast<std::size_t>(lado);
        const int x = lado == kMio ? 24 : C + 48;
        GuiPanelRect(m_apColumna[s], x, 84, C, H - 188);
        m_apCabecera[s]->SetPosition(x + 16, 92);
        m_apAcepta[s]->SetPosition(x + C - 196, 94);
        for (int i = 0; i < kCells; ++i) {
            const std::size_t k = Indice(lado, i);
            const int cx = x + 16 + ctm::kPaso * (i % 4), cy = 136 + ctm::kPaso * (i / 4);
            m_apCell[k]->SetPosition(cx, cy);
            GuiPanelRect(m_apIcon[k], cx + 10, cy + 10, ctm::kIcono, ctm::kIcono);
            m_apCount[k]->SetPosition(cx + 2, cy + 56);
        }
        // A wide column has the detail beside its cells; a narrow one under them.
        const bool beside = C >= 408 + 250;
        const int dx = beside ? x + 408 : x + 16, dy = beside ? 136 : 428;
        m_apElige[s]->SetPosition(dx, dy + 12);
        m_apNombre1[s]->SetPosition(dx, dy);
        m_apNombre2[s]->SetPosition(dx, dy + 30);
        m_apCantidad[s]->SetPosition(dx, dy + 62);
        m_apInfo[s]->SetPosition(beside ? dx : x + C - 116, beside ? dy + 100 : dy);
        m_apKoldaTexto[s]->SetPosition(x + 16, H - 158);
        m_apMonto[s]->SetPosition(x + 100, H - 164);
        if (lado == kMio) {
            const int by = beside ? dy + 156 : dy + 54;
            m_pMenos->SetPosition(beside ? dx : x + 236, by);
            m_pMas->SetPosition(beside ? dx + 68 : x + 304, by);
            m_pQuitar->SetPosition(beside ? dx + 136 : x + C - 116, by);
            m_pKolda->SetPosition(x + C - 136, H - 160);
        }
    }
    m_pAgregar->SetPosition(24, H - 98);
    m_pCancel->SetPosition(W - 504, H - 98);
    m_pAceptar->SetPosition(W - 264, H - 98);
    m_pAviso->SetPosition(28, H - 34);
}

bool CTradeMovil::Ocupada(int lado, int i) const
{
    if (i < 0 || i >= kCells)
        return false;
    if (lado == kMio)
        return i < m_pCart->GetPartnerFreeSlots() && m_pCart->GiveSlot(i).hItem != CTradeCart::kNone &&
               m_pCart->GiveSlot(i).byCount > 0;
    if (lado == kSuyo)
        return m_pCart->TakeSlot(i).hItem != CTradeCart::kNone && m_pCart->TakeSlot(i).byCount > 0;
    return false;
}

gui::CTexture* CTradeMovil::TexturaDe(int lado, int i)
{
    if (lado == kMio) {
        CQelSobItem* item = ctm::Item(m_pCart->GiveSlot(i).hItem);
        CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
        return icon ? icon->GetImage() : nullptr;
    }
    const auto k = static_cast<std::size_t>(i);
    const CTradeCart::sTakeSlot& take = m_pCart->TakeSlot(i);
    const std::uint32_t tblidx = take.hItem == CTradeCart::kNone ? CTradeCart::kNone : take.uiTblidx;
    if (tblidx != m_auiTblidxIcono[k] || (!m_apTexturaSuya[k] && tblidx != CTradeCart::kNone)) {
        if (m_apTexturaSuya[k])
            Logic_DeleteTexture(m_apTexturaSuya[k]);
        m_apTexturaSuya[k] = nullptr;
        m_auiTblidxIcono[k] = tblidx;
        if (const sITEM_TBLDAT* record = tblidx == CTradeCart::kNone ? nullptr : Logic_GetItemDataFromTable(tblidx))
            m_apTexturaSuya[k] = Logic_CreateTexture(record->szIcon_Name, TEXTTYPE_ICON);
    }
    return take.hItem == CTradeCart::kNone ? nullptr : m_apTexturaSuya[k];
}

void CTradeMovil::PonerAviso(const wchar_t* text, unsigned int color)
{
    m_pAviso->SetText(text);
    m_pAviso->SetTextColor(color, 0);
}

void CTradeMovil::Actualizar(float dt)
{
    using namespace ctm;
    if (!m_bEnBase)
        return;
    MantenerBase();
    if (m_fAviso > 0.0f) {
        m_fAviso -= dt;
        if (m_fAviso <= 0.0f) {
            m_fAviso = 0.0f;
            PonerAviso(kPista, kGris);
        }
    }
    if (m_iLado != kNinguno && !Ocupada(m_iLado, m_iCelda))
        m_iLado = kNinguno;
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < kCells; ++i) {
            const std::size_t k = Indice(lado, i);
            gui::CTexture* texture = TexturaDe(lado, i);
            if (texture)
                PonerIcono(m_apIcon[k], texture);
            MovilW::ShowIf(m_apIcon[k], texture != nullptr);
            // The avatar's cells past the partner's free bag space take nothing.
            const bool marcada = lado == kMio && i >= m_pCart->GetPartnerFreeSlots();
            MovilW::Clickable(m_apCell[k], !marcada);
            const int count = lado == kMio ? m_pCart->GiveSlot(i).byCount : m_pCart->TakeSlot(i).byCount;
            const bool shown = !marcada && count >= 2;
            if (shown && count != m_aiCuenta[k])
                m_apCount[k]->SetText(std::to_wstring(count).c_str());
            m_aiCuenta[k] = shown ? count : -1;
            MovilW::ShowIf(m_apCount[k], shown);
        }
    if (m_iLado == kNinguno) {
        MovilW::ShowIf(m_pSeleccion, false);
    } else {
        const CRectangle cell = m_apCell[Indice(m_iLado, m_iCelda)]->GetPosition();
        GuiPanelRect(m_pSeleccion, cell.left, cell.top, kCelda, kCelda);
        MovilW::ShowIf(m_pSeleccion, true);
    }
    for (int lado = 0; lado < 2; ++lado) {
        const auto s = static_cast<std::size_t>(lado);
        const bool elegido = m_iLado == lado;
        MovilW::ShowIf(m_apElige[s], !elegido);
        for (gui::CComponent* c :
             {static_cast<gui::CComponent*>(m_apNombre1[s]), static_cast<gui::CComponent*>(m_apNombre2[s]),
              static_cast<gui::CComponent*>(m_apCantidad[s]), static_cast<gui::CComponent*>(m_apInfo[s])})
            MovilW::ShowIf(c, elegido);
        if (elegido)
            ActualizarDetalle(lado);
    }
    const bool mio = m_iLado == kMio;
    MovilW::ShowIf(m_pQuitar, mio);
    bool apilable = false;
    if (mio)
        if (CQelSobItemAttr* attr = Attr(m_pCart->GiveSlot(m_iCelda).hItem))
            if (const sITEM_TBLDAT* record = attr->GetItemTbl())
                apilable = record->byMax_Stack > 1;
    MovilW::ShowIf(m_pMenos, apilable);
    MovilW::ShowIf(m_pMas, apilable);

    const std::int64_t mine = m_pCart->GetGiveKolda(), theirs = m_pCart->GetTakeKolda();
    if (mine != m_iKoldaMia) {
        m_iKoldaMia = mine;
        m_apMonto[kMio]->SetText(Logic_FormatKold(static_cast<unsigned int>(mine)).c_str());
    }
    if (theirs != m_iKoldaSuya) {
        m_iKoldaSuya = theirs;
        m_apMonto[kSuyo]->SetText(Logic_FormatKold(static_cast<unsigned int>(theirs)).c_str());
    }
    const bool acceptedMine = m_pCart->IsGiveLocked(), acceptedTheirs = m_pCart->IsTakeLocked();
    if (!m_bAceptasLlenas || acceptedMine != m_bAceptoMio) {
        m_bAceptoMio = acceptedMine;
        m_apAcepta[kMio]->SetText(acceptedMine ? L"Aceptaste" : L"Sin aceptar");
        m_apAcepta[kMio]->SetTextColor(acceptedMine ? kVerde : kGris, 0);
        m_strAceptar = acceptedMine ? L"Retirar" : L"Aceptar";
        GuiTouchButtonText(m_pAceptar, m_strAceptar.c_str(), 190, 0x969696);
    }
    if (!m_bAceptasLlenas || acceptedTheirs != m_bAceptoSuyo) {
        m_bAceptoSuyo = acceptedTheirs;
        m_apAcepta[kSuyo]->SetText(acceptedTheirs ? L"Aceptó" : L"Pensando...");
        m_apAcepta[kSuyo]->SetTextColor(acceptedTheirs ? kVerde : kGris, 0);
    }
    m_bAceptasLlenas = true;
}

void CTradeMovil::ActualizarDetalle(int lado)
{
    const auto s = static_cast<std::size_t>(lado);
    std::wstring name;
    int count = 0;
    if (lado == kMio) {
        const CTradeCart::sGiveSlot& give = m_pCart->GiveSlot(m_iCelda);
        name = MovilW::NombreItem(ctm::Attr(give.hItem));
        count = give.byCount;
    } else {
        const CTradeCart::sTakeSlot& take = m_pCart->TakeSlot(m_iCelda);
        name = ctm::NombreDeTabla(Logic_GetItemDataFromTable(take.uiTblidx), take.bUnidentified);
        count = take.byCount;
    }
    if (name != m_astrNombre[s]) {
        m_astrNombre[s] = name;
        std::wstring first, second;
        MovilW::PartirNombre(name, first, second, 14);
        m_apNombre1[s]->SetText(first.c_str());
        m_apNombre2[s]->SetText(second.c_str());
    }
    if (count != m_aiCantidadDetalle[s]) {
        m_aiCantidadDetalle[s] = count;
        wchar_t text[32];
        std::swprintf(text, std::size(text), L"Cantidad: %d", count);
        m_apCantidad[s]->SetText(text);
    }
}

void CTradeMovil::OnCelda(gui::CComponent* pComponent)
{
    const auto at = std::find(m_apCell.begin(), m_apCell.end(), pComponent);
    if (at == m_apCell.end())
        return;
    const auto k = static_cast<int>(at - m_apCell.begin());
    const int lado = k / kCells, i = k % kCells;
    if (!Ocupada(lado, i)) {
        m_iLado = kNinguno;
        return;
    }
    m_iLado = lado;
    m_iCelda = i;
    m_astrNombre[static_cast<std::size_t>(lado)].clear();
    m_aiCantidadDetalle[static_cast<std::size_t>(lado)] = -1;
}

void CTradeMovil::OnInfo(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || m_iLado == kNinguno || !Ocupada(m_iLado, m_iCelda))
        return;
    if (m_iLado == kMio) {
        CQelSobItem* item = ctm::Item(m_pCart->GiveSlot(m_iCelda).hItem);
        CQelSobItemAttr* attr = ctm::Attr(m_pCart->GiveSlot(m_iCelda).hItem);
        if (attr && attr->IsNeedToIdentify())
            info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 0, 0, nullptr,
                                 CTradeCart::kTradeDialog);
        else if (item)
            info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_ITEM, 0, 0, item, CTradeCart::kTradeDialog);
        return;
    }
    const CTradeCart::sTakeSlot& take = m_pCart->TakeSlot(m_iCelda);
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(take.uiTblidx);
    if (take.bUnidentified || !record)
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 0, 0, nullptr,
                             CTradeCart::kTradeDialog);
    else
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, 0, 0, record, CTradeCart::kTradeDialog);
}

void CTradeMovil::OnAgregar(gui::CComponent*)
{
    CMovilSelectorItems* selector = CMovilSelectorItems::Instancia();
    if (!selector)
        return;
    std::vector<std::uint32_t> offered;
    for (int i = 0; i < kCells; ++i)
        if (m_pCart->GiveSlot(i).hItem != CTradeCart::kNone)
            offered.push_back(m_pCart->GiveSlot(i).hItem);
    selector->Abrir(this, 0, std::move(offered), L"Elige un objeto para ofrecer");
}

void CTradeMovil::ItemElegido(std::uint32_t serial)
{
    CQelSobItemAttr* attr = ctm::Attr(serial);
    if (!attr)
        return;
    if (!Logic_IsCanUserTradeItem(attr)) {
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_TRADE", 0);
        return;
    }
    const int room = std::min(m_pCart->GetPartnerFreeSlots(), kCells);
    bool free = false;
    for (int i = 0; i < room; ++i) {
        if (m_pCart->GiveSlot(i).hItem == serial)
            return;
        free = free || m_pCart->GiveSlot(i).hItem == CTradeCart::kNone;
    }
    if (!free) {
        PonerAviso(L"La bolsa del otro jugador no tiene más espacio.", ctm::kAvisoColor);
        m_fAviso = kAvisoSegundos;
        return;
    }
    m_pCart->OfferItem(serial, attr->m_byStackCount);
}

void CTradeMovil::OnQuitar(gui::CComponent*)
{
    if (m_iLado == kMio && Ocupada(kMio, m_iCelda))
        m_pCart->WithdrawItem(m_iCelda);
}

void CTradeMovil::OnMenos(gui::CComponent*)
{
    if (m_iLado != kMio || !Ocupada(kMio, m_iCelda))
        return;
    const std::uint8_t count = m_pCart->GiveSlot(m_iCelda).byCount;
    if (count <= 1)
        m_pCart->WithdrawItem(m_iCelda);
    else
        m_pCart->ChangeCount(m_iCelda, static_cast<std::uint8_t>(count - 1));
}

void CTradeMovil::OnMas(gui::CComponent*)
{
    if (m_iLado != kMio || !Ocupada(kMio, m_iCelda))
        return;
    const std::uint8_t count = m_pCart->GiveSlot(m_iCelda).byCount;
    if (count < 0xFF)
        m_pCart->ChangeCount(m_iCelda, static_cast<std::uint8_t>(count + 1));
}

std::uint32_t CTradeMovil::KoldaMaxima()
{
    // The money shown leaves the standing offer out.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return Logic_GetKolda() - static_cast<std::uint32_t>(global ? global->GetAdjustKoldaInfo()->GetAdjustKolda(0) : 0);
}

void CTradeMovil::OnKolda(gui::CComponent*)
{
    const CRectangle at = m_pKolda->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, 0xFFFFFFFF, kKoldaPopup, at.left, at.top, KoldaMaxima(), true);
}

void CTradeMovil::OnAceptar(gui::CComponent*)
{
    m_pCart->ClickedSellButton();
}

void CTradeMovil::OnCancelar(gui::CComponent*)
{
    m_pCart->ClickedCloseButton();
}
