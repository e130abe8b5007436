// The touch item information window. The tooltip manager sends it the item
// requests no dialog owns; the inventory's "Info" sets a left limit first so
// the panel keeps to the screen left of the inventory.
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"

namespace cmovilinfoitem_detail {

struct SRanura {
    std::uint32_t mascara;
    int primera, segunda;
};
constexpr SRanura k_aRanuras[] = {
    {0x1, 0, -1},     {0x2, 1, -1},     {0x4, 2, -1},     {0x8, 3, -1},     {0x10, 4, -1},
    {0x20, 5, -1},    {0x40, 6, -1},    {0x80, 7, -1},    {0x300, 8, 9},    {0xC00, 10, 11},
    {0x1000, 12, -1}, {0x2000, 13, -1}, {0x4000, 14, -1}, {0x8000, 15, -1}, {0x10000, 16, -1},
};
constexpr int kFuentes[3][2] = {{150, 170}, {140, 155}, {120, 135}};
constexpr unsigned int kTexto = 0xFEFEFE, kEquipado = 0x4BDAFF;

RWS::CEventId* const kMensajes[] = {&g_EventSobItemDelete, &g_EventSobItemMove, &g_EventGameServerChangeOut,
                                    &g_EventResize};

CQelSobItem* Objeto(std::uint32_t serial)
{
    return serial == CMovilInfoItemGui::kNinguno ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

CQelSobItemAttr* Atributos(const CQelSobItem* item)
{
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

gui::CButton* NuevoCaptor(gui::CComponent* parent, const gui::CSurface& superficie)
{
    auto* boton =
        new gui::CButton(CRectangle(0, 0, 10, 10), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    boton->AddSurfaceUp(superficie);
    boton->AddSurfaceDown(superficie);
    boton->AddSurfaceFocus(superficie);
    boton->AddSurfaceDisabled(superficie);
    boton->SetTextDownCoordDiff(0, 0);
    return boton;
}

gui::CMDStaticBox* NuevaCaja(gui::CComponent* parent, int tamano0, int tamano1)
{
    auto* caja =
        new gui::CMDStaticBox(CRectangle(0, 0, 10, 10), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager());
    caja->AddFont("Default", tamano0, 0);
    caja->AddFont("Default", tamano1, 0);
    caja->SetMarginX(6);
    caja->SetMarginY(6);
    caja->SetInterval(6);
    caja->Enable(false);
    caja->Show(false);
    return caja;
}

// The looks stretch with the place: the panel's picture is drawn as wide and high as the layout makes it.
void BotonRect(gui::CButton* boton, int x, int y, int ancho, int alto)
{
    GuiButtonRect(boton, x, y, ancho, alto);
}

void PonerIcono(gui::CPanel* panel, gui::CTexture* textura)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, 96, 96);
    surface.m_pTexture = textura;
    panel->ClearSurface();
    panel->AddSurface(surface);
}

void Medir(const gui::CMDStaticBox* caja, int& w, int& h)
{
    w = caja ? caja->GetWidth() : 0;
    h = caja ? caja->GetHeight() : 0;
}

} // namespace cmovilinfoitem_detail

CMovilInfoItemGui::CMovilInfoItemGui() : CTouchWindow<CMovilInfoItemGui>("MovilInfoItemGui") {}

CMovilInfoItemGui::~CMovilInfoItemGui() = default;

gui::CComponent* CMovilInfoItemGui::GetPanel() const
{
    return m_pPanel;
}

bool CMovilInfoItemGui::Create()
{
    if (!CreateRoot(0x7FFF))
        return false;
    CrearComponentes();
    for (RWS::CEventId* id : cmovilinfoitem_detail::kMensajes)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

void CMovilInfoItemGui::CrearComponentes()
{
    using namespace cmovilinfoitem_detail;
    m_pBackground = NuevoCaptor(m_pRoot, GuiColor(0, 0, 0, 150, 3000, 2000));
    m_slotFondo = m_pBackground->SigClicked().Connect(this, &CMovilInfoItemGui::OnCerrar);
    m_pPanel = NuevoCaptor(m_pRoot, GuiTextura("qirna_panel_alto.png", 14, 18, 32, 240, 680, 660));
    m_pTitle = GuiTouchText(m_pRoot, 520, 46, 240, 0x32AAFF, 0x04, L"Información del objeto");
    m_pTitle->Enable(false);
    m_pMarcoIcono = GuiTouchPanel(m_pRoot, {nullptr, 20, 24, 40, 255}, 104, 104);
    m_pMarcoIcono->Enable(false);
    m_pIcono = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 96, 96);
    m_pIcono->Enable(false);
    m_pRanura = GuiTouchPanel(m_pRoot, {"qirna_ranura.png", 255, 150, 30, 200}, 104, 104);
    m_pRanura->Enable(false);
    for (int i = 0; i < kNiveles; ++i) {
        m_apCaja[i] = NuevaCaja(m_pRoot, kFuentes[i][0], kFuentes[i][1]);
        m_apComparacion[i] = NuevaCaja(m_pRoot, kFuentes[i][0], kFuentes[i][1]);
    }
    m_pClose = MovilW::NuevoBoton(m_pRoot, 64, 56, L"X", 260, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png",
                                  160, 60, 40);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilInfoItemGui::OnCerrar);
}

void CMovilInfoItemGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : cmovilinfoitem_detail::kMensajes)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_slotFondo = m_slotClose = gui::CSlot();
    if (m_pIcono)
        cmovilinfoitem_detail::PonerIcono(m_pIcono, nullptr);
    SoltarTextura();
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pBackground = m_pPanel = m_pClose = nullptr;
    m_pIcono = m_pMarcoIcono = m_pRanura = nullptr;
    m_pTitle = nullptr;
    m_apCaja = {};
    m_apComparacion = {};
}

void CMovilInfoItemGui::HandleEvents(RWS::CMsg& msg)
{
    if (!m_bAbierta)
        return;
    if (msg.Id == g_EventResize)
        Construir();
    else
        Cerrar();
}

bool CMovilInfoItemGui::ShowItemState(IVyrInfoWindow* pWindow, int iState, void* pData)
{
    auto* info = dynamic_cast<CInfoWindowGui*>(pWindow);
    switch (iState) {
    case CInfoWndManager::INFOWND_STATE_ITEM: Mostrar(info, static_cast<CQelSobItem*>(pData)); return true;
    case CInfoWndManager::INFOWND_STATE_ITEM_DATA:
        if (pData) {
            sITEM_PROFILE perfil = Vyr_ItemDataToProfile(static_cast<const std::uint8_t*>(pData));
            MostrarPerfil(info, &perfil);
        }
        return true;
    case CInfoWndManager::INFOWND_STATE_PROFILE_ITEM:
        MostrarPerfil(info, static_cast<sITEM_PROFILE*>(pData));
        return true;
    case CInfoWndManager::INFOWND_STATE_TABLE_ITEM: MostrarTabla(info, static_cast<sITEM_TBLDAT*>(pData)); return true;
    case CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM: MostrarSinIdentificar(info); return true;
    default: return false;
    }
}

void CMovilInfoItemGui::Abrir()
{
    m_bAbierta = true;
    Construir();
    Show(true);
    RaiseTop();
}

void CMovilInfoItemGui::Mostrar(CInfoWindowGui* pInfo, CQelSobItem* pItem)
{
    CQelSobItemAttr* attr = cmovilinfoitem_detail::Atributos(pItem);
    if (!pInfo || !pItem)
        return;
    m_pInfo = pInfo;
    m_uiSerial = pItem->GetSerialID();
    m_iModo = attr && attr->IsNeedToIdentify() ? 4 : 1;
    Abrir();
}

void CMovilInfoItemGui::MostrarPerfil(CInfoWindowGui* pInfo, sITEM_PROFILE* pPerfil)
{
    if (!pInfo || !pPerfil)
        return;
    const bool sinIdentificar = pPerfil->bNeedToIdentify != 0;
    if (!sinIdentificar && !Logic_GetItemDataFromTable(pPerfil->tblidx))
        return;
    m_pInfo = pInfo;
    m_sPerfil = *pPerfil;
    m_iModo = sinIdentificar ? 4 : 2;
    Abrir();
}

void CMovilInfoItemGui::MostrarTabla(CInfoWindowGui* pInfo, sITEM_TBLDAT* pTabla)
{
    if (!pInfo || !pTabla)
        return;
    m_pInfo = pInfo;
    m_pTabla = pTabla;
    m_iModo = 3;
    Abrir();
}

void CMovilInfoItemGui::MostrarSinIdentificar(CInfoWindowGui* pInfo)
{
    if (!pInfo)
        return;
    m_pInfo = pInfo;
    m_iModo = 4;
    Abrir();
}

void CMovilInfoItemGui::SoltarTextura()
{
    if (m_pTextura) {
        Logic_DeleteTexture(m_pTextura);
        m_pTextura = nullptr;
    }
}

void CMovilInfoItemGui::Cerrar()
{
    m_iLimiteIzq = 0;
    m_iModo = 0;
    m_bAbierta = false;
    m_uiSerial = m_uiEquipado = kNinguno;
    m_pTabla = nullptr;
    Show(false);
    if (m_pIcono)
        cmovilinfoitem_detail::PonerIcono(m_pIcono, nullptr);
    SoltarTextura();
    for (int i = 0; i < kNiveles; ++i) {
        if (m_apCaja[i])
            m_apCaja[i]->Clear();
        if (m_apComparacion[i])
            m_apComparacion[i]->Clear();
    }
}

void CMovilInfoItemGui::OnCerrar(gui::CComponent*)
{
    Cerrar();
}

CQelSobItem* CMovilInfoItemGui::BuscarEquipado(const sITEM_TBLDAT* pTabla, std::uint32_t uiExcluido)
{
    using namespace cmovilinfoitem_detail;
    CQelInventory* inventario = Avatar_Inventory();
    if (!pTabla || pTabla->byEquip_Type > 6 || !inventario)
        return nullptr;
    const SRanura* fila = nullptr;
    for (const SRanura& r : k_aRanuras)
        if (r.mascara & pTabla->dwEquip_Slot_Type_Bit_Flag) {
            fila = &r;
            break;
        }
    if (!fila)
        return nullptr;
    CQelSobItem* primero = nullptr;
    if (fila->primera != -1) {
        const std::uint32_t serial = inventario->GetEquipItem(fila->primera);
        if (serial == uiExcluido)
            return nullptr;
        primero = Objeto(serial);
    }
    if (fila->segunda != -1) {
        const std::uint32_t serial = inventario->GetEquipItem(fila->segunda);
        if (serial == uiExcluido)
            return nullptr;
        return primero ? primero : Objeto(serial);
    }
    return primero;
}

void CMovilInfoItemGui::Rellenar(int iNivel)
{
    using namespace cmovilinfoitem_detail;
    gui::CMDStaticBox* caja = m_apCaja[iNivel];
    caja->Clear();
    switch (m_iModo) {
    case 1:
        if (CQelSobItemAttr* a = Atributos(Objeto(m_uiSerial)); a && a->GetItemTbl())
            m_pInfo->SetItemInfo(caja, nullptr, a, 0);
        break;
    case 2:
        if (sITEM_TBLDAT* record = Logic_GetItemDataFromTable(m_sPerfil.tblidx))
            m_pInfo->SetProfileItemInfo(caja, record, &m_sPerfil, 0);
        break;
    case 3:
        if (m_pTabla)
            m_pInfo->SetTableItemInfo(caja, m_pTabla, 0);
        break;
    case 4:
        CInfoWindowGui::AddKeyLine(caja, "Name", "DST_ITEM_UNIDENTIFIED", 1, 0x04, kTexto);
        caja->SetBlankLine(5);
        CInfoWindowGui::AddKeyLine(caja, "Text", "DST_ITEM_IDENTIFY_MUST_IDENTIFY", 0, 0x04, kTexto);
        CInfoWindowGui::AddFormatLine(caja, "identifycost", "DST_ITEM_IDENTIFY_COST", {100}, {}, 0, 0x04, kTexto);
        caja->DrawItem();
        return;
    default: break;
    }
    gui::CMDStaticBox* comparacion = m_apComparacion[iNivel];
    comparacion->Clear();
    CQelSobItemAttr* puesto = Atributos(Objeto(m_uiEquipado));
    if (puesto && !puesto->IsNeedToIdentify() && puesto->GetItemTbl()) {
        CInfoWindowGui::AddKeyLine(comparacion, "EquippedItem", "DST_ITEM_ALREADY_EQUIPPED", 0, 0, kEquipado);
        m_pInfo->SetItemInfo(comparacion, nullptr, puesto, 0);
    }
}

void CMovilInfoItemGui::Construir()
{
    using namespace cmovilinfoitem_detail;
    if (!m_pRoot || !m_pInfo)
        return;
    const int W = Vyr_ClientWidth(), H = Vyr_ClientHeight();
    const int A = m_iLimiteIzq > 0 ? m_iLimiteIzq : W;
    m_pRoot->SetPosition(CRectangle(0, 0, A, H));
    BotonRect(m_pBackground, 0, 0, W, H);
    m_pBackground->Show(m_iLimiteIzq < 1);
    m_uiEquipado = kNinguno;
    PonerIcono(m_pIcono, nullptr);
    SoltarTextura();
    gui::CTexture* icono = nullptr;
    sITEM_TBLDAT* record = m_iModo == 3   ? m_pTabla
                           : m_iModo == 2 ? Logic_GetItemDataFromTable(m_sPerfil.tblidx)
                                          : nullptr;
    if (record) {
        if (CQelSobItem* puesto = BuscarEquipado(record, kNinguno))
            m_uiEquipado = puesto->GetSerialID();
        m_pTextura = Logic_CreateTexture(record->szIcon_Name, TEXTTYPE_ICON);
        icono = m_pTextura;
    } else if (m_iModo == 1) {
        CQelSobItem* item = Objeto(m_uiSerial);
        CQelSobItemAttr* a = Atributos(item);
        if (a && a->GetItemTbl()) {
            if (CQelSobItem* puesto = BuscarEquipado(a->GetItemTbl(), m_uiSerial))
                m_uiEquipado = puesto->GetSerialID();
            if (CQelSobIcon* icon = item->GetIcon())
                icono = icon->GetImage();
        }
    }
    PonerIcono(m_pIcono, icono);
    m_pIcono->Show(icono != nullptr);

    const bool C = m_uiEquipado != kNinguno;
    const int maxH = H - 134;
    int maxW = A - 32;
    int lw = 0, lh = 0, rw = 0, rh = 0;
    int nivel = 2;
    bool apilado = false, hallado = false, reintento = false;
    for (int pasada = 0; pasada < 2 && !hallado; ++pasada) {
        for (int n = 0; n < kNiveles && !hallado; ++n) {
            Rellenar(n);
            Medir(m_apCaja[n], lw, lh);
            rw = rh = 0;
            if (C)
                Medir(m_apComparacion[n], rw, rh);
            if (std::max(lh, rh) <= maxH && lw + (C ? rw + 20 : 0) + 172 <= maxW) {
                nivel = n;
                apilado = false;
                hallado = true;
            } else if (C && lh + rh + 20 <= maxH && std::max(lw, rw) + 172 <= maxW) {
                nivel = n;
                apilado = true;
                hallado = true;
            } else if (n < kNiveles - 1) {
                m_apCaja[n]->Clear();
                m_apComparacion[n]->Clear();
            }
        }
        if (!hallado && m_iLimiteIzq > 0 && !reintento) {
            for (int n = 0; n < kNiveles; ++n) {
                m_apCaja[n]->Clear();
                m_apComparacion[n]->Clear();
            }
            maxW = W - 300;
            reintento = true;
            continue;
        }
        if (!hallado) {
            nivel = 2;
            apilado = C && std::max(lw, rw) + 172 <= maxW;
            hallado = true;
        }
    }
    m_iNivel = nivel;
    m_bApilado = apilado;
    for (int n = 0; n < kNiveles; ++n) {
        m_apCaja[n]->Show(n == nivel);
        m_apComparacion[n]->Show(n == nivel && C);
    }
    int ph = std::max(apilado ? lh + rh + 20 : std::max(lh, rh), 104) + 110;
    ph = std::min(ph, H - 24);
    int pw = (apilado ? std::max(lw, rw) : lw + (C ? rw + 20 : 0)) + 172;
    pw = std::min(std::max(pw, 560), maxW);
    int D;
    if (m_iLimiteIzq <= 0) {
        D = (W - pw) / 2;
    } else {
        D = pw > m_iLimiteIzq - 32 ? 16 : (m_iLimiteIzq - pw - 16) / 2 + 16;
        if (D + pw + 16 > m_iLimiteIzq)
            m_pRoot->SetPosition(CRectangle(0, 0, D + pw + 16, H));
    }
    const int E = (H - ph) / 2;
    BotonRect(m_pPanel, D, E, pw, ph);
    // The title ends before the close button.
    m_pTitle->SetPosition(CRectangle(D + 24, E + 18, D + pw - 88, E + 64));
    GuiTouchFitLine(m_pTitle, L"Informaci\u00F3n del objeto", 240);
    BotonRect(m_pClose, D + pw - 80, E + 14, 64, 56);
    m_pMarcoIcono->SetPosition(CRectangle(D + 24, E + 86, D + 128, E + 190));
    m_pRanura->SetPosition(CRectangle(D + 24, E + 86, D + 128, E + 190));
    m_pIcono->SetPosition(CRectangle(D + 28, E + 90, D + 124, E + 186));
    m_apCaja[nivel]->SetPosition(D + 148, E + 86);
    if (C)
        m_apComparacion[nivel]->SetPosition(apilado ? D + 148 : D + 148 + lw + 20, apilado ? E + 86 + lh + 20 : E + 86);
}
