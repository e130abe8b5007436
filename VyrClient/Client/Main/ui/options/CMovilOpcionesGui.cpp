#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/MovilEscala.h"
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "sound/QelSoundManager.h"

namespace cmovilopciones_detail {
constexpr unsigned int kAplicarFlags = 0x11110111;
constexpr unsigned int kNaranja = 0x32AAFF, kAzul = 0x82CDFF, kWhite = 0xFFFFFF;
constexpr unsigned int kTabActiva = 0xC8EBFF, kTabOtra = 0xDCCDC8, kSi = 0x64CDFF, kNo = 0xAA9B96;
constexpr const wchar_t* kPestanas[] = {L"Gr\u00E1ficos", L"Sonido", L"Juego", L"Chat"};
// Values 1 to 10 and the keys that hold them; kinds: 0 a range, 1 a flag, 2 the weather level.
struct SGrafico {
    int iValor;
    unsigned int uiClave;
    int iTipo;
    int iMax;
};
constexpr SGrafico kGraficos[] = {
    {1, 2006, 0, 3}, {2, 2007, 0, 3}, {3, 2010, 1, 1}, {4, 2011, 1, 1}, {5, 2014, 1, 1},
    {6, 2015, 0, 3}, {7, 2018, 1, 1}, {8, 2019, 1, 1}, {9, 2016, 2, 1}, {10, 2017, 0, 2},
};
constexpr unsigned int kChat[] = {7005, 7006, 7007, 7019, 7008, 7009, 7010, 7011};
// Volumes 12 to 15: their keys (the conversions are the desktop window's too).
struct SVolumen {
    unsigned int uiClave;
};
constexpr SVolumen kVolumenes[] = {{4000}, {4001}, {4002}, {4003}};

int Limitar(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}

CQelStorageManager* Almacen()
{
    return CQelStorageManager::GetInstance();
}

CQelStorageMTContainer* Tabla()
{
    return CQelStorageMTContainer::GetInstance();
}

// Every 56-pixel button but "Aplicar": no caption until its owner gives one.
gui::CButton* NuevoBoton(gui::CComponent* parent, int width, const char* image, const char* pressed, int fontSize)
{
    gui::CButton* button = GuiTouchButton(parent, width, 56, {image, 50, 56, 72, 235}, {pressed, 30, 34, 46, 240},
                                          {image, 40, 44, 58, 200}, {image, 60, 66, 84, 235});
    GuiTouchButtonText(button, L"", fontSize, 0x787878);
    return button;
}

void SonidoVivo(int master, int music, int effects, int ambient)
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    sound->SetMasterVolume(static_cast<float>(master) * 0.01f);
    vyr_shell_settings::SetMovieVolume(static_cast<float>(master) * 0.01f);
    for (int group : {3, 2, 11, 9, 1})
        sound->SetGroupVolume(group, static_cast<float>(music) * 0.005f);
    // The jingles end at the effects' volume.
    for (int group : {4, 5, 6, 7, 0, 1})
        sound->SetGroupVolume(group, static_cast<float>(effects) * 0.01f);
    sound->SetGroupVolume(8, static_cast<float>(ambient) * 0.01f);
}
} // namespace cmovilopciones_detail

const CMovilOpcionesGui::SFila CMovilOpcionesGui::k_aFilas[kFilas] = {
    {0, 0, L"Calidad gr\u00E1fica", TIPO_LISTA, 0, 3, 1, {L"Bajo", L"Medio", L"Alto", L"Personalizado"}},
    {0, 1, L"Distancia del terreno", TIPO_LISTA, 0, 3, 1, {L"Corta", L"Media", L"Larga", L"M\u00E1xima"}},
    {0, 2, L"Distancia de objetos", TIPO_LISTA, 0, 3, 1, {L"Corta", L"Media", L"Larga", L"M\u00E1xima"}},
    {0, 10, L"Calidad de texturas", TIPO_LISTA, 0, 2, 1, {L"Baja", L"Media", L"Alta"}},
    {0, 6, L"Detalle de efectos", TIPO_LISTA, 0, 3, 1, {L"M\u00EDnimo", L"Bajo", L"Medio", L"Alto"}},
    {0, 11, L"L\u00EDmite de FPS", TIPO_NUMERO, 30, 240, 10, {}},
    {0, 3, L"Sombras del terreno", TIPO_SINO, 0, 1, 1, {}},
    {0, 5, L"Sombras de personajes", TIPO_SINO, 0, 1, 1, {}},
    {0, 4, L"Efecto del agua", TIPO_SINO, 0, 1, 1, {}},
    {0, 7, L"Efecto HDR", TIPO_SINO, 0, 1, 1, {}},
    {0, 8, L"Contorno de personajes", TIPO_SINO, 0, 1, 1, {}},
    {0, 9, L"Efectos de clima", TIPO_SINO, 0, 1, 1, {}},
    {1, 12, L"Volumen general", TIPO_NUMERO, 0, 100, 10, {L"%"}},
    {1, 13, L"M\u00FAsica", TIPO_NUMERO, 0, 100, 10, {L"%"}},
    {1, 14, L"Efectos de sonido", TIPO_NUMERO, 0, 100, 10, {L"%"}},
    {1, 15, L"Sonido ambiente", TIPO_NUMERO, 0, 100, 10, {L"%"}},
    {2, 19, L"Bot\u00EDn autom\u00E1tico", TIPO_SINO, 0, 1, 1, {}},
    {2, 20, L"Contraataque autom\u00E1tico", TIPO_SINO, 0, 1, 1, {}},
    {2, 21, L"Poci\u00F3n autom\u00E1tica", TIPO_SINO, 0, 1, 1, {}},
    {2, 22, L"Usar poci\u00F3n con vida", TIPO_NUMERO, 5, 95, 5, {L"%"}},
    {2, 16, L"Mostrar gaugel", TIPO_SINO, 0, 1, 1, {}},
    {2, 17, L"Campo de visi\u00F3n", TIPO_NUMERO, 0, 30, 5, {}},
    {2, 18, L"Altura de c\u00E1mara", TIPO_NUMERO, 0, 20, 2, {}},
    {3, 23, L"Chat normal", TIPO_SINO, 0, 1, 1, {}},
    {3, 24, L"Susurros", TIPO_SINO, 0, 1, 1, {}},
    {3, 25, L"Grupo", TIPO_SINO, 0, 1, 1, {}},
    {3, 26, L"Buscar grupo", TIPO_SINO, 0, 1, 1, {}},
    {3, 27, L"Gremio", TIPO_SINO, 0, 1, 1, {}},
    {3, 28, L"Comercio", TIPO_SINO, 0, 1, 1, {}},
    {3, 29, L"Gritos", TIPO_SINO, 0, 1, 1, {}},
    {3, 30, L"Sistema", TIPO_SINO, 0, 1, 1, {}},
};

const int CMovilOpcionesGui::k_aiPreset[3][10] = {
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {2, 2, 1, 0, 1, 2, 0, 1, 0, 1},
    {3, 3, 1, 1, 1, 3, 1, 1, 1, 2},
};

CMovilOpcionesGui::CMovilOpcionesGui() : CTouchWindow("MovilOpcionesGui") {}

CMovilOpcionesGui::~CMovilOpcionesGui() = default;

bool CMovilOpcionesGui::Create()
{
    using namespace cmovilopciones_detail;
    if (!CreateRoot(0x7fff))
        return false;

    m_pAtenuar = GuiTouchPanel(m_pRoot, {nullptr, 0, 0, 0, 150}, 1600, 720);
    m_pVentana = GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 16, 28, 240}, 900, 696);
    for (gui::CPanel*& panel : m_apPanel)
        panel = GuiTouchPanel(m_pRoot, {"qirna_sel_tarjeta.png", 28, 32, 50, 200}, 420, 80);
    for (int i = 0; i < kPestanas; ++i) {
        m_apTab[i] = NuevoBoton(m_pRoot, 240, "qirna_pestana.png", "qirna_pestana_on.png", 190);
        m_aslotTab[i] = m_apTab[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickTab);
    }
    m_pMarca = GuiTouchPanel(m_pRoot, {"qirna_pestana_on.png", 110, 70, 14, 240}, 240, 56);
    for (int i = 0; i < kPestanas; ++i) {
        m_apTabText[i] = GuiTouchText(m_pRoot, 240, 32, 190, kWhite, 0x08);
        m_apTabText[i]->SetText(cmovilopciones_detail::kPestanas[i]);
    }
    m_pTitle = GuiTouchText(m_pRoot, 400, 44, 270, kNaranja, 0x04);
    m_pTitle->SetText(L"Opciones");
    for (int i = 0; i < kFilasVisibles; ++i) {
        m_apEtiqueta[i] = GuiTouchText(m_pRoot, 340, 64, 170, kWhite, 0x04 | 0x40);
        m_apIzq[i] = NuevoBoton(m_pRoot, 64, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 240);
        m_apIzq[i]->SetText(L"<");
        m_aslotIzq[i] = m_apIzq[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickIzq);
        m_apDer[i] = NuevoBoton(m_pRoot, 64, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 240);
        m_apDer[i]->SetText(L">");
        m_aslotDer[i] = m_apDer[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickDer);
        m_apSiNo[i] = NuevoBoton(m_pRoot, 200, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 190);
        m_aslotSiNo[i] = m_apSiNo[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickSiNo);
    }
    for (gui::CStaticBox*& box : m_apValor)
        box = GuiTouchText(m_pRoot, 200, 32, 190, kAzul, 0x08);
    m_pClose = NuevoBoton(m_pRoot, 200, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 170);
    m_pClose->SetText(L"Cerrar");
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickCerrar);
    m_pDefecto = NuevoBoton(m_pRoot, 200, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 170);
    m_pDefecto->SetText(L"Por defecto");
    m_slotDefecto = m_pDefecto->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickDefecto);
    m_pAplicar = GuiTouchButton(
        m_pRoot, 240, 64, {"qirna_crear_sig.png", 255, 140, 20, 255}, {"qirna_crear_sig_abajo.png", 200, 100, 10, 255},
        {"qirna_crear_sig_off.png", 110, 110, 110, 255}, {"qirna_crear_sig.png", 255, 175, 70, 255});
    GuiTouchButtonText(m_pAplicar, L"Aplicar", 210, 0xDCDCDC);
    m_slotAplicar = m_pAplicar->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickAplicar);
    m_pEstado = GuiTouchText(m_pRoot, 400, 30, 150, kNaranja, 0x04);

    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    Colocar(Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(false);
    return true;
}

void CMovilOpcionesGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    for (auto* slots : {&m_aslotIzq, &m_aslotDer, &m_aslotSiNo})
        for (gui::CSlot& slot : *slots)
            slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotTab)
        slot = gui::CSlot();
    m_slotClose = m_slotDefecto = m_slotAplicar = gui::CSlot();
    // The components are children of the page's root and go with it.
    DestroyComponents();
    m_pAtenuar = m_pVentana = m_pMarca = nullptr;
    m_apPanel.fill(nullptr);
    m_apTab.fill(nullptr);
    m_apIzq.fill(nullptr);
    m_apDer.fill(nullptr);
    m_apSiNo.fill(nullptr);
    m_apTabText.fill(nullptr);
    m_apEtiqueta.fill(nullptr);
    m_apValor.fill(nullptr);
    m_pTitle = m_pEstado = nullptr;
    m_pClose = m_pDefecto = m_pAplicar = nullptr;
    CQelPLGui::Destroy();
}

void CMovilOpcionesGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventResize || !msg.pData)
        return;
    const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
    Colocar(resize->iWidth, resize->iHeight);
}

void CMovilOpcionesGui::Abrir()
{
    if (EstaAbierta())
        return;
    for (int tab = 0; tab < kPestanas; ++tab)
        CargarPestana(tab);
    m_iPestana = 0;
    m_aiSucia.fill(0);
    m_pEstado->SetText(L"");
    Refrescar();
    Show(true);
    RaiseTop();
}

void CMovilOpcionesGui::Cerrar()
{
    if (!EstaAbierta())
        return;
    if (m_aiSucia[1])
        RestaurarSonido();
    Show(false);
}

void CMovilOpcionesGui::Colocar(int w, int h)
{
    m_iAncho = w;
    m_iAlto = h;
    m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    GuiPanelRect(m_pAtenuar, 0, 0, w, h);
    const int W = w < 1568 ? w - 48 : 1520;
    const int H = h < 733 ? h - 32 : 700;
    const int x0 = (w - W) / 2, y0 = (h - H) / 2;
    m_iX0 = x0;
    m_iY0 = y0;
    m_iAnchoVentana = W;
    m_iAltoVentana = H;
    GuiPanelRect(m_pVentana, x0, y0, W, H);
    m_pTitle->SetPosition(x0 + 28, y0 + 14);
    // The four tabs share what the window has when it is narrower than they are together.
    m_iPasoTab = std::min(252, (W - 36) / kPestanas);
    for (int i = 0; i < kPestanas; ++i) {
        GuiButtonRect(m_apTab[i], x0 + 24 + m_iPasoTab * i, y0 + 64, m_iPasoTab - 12, 56);
        m_apTabText[i]->SetPosition(
            CRectangle(x0 + 24 + m_iPasoTab * i, y0 + 76, x0 + 12 + m_iPasoTab * (i + 1), y0 + 108));
    }
    // Narrower than the layout is made for, a row has no room for its label beside its controls:
    // the label takes the row's top line across the column and the controls the line below.
    m_bFilasDobles = w < kTouchDesignWidth;
    const int C = (W - 72) / 2;
    m_iColumna = C;
    m_iFilaY = y0 + 136;
    m_iPaso = H - 236 < 444 ? 74 : (H - 236) / 6;
    for (int s = 0; s < kFilasVisibles; ++s) {
        const int m = s / 6 == 0 ? x0 : x0 + C + 24;
        const int y = m_iFilaY + (s % 6) * m_iPaso;
        const int e = m + C + 24;
        GuiPanelRect(m_apPanel[s], m + 24, y, C, 72);
        if (m_bFilasDobles) {
            m_apEtiqueta[s]->SetPosition(CRectangle(m + 42, y + 2, e - 16, y + 30));
            GuiButtonRect(m_apIzq[s], e - 352, y + 30, 64, 40);
            GuiButtonRect(m_apDer[s], e - 80, y + 30, 64, 40);
            GuiButtonRect(m_apSiNo[s], e - 284, y + 30, 200, 40);
            m_apValor[s]->SetPosition(e - 284, y + 34);
            continue;
        }
        // The whole height of the row, so that a label too long for one line takes two.
        m_apEtiqueta[s]->SetPosition(CRectangle(m + 42, y + 4, m + 42 + C - 380, y + 68));
        GuiButtonRect(m_apIzq[s], e - 352, y + 8, 64, 56);
        GuiButtonRect(m_apDer[s], e - 80, y + 8, 64, 56);
        GuiButtonRect(m_apSiNo[s], e - 284, y + 8, 200, 56);
        m_apValor[s]->SetPosition(e - 284, y + 20);
    }
    m_pClose->SetPosition(x0 + 24, y0 + H - 84);
    m_pDefecto->SetPosition(x0 + 240, y0 + H - 84);
    m_pAplicar->SetPosition(x0 + W - 264, y0 + H - 88);
    m_pEstado->SetPosition(x0 + 464, y0 + H - 68);
    if (EstaAbierta())
        Refrescar();
}

void CMovilOpcionesGui::Refrescar()
{
    using namespace cmovilopciones_detail;
    GuiPanelRect(m_pMarca, m_iX0 + 24 + m_iPasoTab * m_iPestana, m_iY0 + 64, m_iPasoTab - 12, 56);
    for (int i = 0; i < kPestanas; ++i)
        m_apTabText[i]->SetTextColor(i == m_iPestana ? kTabActiva : kTabOtra, 1);
    m_iNumVisibles = 0;
    for (int r = 0; r < kFilas && m_iNumVisibles < kFilasVisibles; ++r)
        if (k_aFilas[r].iPestana == m_iPestana)
            m_aiVisibles[m_iNumVisibles++] = r;
    for (int j = 0; j < kFilasVisibles; ++j) {
        const bool visible = j < m_iNumVisibles;
        m_apPanel[j]->Show(visible);
        m_apEtiqueta[j]->Show(visible);
        m_apValor[j]->Show(visible);
        if (!visible) {
            m_apIzq[j]->Show(false);
            m_apDer[j]->Show(false);
            m_apSiNo[j]->Show(false);
            continue;
        }
        const SFila& fila = k_aFilas[m_aiVisibles[j]];
        const int v = m_aiValores[fila.iValor];
        GuiTouchFitText(m_apEtiqueta[j], fila.pwszEtiqueta, 170);
        const bool sino = fila.eTipo == TIPO_SINO;
        m_apIzq[j]->Show(!sino);
        m_apDer[j]->Show(!sino);
        m_apSiNo[j]->Show(sino);
        if (sino) {
            m_apValor[j]->SetTextColor(v ? kSi : kNo, 0);
            m_apValor[j]->SetText(v ? L"S\u00ED" : L"No");
            continue;
        }
        m_apIzq[j]->Enable(fila.iMin < v);
        m_apDer[j]->Enable(v < fila.iMax);
        m_apValor[j]->SetTextColor(kAzul, 0);
        if (fila.eTipo == TIPO_NUMERO) {
            wchar_t text[32];
            std::swprintf(text, std::size(text), L"%d%ls", v, fila.apwszNombres[0] ? fila.apwszNombres[0] : L"");
            m_apValor[j]->SetText(text);
        } else {
            const int n = Limitar(v - fila.iMin, 0, fila.iMax - fila.iMin);
            m_apValor[j]->SetText(fila.apwszNombres[n]);
        }
    }
}

void CMovilOpcionesGui::CopiarPreset(int iPreset)
{
    std::copy(std::begin(k_aiPreset[iPreset]), std::end(k_aiPreset[iPreset]), m_aiValores.begin() + 1);
}

void CMovilOpcionesGui::CargarPestana(int iPestana)
{
    using namespace cmovilopciones_detail;
    CQelStorageManager* almacen = Almacen();
    switch (iPestana) {
    case 0: {
        const int preset = almacen->GetIntData(2005);
        if (preset > 2) {
            for (const SGrafico& g : kGraficos) {
                const int v = g.iTipo == 1   ? (almacen->GetBoolData(g.uiClave) ? 1 : 0)
                              : g.iTipo == 2 ? (almacen->GetIntData(g.uiClave) > 0 ? 1 : 0)
                                             : Logic_OptionControlOfStored(g.uiClave);
                m_aiValores[g.iValor] = v;
            }
            m_aiValores[0] = 3;
        } else {
            m_aiValores[0] = std::max(preset, 0);
            CopiarPreset(m_aiValores[0]);
        }
        m_aiValores[11] = Logic_OptionControlOfStored(2021);
        break;
    }
    case 1: SonidoDesdeAlmacen(); break;
    case 2: {
        m_aiValores[16] = almacen->GetBoolData(5002) ? 1 : 0;
        m_aiValores[17] = Logic_OptionControlOfStored(6006);
        m_aiValores[18] = Logic_OptionControlOfStored(6007);
        const SAutoBattleConfig& config = AutoBattle_Config();
        m_aiValores[19] = config.bAutoLoot ? 1 : 0;
        m_aiValores[20] = config.bContraataque ? 1 : 0;
        m_aiValores[21] = config.bAutoPocion ? 1 : 0;
        m_aiValores[22] = Limitar(config.iPocionVida, 5, 95);
        break;
    }
    case 3:
        for (int i = 0; i < 8; ++i)
            m_aiValores[23 + i] = almacen->GetBoolData(kChat[i]) ? 1 : 0;
        break;
    default: break;
    }
}

void CMovilOpcionesGui::SonidoDesdeAlmacen()
{
    using namespace cmovilopciones_detail;
    for (int i = 0; i < 4; ++i)
        m_aiValores[12 + i] = Logic_OptionControlOfStored(kVolumenes[i].uiClave);
}

void CMovilOpcionesGui::PorDefectoPestana(int iPestana)
{
    using namespace cmovilopciones_detail;
    CQelStorageMTContainer* tabla = Tabla();
    switch (iPestana) {
    case 0: {
        const int preset = tabla->GetDefaultInt(2005);
        m_aiValores[0] = Limitar(preset == -1 ? 1 : preset, 0, 3);
        if (m_aiValores[0] < 3)
            CopiarPreset(m_aiValores[0]);
        const int fps = tabla->GetDefaultInt(2021);
        m_aiValores[11] = Logic_OptionControlFromStored(2021, static_cast<float>(fps));
        break;
    }
    case 1:
        for (int i = 0; i < 4; ++i)
            m_aiValores[12 + i] =
                Logic_OptionControlFromStored(kVolumenes[i].uiClave, tabla->GetDefaultFloat(kVolumenes[i].uiClave));
        SonidoVivo(m_aiValores[12], m_aiValores[13], m_aiValores[14], m_aiValores[15]);
        break;
    case 2:
        m_aiValores[19] = m_aiValores[20] = m_aiValores[21] = 1;
        m_aiValores[22] = 40;
        m_aiValores[16] = tabla->GetDefaultBool(5002) ? 1 : 0;
        m_aiValores[17] = Logic_OptionControlFromStored(6006, tabla->GetDefaultFloat(6006));
        m_aiValores[18] = Logic_OptionControlFromStored(6007, tabla->GetDefaultFloat(6007));
        break;
    case 3:
        for (int i = 0; i < 8; ++i)
            m_aiValores[23 + i] = tabla->GetDefaultBool(kChat[i]) ? 1 : 0;
        break;
    default: break;
    }
}

void CMovilOpcionesGui::MarcarSucia(int iPestana)
{
    m_aiSucia[iPestana] = 1;
    m_pEstado->SetText(L"Cambios sin aplicar");
    Refrescar();
}

void CMovilOpcionesGui::Cambiar(int iRanura, int iDelta)
{
    if (iRanura < 0 || iRanura >= m_iNumVisibles)
        return;
    const SFila& fila = k_aFilas[m_aiVisibles[iRanura]];
    const int v = m_aiValores[fila.iValor];
    const int nuevo = fila.eTipo == TIPO_SINO
                          ? (v == 0 ? 1 : 0)
                          : cmovilopciones_detail::Limitar(v + iDelta * fila.iPaso, fila.iMin, fila.iMax);
    if (nuevo == v)
        return;
    m_aiValores[fila.iValor] = nuevo;
    if (fila.iValor == 0 && nuevo < 3)
        CopiarPreset(nuevo);
    else if (fila.iValor >= 1 && fila.iValor <= 10)
        m_aiValores[0] = 3;
    if (fila.iPestana == 1)
        cmovilopciones_detail::SonidoVivo(m_aiValores[12], m_aiValores[13], m_aiValores[14], m_aiValores[15]);
    MarcarSucia(fila.iPestana);
}

int CMovilOpcionesGui::RanuraDe(gui::CComponent* pComponent,
                                const std::array<gui::CButton*, kFilasVisibles>& botones) const
{
    const auto it = std::find(botones.begin(), botones.end(), pComponent);
    return it == botones.end() ? -1 : static_cast<int>(it - botones.begin());
}

void CMovilOpcionesGui::OnClickTab(gui::CComponent* pComponent)
{
    const auto it = std::find(m_apTab.begin(), m_apTab.end(), pComponent);
    if (it == m_apTab.end())
        return;
    m_iPestana = static_cast<int>(it - m_apTab.begin());
    Refrescar();
}

void CMovilOpcionesGui::OnClickIzq(gui::CComponent* pComponent)
{
    Cambiar(RanuraDe(pComponent, m_apIzq), -1);
}

void CMovilOpcionesGui::OnClickDer(gui::CComponent* pComponent)
{
    Cambiar(RanuraDe(pComponent, m_apDer), +1);
}

void CMovilOpcionesGui::OnClickSiNo(gui::CComponent* pComponent)
{
    Cambiar(RanuraDe(pComponent, m_apSiNo), +1);
}

void CMovilOpcionesGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

void CMovilOpcionesGui::OnClickDefecto(gui::CComponent*)
{
    PorDefectoPestana(m_iPestana);
    MarcarSucia(m_iPestana);
}

void CMovilOpcionesGui::OnClickAplicar(gui::CComponent*)
{
    AplicarTodo();
}

void CMovilOpcionesGui::AplicarTodo()
{
    bool aplicada = false;
    for (int tab = 0; tab < kPestanas; ++tab) {
        if (!m_aiSucia[tab])
            continue;
        switch (tab) {
        case 0: AplicarGraficos(); break;
        case 1: AplicarSonido(); break;
        case 2: AplicarJuego(); break;
        default: AplicarChat(); break;
        }
        m_aiSucia[tab] = 0;
        aplicada = true;
    }
    if (aplicada) {
        Logic_SaveGameOption();
        Logic_SaveSystemOption();
    }
    m_pEstado->SetText(L"Cambios aplicados");
    Refrescar();
}

void CMovilOpcionesGui::AplicarGraficos()
{
    using namespace cmovilopciones_detail;
    CQelStorageManager* almacen = Almacen();
    almacen->SetData(2005, m_aiValores[0]);
    for (const SGrafico& g : kGraficos) {
        if (g.iTipo == 1)
            almacen->SetData(g.uiClave, m_aiValores[g.iValor] != 0);
        else
            almacen->SetData(g.uiClave, m_aiValores[g.iValor]);
    }
    almacen->SetData(2021, m_aiValores[11]);
    // The display-mode share of the apply sets the frame-rate cap from the stored limit.
    almacen->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, kAplicarFlags);
}

void CMovilOpcionesGui::AplicarSonido()
{
    using namespace cmovilopciones_detail;
    SonidoVivo(m_aiValores[12], m_aiValores[13], m_aiValores[14], m_aiValores[15]);
    for (int i = 0; i < 4; ++i)
        Almacen()->SetData(kVolumenes[i].uiClave,
                           Logic_OptionStoredFromControl(kVolumenes[i].uiClave, m_aiValores[12 + i]));
}

void CMovilOpcionesGui::AplicarJuego()
{
    CQelStorageManager* almacen = cmovilopciones_detail::Almacen();
    almacen->SetData(5002, m_aiValores[16] != 0);
    CQelPLGlobal::m_bRenderGaugel = m_aiValores[16] != 0 ? 1 : 0;
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    if (camera)
        camera->SetFov(40.0f + static_cast<float>(m_aiValores[17]));
    almacen->SetData(6006, Logic_OptionStoredFromControl(6006, m_aiValores[17]));
    if (camera)
        camera->SetHeightRatioBonus(static_cast<float>(m_aiValores[18]));
    almacen->SetData(6007, Logic_OptionStoredFromControl(6007, m_aiValores[18]));
    const auto onOff = [](int v) { return std::wstring(v ? L" on" : L" off"); };
    AutoBattle_Command(L"loot" + onOff(m_aiValores[19]));
    AutoBattle_Command(L"contraataque" + onOff(m_aiValores[20]));
    AutoBattle_Command(L"pocion " + std::to_wstring(m_aiValores[22]));
    AutoBattle_Command(L"pocion" + onOff(m_aiValores[21]));
}

void CMovilOpcionesGui::AplicarChat()
{
    using namespace cmovilopciones_detail;
    for (int i = 0; i < 8; ++i)
        Almacen()->SetData(kChat[i], m_aiValores[23 + i] != 0);
    Almacen()->ApplyStorageType(eQEL_STORAGE_TYPE_CHAT, kAplicarFlags);
}

void CMovilOpcionesGui::RestaurarSonido()
{
    SonidoDesdeAlmacen();
    cmovilopciones_detail::SonidoVivo(m_aiValores[12], m_aiValores[13], m_aiValores[14], m_aiValores[15]);
}
