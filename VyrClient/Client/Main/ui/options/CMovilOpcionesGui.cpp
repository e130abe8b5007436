/*
 * Shows the game's options as four tabs of rows on a touch screen and writes them back when the
 * player applies them. A fixed table ties each row to a tab, a kind of control, a range and an
 * index into m_aiValues, the working copy that the rows show and the buttons change. Abrir fills
 * that copy from the storage and the auto-battle settings, Refrescar draws the current tab from
 * it, and a click goes through Cambiar, which marks the tab dirty. AplicarTodo sends the dirty
 * tabs to the storage and the running game, then saves. Sound differs: it is heard while being
 * edited, so closing without applying has to put the stored volumes back.
 */
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/TouchScale.h"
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
constexpr unsigned int kApplyFlags = 0x11110111;
constexpr unsigned int kOrange = 0x32AAFF, kBlue = 0x82CDFF, kWhite = 0xFFFFFF;
constexpr unsigned int kTabActive = 0xC8EBFF, kTabOther = 0xDCCDC8, kSi = 0x64CDFF, kNo = 0xAA9B96;
constexpr const wchar_t* kTabs[] = {L"Gr\u00E1ficos", L"Sonido", L"Juego", L"Chat"};
// Values 1 to 10 and the keys that hold them; kinds: 0 a range, 1 a flag, 2 the weather level.
struct SGraphic {
    int iValue;
    unsigned int uiClave;
    // The kind decides the storage type: a flag is read and written as a bool, the other two are
    // written as an int, and only a range is read through Logic_OptionControlOfStored.
    int iTipo;
    int iMax;
};
constexpr SGraphic kGraphics[] = {
    {1, 2006, 0, 3}, {2, 2007, 0, 3}, {3, 2010, 1, 1}, {4, 2011, 1, 1}, {5, 2014, 1, 1},
    {6, 2015, 0, 3}, {7, 2018, 1, 1}, {8, 2019, 1, 1}, {9, 2016, 2, 1}, {10, 2017, 0, 2},
};
// Position is meaning here: entry i holds the key of value 23 + i, so the order must follow the
// chat rows' values. Key 7019 stands fourth because it belongs to value 26.
constexpr unsigned int kChat[] = {7005, 7006, 7007, 7019, 7008, 7009, 7010, 7011};
// Volumes 12 to 15: their keys (the conversions are the desktop window's too).
struct SVolume {
    unsigned int uiClave;
};
// Entry i belongs to value 12 + i, and the four values go to SonidoVivo in this same order:
// master, music, effects, ambient.
constexpr SVolume kVolumes[] = {{4000}, {4001}, {4002}, {4003}};

int Limit(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}

// A stored volume, field of view or camera height as its row's number: rounded to the nearest, where the
// desktop sliders drop the fraction, so a stored 0.256 reads 26 here.
int RowOfStored(unsigned int key, float stored)
{
    const SVyrOptionControl* control = Logic_OptionControl(key);
    if (!control)
        return static_cast<int>(stored);
    const float scaled = stored * control->fToControl + 0.5f;
    // Written as a negated comparison so that a NaN, which compares false, also lands on the
    // minimum. Both limits are tested before the cast, since converting a float that does not fit
    // an int is undefined.
    if (!(scaled > static_cast<float>(control->iMin)))
        return control->iMin;
    if (scaled >= static_cast<float>(control->iMax))
        return control->iMax;
    return static_cast<int>(scaled);
}

int RowOfStorage(unsigned int key)
{
    return RowOfStored(key, CQelStorageManager::GetInstance()->GetFloatData(key));
}

CQelStorageManager* Storage()
{
    return CQelStorageManager::GetInstance();
}

CQelStorageMTContainer* Table()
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

// Takes rows from 0 to 100 and sets the running sound only; nothing is stored here, so it can be
// called on each edit and again to undo one.
void SonidoVivo(int master, int music, int effects, int ambient)
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    sound->SetMasterVolume(static_cast<float>(master) * 0.01f);
    vyr_shell_settings::SetMovieVolume(static_cast<float>(master) * 0.01f);
    // Music is scaled by half of what the other volumes get: row 100 gives 0.5, row 40 gives 0.2.
    // Group 1 is in this list and in the effects' list below, so the two loops cannot change
    // places without changing its volume.
    for (int group : {3, 2, 11, 9, 1})
        sound->SetGroupVolume(group, static_cast<float>(music) * 0.005f);
    // The jingles end at the effects' volume.
    for (int group : {4, 5, 6, 7, 0, 1})
        sound->SetGroupVolume(group, static_cast<float>(effects) * 0.01f);
    sound->SetGroupVolume(8, static_cast<float>(ambient) * 0.01f);
}
} // namespace cmovilopciones_detail

// Order within a tab is the order on the screen: the first six rows fill the left column, the next
// six the right, and the graphics tab already uses twelve. The second number is the index into
// m_aiValues and is independent of the position, so rows can be moved without touching the load
// and apply code. In a number row the first name is the unit put after the value.
const CMovilOpcionesGui::SFila CMovilOpcionesGui::k_aFilas[kRows] = {
    {0, 0, L"Calidad gr\u00E1fica", TYPE_LIST, 0, 3, 1, {L"Bajo", L"Medio", L"Alto", L"Personalizado"}},
    {0, 1, L"Distancia del terreno", TYPE_LIST, 0, 3, 1, {L"Corta", L"Media", L"Larga", L"M\u00E1xima"}},
    {0, 2, L"Distancia de objetos", TYPE_LIST, 0, 3, 1, {L"Corta", L"Media", L"Larga", L"M\u00E1xima"}},
    {0, 10, L"Calidad de texturas", TYPE_LIST, 0, 2, 1, {L"Baja", L"Media", L"Alta"}},
    {0, 6, L"Detalle de efectos", TYPE_LIST, 0, 3, 1, {L"M\u00EDnimo", L"Bajo", L"Medio", L"Alto"}},
    {0, 11, L"L\u00EDmite de FPS", TYPE_NUMBER, 30, 240, 10, {}},
    {0, 3, L"Sombras del terreno", TYPE_YES_NO, 0, 1, 1, {}},
    {0, 5, L"Sombras de personajes", TYPE_YES_NO, 0, 1, 1, {}},
    {0, 4, L"Efecto del agua", TYPE_YES_NO, 0, 1, 1, {}},
    {0, 7, L"Efecto HDR", TYPE_YES_NO, 0, 1, 1, {}},
    {0, 8, L"Contorno de personajes", TYPE_YES_NO, 0, 1, 1, {}},
    {0, 9, L"Efectos de clima", TYPE_YES_NO, 0, 1, 1, {}},
    {1, 12, L"Volumen general", TYPE_NUMBER, 0, 100, 10, {L"%"}},
    {1, 13, L"M\u00FAsica", TYPE_NUMBER, 0, 100, 10, {L"%"}},
    {1, 14, L"Efectos de sonido", TYPE_NUMBER, 0, 100, 10, {L"%"}},
    {1, 15, L"Sonido ambiente", TYPE_NUMBER, 0, 100, 10, {L"%"}},
    {2, 19, L"Bot\u00EDn autom\u00E1tico", TYPE_YES_NO, 0, 1, 1, {}},
    {2, 20, L"Contraataque autom\u00E1tico", TYPE_YES_NO, 0, 1, 1, {}},
    {2, 21, L"Poci\u00F3n autom\u00E1tica", TYPE_YES_NO, 0, 1, 1, {}},
    {2, 22, L"Usar poci\u00F3n con vida", TYPE_NUMBER, 5, 95, 5, {L"%"}},
    {2, 16, L"Mostrar gaugel", TYPE_YES_NO, 0, 1, 1, {}},
    {2, 17, L"Campo de visi\u00F3n", TYPE_NUMBER, 0, 30, 5, {}},
    {2, 18, L"Altura de c\u00E1mara", TYPE_NUMBER, 0, 20, 2, {}},
    {3, 23, L"Chat normal", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 24, L"Susurros", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 25, L"Grupo", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 26, L"Buscar grupo", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 27, L"Gremio", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 28, L"Comercio", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 29, L"Gritos", TYPE_YES_NO, 0, 1, 1, {}},
    {3, 30, L"Sistema", TYPE_YES_NO, 0, 1, 1, {}},
};

// One line for each of the qualities 0 to 2; column i is value i + 1. The last column is therefore
// value 10, the textures, which go 0, 1, 2. Quality 3, the custom one, has no line and must not be
// used as an index.
const int CMovilOpcionesGui::k_aiPreset[3][10] = {
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {2, 2, 1, 0, 1, 2, 0, 1, 0, 1},
    {3, 3, 1, 1, 1, 3, 1, 1, 1, 2},
};

CMovilOpcionesGui::CMovilOpcionesGui() : CTouchWindow("MovilOpcionesGui") {}

CMovilOpcionesGui::~CMovilOpcionesGui() = default;

// Builds the components once under the root, then places them and leaves the window hidden. If the
// root cannot be made it returns before any component or event link exists.
bool CMovilOpcionesGui::Create()
{
    using namespace cmovilopciones_detail;
    if (!CreateRoot(0x7fff))
        return false;

    m_pDim = GuiTouchPanel(m_pRoot, {nullptr, 0, 0, 0, 150}, 1600, 720);
    m_pWindow = GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 16, 28, 240}, 900, 696);
    for (gui::CPanel*& panel : m_apPanel)
        panel = GuiTouchPanel(m_pRoot, {"qirna_sel_tarjeta.png", 28, 32, 50, 200}, 420, 80);
    for (int i = 0; i < kTabs; ++i) {
        // The tab buttons stay without a caption; their names are separate texts, which lets
        // Refrescar recolour the active one.
        m_apTab[i] = NuevoBoton(m_pRoot, 240, "qirna_pestana.png", "qirna_pestana_on.png", 190);
        m_aslotTab[i] = m_apTab[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickTab);
    }
    m_pMark = GuiTouchPanel(m_pRoot, {"qirna_pestana_on.png", 110, 70, 14, 240}, 240, 56);
    for (int i = 0; i < kTabs; ++i) {
        m_apTabText[i] = GuiTouchText(m_pRoot, 240, 32, 190, kWhite, 0x08);
        // The qualified name is needed: inside a member function plain kTabs is the class's count,
        // which hides the array of captions.
        m_apTabText[i]->SetText(cmovilopciones_detail::kTabs[i]);
    }
    m_pTitle = GuiTouchText(m_pRoot, 400, 44, 270, kOrange, 0x04);
    m_pTitle->SetText(L"Opciones");
    for (int i = 0; i < kVisibleRows; ++i) {
        m_apLabel[i] = GuiTouchText(m_pRoot, 340, 64, 170, kWhite, 0x04 | 0x40);
        m_apLeft[i] = NuevoBoton(m_pRoot, 64, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 240);
        m_apLeft[i]->SetText(L"<");
        m_aslotLeft[i] = m_apLeft[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickIzq);
        m_apRight[i] = NuevoBoton(m_pRoot, 64, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 240);
        m_apRight[i]->SetText(L">");
        m_aslotRight[i] = m_apRight[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickDer);
        // Each slot gets both arrows and a yes/no button, as the row it shows changes with the
        // tab. The button keeps an empty caption: the text in m_apValue, placed over it, says yes
        // or no.
        m_apSiNo[i] = NuevoBoton(m_pRoot, 200, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 190);
        m_aslotSiNo[i] = m_apSiNo[i]->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickSiNo);
    }
    for (gui::CStaticBox*& box : m_apValue)
        box = GuiTouchText(m_pRoot, 200, 32, 190, kBlue, 0x08);
    m_pClose = NuevoBoton(m_pRoot, 200, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 170);
    m_pClose->SetText(L"Cerrar");
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickCerrar);
    m_pDefaults = NuevoBoton(m_pRoot, 200, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 170);
    m_pDefaults->SetText(L"Por defecto");
    m_slotDefaults = m_pDefaults->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickDefecto);
    m_pApply = GuiTouchButton(
        m_pRoot, 240, 64, {"qirna_crear_sig.png", 255, 140, 20, 255}, {"qirna_crear_sig_abajo.png", 200, 100, 10, 255},
        {"qirna_crear_sig_off.png", 110, 110, 110, 255}, {"qirna_crear_sig.png", 255, 175, 70, 255});
    GuiTouchButtonText(m_pApply, L"Aplicar", 210, 0xDCDCDC);
    m_slotApply = m_pApply->SigClicked().Connect(this, &CMovilOpcionesGui::OnClickAplicar);
    m_pStatus = GuiTouchText(m_pRoot, 400, 30, 150, kOrange, 0x04);

    LinkMsg(g_EventResize, nullptr, 0x8000);
    // Remembered so that Destroy unlinks only what was linked, also when Create stopped early.
    m_bLinked = true;
    // Has to follow the creation of the components, because Colocar uses their pointers without
    // testing them.
    Colocar(Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(false);
    return true;
}

// Goes from the outside in: first the resize event, so that no Colocar can reach components on
// their way out, then the click slots, then the components, and last the pointers to them.
void CMovilOpcionesGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    for (auto* slots : {&m_aslotLeft, &m_aslotRight, &m_aslotSiNo})
        for (gui::CSlot& slot : *slots)
            slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotTab)
        slot = gui::CSlot();
    m_slotClose = m_slotDefaults = m_slotApply = gui::CSlot();
    // The components are children of the page's root and go with it.
    DestroyComponents();
    m_pDim = m_pWindow = m_pMark = nullptr;
    m_apPanel.fill(nullptr);
    m_apTab.fill(nullptr);
    m_apLeft.fill(nullptr);
    m_apRight.fill(nullptr);
    m_apSiNo.fill(nullptr);
    m_apTabText.fill(nullptr);
    m_apLabel.fill(nullptr);
    m_apValue.fill(nullptr);
    m_pTitle = m_pStatus = nullptr;
    m_pClose = m_pDefaults = m_pApply = nullptr;
    CQelPLGui::Destroy();
}

// A resize without data is ignored, since the new size comes only from there.
void CMovilOpcionesGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventResize || !msg.pData)
        return;
    const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
    Colocar(resize->iWidth, resize->iHeight);
}

// Reads the stored options afresh on each opening, which also drops edits left unapplied by the
// last closing. When the window is already open it returns at once, so a second call does not wipe
// the edits in progress.
void CMovilOpcionesGui::Abrir()
{
    if (EstaAbierta())
        return;
    // Every tab is loaded, not just the first, because changing tabs only redraws from m_aiValues.
    for (int tab = 0; tab < kTabs; ++tab)
        CargarPestana(tab);
    m_iTab = 0;
    m_aiDirty.fill(0);
    m_pStatus->SetText(L"");
    Refrescar();
    Show(true);
    RaiseTop();
}

void CMovilOpcionesGui::Cerrar()
{
    if (!EstaAbierta())
        return;
    // Unapplied edits of the other tabs live only in m_aiValues and need no undoing. The dirty
    // marks stay set until Abrir clears them.
    if (m_aiDirty[1])
        RestaurarSonido();
    Show(false);
}

// Lays the window out for a screen of w by h. At 1600 by 720 it is 1520 by 688 at (40, 16), each
// column is 724 wide and the rows are 75 apart. The origin, the size and the tab step are kept for
// Refrescar, which places the active tab's mark from them.
void CMovilOpcionesGui::Colocar(int w, int h)
{
    m_iAncho = w;
    m_iAlto = h;
    m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    GuiPanelRect(m_pDim, 0, 0, w, h);
    // The limits meet without a jump: a width of 1568 less 48 is 1520, and a height of 732 less 32
    // is 700.
    const int W = w < 1568 ? w - 48 : 1520;
    const int H = h < 733 ? h - 32 : 700;
    const int x0 = (w - W) / 2, y0 = (h - H) / 2;
    m_iX0 = x0;
    m_iY0 = y0;
    m_iWindowWidth = W;
    m_iWindowHeight = H;
    GuiPanelRect(m_pWindow, x0, y0, W, H);
    m_pTitle->SetPosition(x0 + 28, y0 + 14);
    // Departure [touch-option-tabs-share-width]: four tabs 252 apart would run past a window narrower than
    // 1044 pixels; there they share its width, each 12 pixels short of its share.
    m_iTabStep = std::min(252, (W - 36) / kTabs);
    for (int i = 0; i < kTabs; ++i) {
        GuiButtonRect(m_apTab[i], x0 + 24 + m_iTabStep * i, y0 + 64, m_iTabStep - 12, 56);
        m_apTabText[i]->SetPosition(
            CRectangle(x0 + 24 + m_iTabStep * i, y0 + 76, x0 + 12 + m_iTabStep * (i + 1), y0 + 108));
    }
    // Departure [touch-option-rows-two-lines]: narrower than the layout is made for, a row has no room for
    // its label beside its controls (the label's width, C - 380, shrinks to nothing): the label takes the
    // row's top line across the column and the controls, 40 high, the line below.
    m_bDoubleRows = w < kTouchDesignWidth;
    // The 72 pixels are three gaps of 24: left of the first column, between the two, and right of
    // the second.
    const int C = (W - 72) / 2;
    m_iColumn = C;
    m_iRowY = y0 + 136;
    // Of the height, 136 pixels go above the rows and 100 below. The rest is split among six rows,
    // but never under 74 each, so that panels 72 high do not overlap: a height of 688 gives 452 /
    // 6 = 75.
    m_iStep = H - 236 < 444 ? 74 : (H - 236) / 6;
    for (int s = 0; s < kVisibleRows; ++s) {
        const int m = s / 6 == 0 ? x0 : x0 + C + 24;
        const int y = m_iRowY + (s % 6) * m_iStep;
        // The column's right edge. The controls are placed back from it, so they keep their
        // spacing at any width: left arrow, value 200 wide, right arrow, ending 16 short of the
        // edge.
        const int e = m + C + 24;
        GuiPanelRect(m_apPanel[s], m + 24, y, C, 72);
        if (m_bDoubleRows) {
            m_apLabel[s]->SetPosition(CRectangle(m + 42, y + 2, e - 16, y + 30));
            GuiButtonRect(m_apLeft[s], e - 352, y + 30, 64, 40);
            GuiButtonRect(m_apRight[s], e - 80, y + 30, 64, 40);
            GuiButtonRect(m_apSiNo[s], e - 284, y + 30, 200, 40);
            m_apValue[s]->SetPosition(e - 284, y + 34);
            continue;
        }
        // Departure [touch-option-label-two-lines]: the label box spans the row's height (64 from y + 4, where
        // a 32-high box at y + 20 is the layout's), so that a label too long for one line takes two.
        m_apLabel[s]->SetPosition(CRectangle(m + 42, y + 4, m + 42 + C - 380, y + 68));
        GuiButtonRect(m_apLeft[s], e - 352, y + 8, 64, 56);
        GuiButtonRect(m_apRight[s], e - 80, y + 8, 64, 56);
        GuiButtonRect(m_apSiNo[s], e - 284, y + 8, 200, 56);
        m_apValue[s]->SetPosition(e - 284, y + 20);
    }
    m_pClose->SetPosition(x0 + 24, y0 + H - 84);
    m_pDefaults->SetPosition(x0 + 240, y0 + H - 84);
    m_pApply->SetPosition(x0 + W - 264, y0 + H - 88);
    m_pStatus->SetPosition(x0 + 464, y0 + H - 68);
    // An open window is redrawn because the mark's place and the fitting of the labels depend on
    // the new sizes; a closed one gets this from Abrir.
    if (EstaAbierta())
        Refrescar();
}

// Redraws the whole page from m_iTab and m_aiValues, so callers change those first and then call
// it. It also rebuilds m_aiVisibleRows, the map from slot to table row that Cambiar relies on.
void CMovilOpcionesGui::Refrescar()
{
    using namespace cmovilopciones_detail;
    GuiPanelRect(m_pMark, m_iX0 + 24 + m_iTabStep * m_iTab, m_iY0 + 64, m_iTabStep - 12, 56);
    for (int i = 0; i < kTabs; ++i)
        m_apTabText[i]->SetTextColor(i == m_iTab ? kTabActive : kTabOther, 1);
    // On the sound tab, table rows 12 to 15 take slots 0 to 3, the count becomes 4, and the
    // remaining slots are hidden below.
    m_iVisibleCount = 0;
    for (int r = 0; r < kRows && m_iVisibleCount < kVisibleRows; ++r)
        if (k_aFilas[r].iTab == m_iTab)
            m_aiVisibleRows[m_iVisibleCount++] = r;
    for (int j = 0; j < kVisibleRows; ++j) {
        const bool visible = j < m_iVisibleCount;
        m_apPanel[j]->Show(visible);
        m_apLabel[j]->Show(visible);
        m_apValue[j]->Show(visible);
        if (!visible) {
            m_apLeft[j]->Show(false);
            m_apRight[j]->Show(false);
            m_apSiNo[j]->Show(false);
            continue;
        }
        const SFila& fila = k_aFilas[m_aiVisibleRows[j]];
        const int v = m_aiValues[fila.iValue];
        GuiTouchFitText(m_apLabel[j], fila.pwszLabel, 170);
        const bool yesNo = fila.eType == TYPE_YES_NO;
        m_apLeft[j]->Show(!yesNo);
        m_apRight[j]->Show(!yesNo);
        m_apSiNo[j]->Show(yesNo);
        if (yesNo) {
            m_apValue[j]->SetTextColor(v ? kSi : kNo, 0);
            m_apValue[j]->SetText(v ? L"S\u00ED" : L"No");
            continue;
        }
        // An arrow is disabled when the value is already at the limit on its side.
        m_apLeft[j]->Enable(fila.iMin < v);
        m_apRight[j]->Enable(v < fila.iMax);
        m_apValue[j]->SetTextColor(kBlue, 0);
        if (fila.eType == TYPE_NUMBER) {
            wchar_t text[32];
            std::swprintf(text, std::size(text), L"%d%ls", v, fila.apwszNames[0] ? fila.apwszNames[0] : L"");
            m_apValue[j]->SetText(text);
        } else {
            // The names are indexed from the row's minimum, and the clamp keeps a stored value
            // outside the range from reading past them: a 5 in a row of 0 to 3 shows the fourth
            // name. The value itself is left as it is.
            const int n = Limit(v - fila.iMin, 0, fila.iMax - fila.iMin);
            m_apValue[j]->SetText(fila.apwszNames[n]);
        }
    }
}

// Fills values 1 to 10 and leaves the quality (0) and the frame limit (11) alone. iPreset must be
// 0 to 2.
void CMovilOpcionesGui::CopyPreset(int iPreset)
{
    std::copy(std::begin(k_aiPreset[iPreset]), std::end(k_aiPreset[iPreset]), m_aiValues.begin() + 1);
}

// Copies one tab's stored options into m_aiValues, converted to row numbers, without touching the
// dirty marks or the screen.
void CMovilOpcionesGui::CargarPestana(int iTab)
{
    using namespace cmovilopciones_detail;
    CQelStorageManager* storage = Storage();
    switch (iTab) {
    case 0: {
        const int preset = storage->GetIntData(2005);
        // Only the custom quality reads the ten separate keys. For 0 to 2 the preset's table
        // decides, whatever those keys hold, and a negative quality counts as 0.
        if (preset > 2) {
            for (const SGraphic& g : kGraphics) {
                const int v = g.iTipo == 1   ? (storage->GetBoolData(g.uiClave) ? 1 : 0)
                              : g.iTipo == 2 ? (storage->GetIntData(g.uiClave) > 0 ? 1 : 0)
                                             : Logic_OptionControlOfStored(g.uiClave);
                m_aiValues[g.iValue] = v;
            }
            m_aiValues[0] = 3;
        } else {
            m_aiValues[0] = std::max(preset, 0);
            CopyPreset(m_aiValues[0]);
        }
        // The frame limit is not part of a preset, so it is read in both cases.
        m_aiValues[11] = Logic_OptionControlOfStored(2021);
        break;
    }
    case 1: SoundFromStorage(); break;
    case 2: {
        m_aiValues[16] = storage->GetBoolData(5002) ? 1 : 0;
        m_aiValues[17] = RowOfStorage(6006);
        m_aiValues[18] = RowOfStorage(6007);
        // Values 19 to 22 come from the auto-battle settings, not from the storage; AplicarJuego
        // sends them back as commands.
        const SAutoBattleConfig& config = AutoBattle_Config();
        m_aiValues[19] = config.bAutoLoot ? 1 : 0;
        m_aiValues[20] = config.bContraataque ? 1 : 0;
        m_aiValues[21] = config.bAutoPotion ? 1 : 0;
        m_aiValues[22] = Limit(config.iLifePotionPercent, 5, 95);
        break;
    }
    case 3:
        for (int i = 0; i < 8; ++i)
            m_aiValues[23 + i] = storage->GetBoolData(kChat[i]) ? 1 : 0;
        break;
    default: break;
    }
}

void CMovilOpcionesGui::SoundFromStorage()
{
    using namespace cmovilopciones_detail;
    for (int i = 0; i < 4; ++i)
        m_aiValues[12 + i] = RowOfStorage(kVolumes[i].uiClave);
}

// Puts one tab's defaults into m_aiValues only; the storage keeps its options until the player
// applies.
void CMovilOpcionesGui::PorDefectoPestana(int iTab)
{
    using namespace cmovilopciones_detail;
    CQelStorageMTContainer* tabla = Table();
    switch (iTab) {
    case 0: {
        const int preset = tabla->GetDefaultInt(2005);
        // A default of -1 becomes 1, the medium quality. If the result is the custom quality, the
        // ten values stay as they were, as there is no preset to copy.
        m_aiValues[0] = Limit(preset == -1 ? 1 : preset, 0, 3);
        if (m_aiValues[0] < 3)
            CopyPreset(m_aiValues[0]);
        const int fps = tabla->GetDefaultInt(2021);
        m_aiValues[11] = Logic_OptionControlFromStored(2021, static_cast<float>(fps));
        break;
    }
    case 1:
        for (int i = 0; i < 4; ++i)
            m_aiValues[12 + i] = RowOfStored(kVolumes[i].uiClave, tabla->GetDefaultFloat(kVolumes[i].uiClave));
        // Defaults for the sound are heard at once, like any other edit of that tab; Cerrar can
        // still undo them.
        SonidoVivo(m_aiValues[12], m_aiValues[13], m_aiValues[14], m_aiValues[15]);
        break;
    case 2:
        m_aiValues[19] = m_aiValues[20] = m_aiValues[21] = 1;
        m_aiValues[22] = 40;
        m_aiValues[16] = tabla->GetDefaultBool(5002) ? 1 : 0;
        m_aiValues[17] = RowOfStored(6006, tabla->GetDefaultFloat(6006));
        m_aiValues[18] = RowOfStored(6007, tabla->GetDefaultFloat(6007));
        break;
    case 3:
        for (int i = 0; i < 8; ++i)
            m_aiValues[23 + i] = tabla->GetDefaultBool(kChat[i]) ? 1 : 0;
        break;
    default: break;
    }
}

void CMovilOpcionesGui::MarkDirty(int iTab)
{
    m_aiDirty[iTab] = 1;
    m_pStatus->SetText(L"Cambios sin aplicar");
    Refrescar();
}

// Changes the value shown in a slot by iDelta steps, or flips it in a yes/no row, where iDelta has
// no effect. The result is clamped, not aligned to the step: a volume of 26 goes to 36, and 96
// goes to 100.
void CMovilOpcionesGui::Cambiar(int iSlot, int iDelta)
{
    if (iSlot < 0 || iSlot >= m_iVisibleCount)
        return;
    const SFila& fila = k_aFilas[m_aiVisibleRows[iSlot]];
    const int v = m_aiValues[fila.iValue];
    const int newValue = fila.eType == TYPE_YES_NO
                          ? (v == 0 ? 1 : 0)
                          : cmovilopciones_detail::Limit(v + iDelta * fila.iStep, fila.iMin, fila.iMax);
    // At a limit nothing changes, so the tab is not marked dirty.
    if (newValue == v)
        return;
    m_aiValues[fila.iValue] = newValue;
    // Quality and details follow each other. Choosing 0 to 2 overwrites the ten details; changing
    // one of the details turns the quality to 3. With quality 2, lowering the textures from 2 to 1
    // leaves the other nine as they were and shows the custom name. Stepping up to 3 keeps the
    // details, and the frame limit does not affect the quality.
    if (fila.iValue == 0 && newValue < 3)
        CopyPreset(newValue);
    else if (fila.iValue >= 1 && fila.iValue <= 10)
        m_aiValues[0] = 3;
    if (fila.iTab == 1)
        cmovilopciones_detail::SonidoVivo(m_aiValues[12], m_aiValues[13], m_aiValues[14], m_aiValues[15]);
    MarkDirty(fila.iTab);
}

// Finds the slot by the clicked button's address. The -1 for an unknown component is turned away
// by Cambiar.
int CMovilOpcionesGui::SlotOf(gui::CComponent* pComponent,
                                const std::array<gui::CButton*, kVisibleRows>& rowButtons) const
{
    const auto it = std::find(rowButtons.begin(), rowButtons.end(), pComponent);
    return it == rowButtons.end() ? -1 : static_cast<int>(it - rowButtons.begin());
}

void CMovilOpcionesGui::OnClickTab(gui::CComponent* pComponent)
{
    const auto it = std::find(m_apTab.begin(), m_apTab.end(), pComponent);
    if (it == m_apTab.end())
        return;
    // Only the view changes: edits and dirty marks of the tab being left are kept until they are
    // applied or the window is closed.
    m_iTab = static_cast<int>(it - m_apTab.begin());
    Refrescar();
}

void CMovilOpcionesGui::OnClickIzq(gui::CComponent* pComponent)
{
    Cambiar(SlotOf(pComponent, m_apLeft), -1);
}

void CMovilOpcionesGui::OnClickDer(gui::CComponent* pComponent)
{
    Cambiar(SlotOf(pComponent, m_apRight), +1);
}

void CMovilOpcionesGui::OnClickSiNo(gui::CComponent* pComponent)
{
    Cambiar(SlotOf(pComponent, m_apSiNo), +1);
}

void CMovilOpcionesGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

void CMovilOpcionesGui::OnClickDefecto(gui::CComponent*)
{
    PorDefectoPestana(m_iTab);
    // Marked dirty even if the defaults equal the current values, so the next apply writes this
    // tab.
    MarkDirty(m_iTab);
}

void CMovilOpcionesGui::OnClickAplicar(gui::CComponent*)
{
    AplicarTodo();
}

// Applies the dirty tabs in order and clears their marks, so a second press with no new edit
// writes nothing.
void CMovilOpcionesGui::AplicarTodo()
{
    bool applied = false;
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!m_aiDirty[tab])
            continue;
        switch (tab) {
        case 0: AplicarGraficos(); break;
        case 1: AplicarSonido(); break;
        case 2: AplicarJuego(); break;
        default: AplicarChat(); break;
        }
        m_aiDirty[tab] = 0;
        applied = true;
    }
    // Saving comes after the loop, once for all the tabs, when the storage already holds each new
    // value.
    if (applied) {
        Logic_SaveGameOption();
        Logic_SaveSystemOption();
    }
    m_pStatus->SetText(L"Cambios aplicados");
    Refrescar();
}

void CMovilOpcionesGui::AplicarGraficos()
{
    using namespace cmovilopciones_detail;
    CQelStorageManager* storage = Storage();
    // The quality is stored together with its ten details, so the keys also agree with a preset
    // that CargarPestana would take from the table. The apply at the end comes after the writes
    // because it works from the stored values.
    storage->SetData(2005, m_aiValues[0]);
    for (const SGraphic& g : kGraphics) {
        if (g.iTipo == 1)
            storage->SetData(g.uiClave, m_aiValues[g.iValue] != 0);
        else
            storage->SetData(g.uiClave, m_aiValues[g.iValue]);
    }
    storage->SetData(2021, m_aiValues[11]);
    // The display-mode share of the apply sets the frame-rate cap from the stored limit.
    storage->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, kApplyFlags);
}

void CMovilOpcionesGui::AplicarSonido()
{
    using namespace cmovilopciones_detail;
    // The running sound takes the rows as they are, while the storage needs them converted back by
    // the control of each key.
    SonidoVivo(m_aiValues[12], m_aiValues[13], m_aiValues[14], m_aiValues[15]);
    for (int i = 0; i < 4; ++i)
        Storage()->SetData(kVolumes[i].uiClave,
                           Logic_OptionStoredFromControl(kVolumes[i].uiClave, m_aiValues[12 + i]));
}

void CMovilOpcionesGui::AplicarJuego()
{
    CQelStorageManager* storage = cmovilopciones_detail::Storage();
    storage->SetData(5002, m_aiValues[16] != 0);
    CQelPLGlobal::m_bRenderGaugel = m_aiValues[16] != 0 ? 1 : 0;
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    // Rows 0 to 30 become a field of view of 40 to 70. The camera may be absent; the options are
    // stored either way.
    if (camera)
        camera->SetFov(40.0f + static_cast<float>(m_aiValues[17]));
    storage->SetData(6006, Logic_OptionStoredFromControl(6006, m_aiValues[17]));
    if (camera)
        camera->SetHeightRatioBonus(static_cast<float>(m_aiValues[18]));
    storage->SetData(6007, Logic_OptionStoredFromControl(6007, m_aiValues[18]));
    const auto onOff = [](int v) { return std::wstring(v ? L" on" : L" off"); };
    // These strings are the auto-battle's text commands, and onOff brings its own leading space. A
    // percentage of 40 with the potion off sends "pocion 40" and then "pocion off", so the switch
    // is the last one given.
    AutoBattle_Command(L"loot" + onOff(m_aiValues[19]));
    AutoBattle_Command(L"contraataque" + onOff(m_aiValues[20]));
    AutoBattle_Command(L"pocion " + std::to_wstring(m_aiValues[22]));
    AutoBattle_Command(L"pocion" + onOff(m_aiValues[21]));
}

void CMovilOpcionesGui::AplicarChat()
{
    using namespace cmovilopciones_detail;
    for (int i = 0; i < 8; ++i)
        Storage()->SetData(kChat[i], m_aiValues[23 + i] != 0);
    Storage()->ApplyStorageType(eQEL_STORAGE_TYPE_CHAT, kApplyFlags);
}

// Reloads the four rows as well as the running volumes, so that m_aiValues again matches what is
// heard.
void CMovilOpcionesGui::RestaurarSonido()
{
    SoundFromStorage();
    cmovilopciones_detail::SonidoVivo(m_aiValues[12], m_aiValues[13], m_aiValues[14], m_aiValues[15]);
}
